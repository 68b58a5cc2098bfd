// What is shown above a character: its name, life bar, caption, title, badge and bubbles. Its origin is at the feet.
#pragma once

#include "base/game_text.h"
#include "core/npc/npc_types.h"
#include "engine/node.h"
#include "scene/sprite_name.h"

class GameLabel;
class KNpc;
class KuiShowSprite;
class LifeBar;

namespace engine {
class NineSlice;
class RichText;
class Sprite;
}  // namespace engine

// A child is made when it is first needed and removed when it no longer is; a frame without changes allocates nothing.
class NpcInfoNode : public engine::Node {
public:
    NpcInfoNode();

    void Refresh(const KNpc& npc, NPCKIND kind);

private:
    // An animation beside the name.
    struct Bubble {
        KuiShowSprite* sprite = nullptr;
        SpriteName file;
    };

    void RefreshName(const KNpc& npc, engine::Color color, int height);
    void RefreshPlayer(const KNpc& npc, int head);
    void RefreshLifeBar(const KNpc& npc, int head);
    // An empty text removes it.
    void RefreshLine(GameLabel*& label, std::string_view text, engine::Color color, int height);
    void RefreshTitle(int title, int base);
    void RefreshBadge(int rank);
    void RefreshBubble(Bubble& bubble, SpriteName file);
    void RefreshEmote(const KNpc& npc);
    void RefreshChat(const GameText& text, bool tall);

    GameLabel* m_pName;
    GameText m_NameText;  // kept for its capacity
    LifeBar* m_pLifeBar = nullptr;
    GameLabel* m_pCaption = nullptr;  // a player's guild, or a companion's host
    GameLabel* m_pTitleText = nullptr;
    engine::Sprite* m_pTitlePicture = nullptr;
    engine::Sprite* m_pBadge = nullptr;
    Bubble m_AutoPlay;
    Bubble m_Emote;
    int m_nEmote = -1;
    SpriteName m_EmoteFile;
    engine::NineSlice* m_pChatBubble = nullptr;
    engine::RichText* m_pChat = nullptr;
    GameText m_ChatText;
};
