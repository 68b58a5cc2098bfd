// The sprites of one character, or of one of its after-images: body parts, shadow, effects and icons.
#pragma once

#include <array>
#include <cstdint>

#include "game/paint/map_node_root.h"
#include "game/paint/view_space.h"
#include "scene/render_bridge.h"

class KNpc;

class CharacterContainer : public MapContainerNode {
public:
    CharacterContainer(MapNodeRoot& root, const KNpc& npc) : MapContainerNode(root), m_Npc(npc) {}

    void ShowPart(const KRUImage& record, PartGroup group, int part, int order);
    void ShowShadow(const KRUImage& record);
    void ShowSpecial(const KRUImage& record);
    void ShowState(int state, const KRUImage& record, StatePlace place);
    void RemoveState(int state);
    void ShowMenuState(int slot, const KRUImage& record);
    void RemoveMenuState(int slot);

private:
    static constexpr int kPartCount = 15;

    // Shows the frame in a sprite that is made on first use; without a frame that sprite is hidden, and null given.
    FrameSprite* ShowOrHide(FrameSprite*& sprite, const SpriteFrame& frame, const KRUImage& record, uint8_t flags,
                            int z);
    // Without a frame the sprite stays as it is.
    void ShowKeyed(uint64_t key, const KRUImage& record, int z);
    bool IsWorn(int part) const;
    void MixAdjustColor(engine::Sprite& sprite, const KRUImage& record) const;

    const KNpc& m_Npc;
    std::array<FrameSprite*, kPartCount> m_Parts{};
    FrameSprite* m_pShadow = nullptr;
    FrameSprite* m_pSpecial = nullptr;
};
