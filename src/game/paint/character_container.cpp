/*
 * Turns the draw records of one character into child sprites, made on first use and then reused.
 * Body parts, the shadow and the special picture have member slots, which ShowOrHide fills; states
 * and menu states are found by key through ShowKeyed and stay until they are removed. A record
 * without a frame hides a slot's sprite but leaves a keyed one as it was.
 */
#include "game/paint/character_container.h"

#include "core/npc/npc.h"

namespace {

// Body parts lie at z 0 to 14, by their place in the draw order.
constexpr int kUnderBodyZ = -1;
constexpr int kShadowZ = 0;
constexpr int kNpcTorsoZ = 1;
constexpr int kOverHeadZ = 16;
constexpr int kBeforeBodyZ = 20;
constexpr int kMenuStateZ = 50;
constexpr int kSpecialZ = 100;

constexpr int kTorsoPart = 4;
constexpr float kUseItemScale = 0.3f;

constexpr bool IsEverDrawn(int part) { return part != 2 && part != 8 && part != 10 && part != 11; }

// The kind fills the upper 32 bits and the number the lower, so state 5 and menu slot 5 never
// share a key. The cast to 32 bits keeps a negative number from spilling into the kind.
constexpr uint64_t StateKey(int state) { return uint64_t{1} << 32 | static_cast<uint32_t>(state); }
constexpr uint64_t MenuKey(int slot) { return uint64_t{2} << 32 | static_cast<uint32_t>(slot); }

// Head states lie above the body parts, and places other than the two named go behind even the
// shadow.
constexpr int StateZ(StatePlace place) {
    if (place == StatePlace::Head) return kOverHeadZ;
    return place == StatePlace::BeforeBody ? kBeforeBodyZ : kUnderBodyZ;
}

// By the character's tint state.
constexpr engine::Color kTints[] = {engine::kWhite, {250, 255, 0}, engine::kWhite, {50, 128, 200}, {204, 85, 0}};

}  // namespace

// The slot is passed by reference, so a new sprite is stored in the caller's member. Null means
// that nothing is shown, and callers then skip their own settings.
FrameSprite* CharacterContainer::ShowOrHide(FrameSprite*& sprite, const SpriteFrame& frame, const KRUImage& record,
                                            uint8_t flags, int z) {
    if (!frame) {
        if (sprite) sprite->SetVisible(false);
        return nullptr;
    }
    if (!sprite) sprite = &Add<FrameSprite>({.z = z});
    sprite->Show(frame, record.oPosition, flags);
    // A reused sprite may have been made at another depth, as a part's draw order can change
    // between records.
    sprite->SetZ(z);
    return sprite;
}

void CharacterContainer::ShowPart(const KRUImage& record, PartGroup group, int part, int order) {
    SetVisible(true);
    if (part < 0 || part >= kPartCount || !IsEverDrawn(part)) return;
    const SpriteFrame frame = FrameOf(record, record.nHue);
    // A frame from the wrong group is ignored, but an empty one passes for any group and hides the
    // part.
    if (frame && group != GroupOfBodyPart(part)) return;
    const int z = part == kTorsoPart && !m_Npc.IsKindPlayer() ? kNpcTorsoZ : order;
    if (FrameSprite* sprite = ShowOrHide(m_Parts[part], frame, record, record.bRenderFlag, z)) {
        sprite->SetVisible(IsWorn(part));
        MixAdjustColor(*sprite, record);
    }
}

// A negative look index means that the horse or the armor variant is absent; other parts always
// count as worn.
bool CharacterContainer::IsWorn(int part) const {
    switch (GroupOfBodyPart(part)) {
        case PartGroup::Horse: return m_Npc.m_Looks.horse >= 0;
        case PartGroup::ArmorVariant: return m_Npc.m_Looks.armorVariant >= 0;
        default: return true;
    }
}

void CharacterContainer::MixAdjustColor(engine::Sprite& sprite, const KRUImage& record) const {
    // A tint beyond the table falls back to white. Of the record's colour only the alpha is used.
    sprite.SetColor(m_Npc.m_Tint < std::size(kTints) ? kTints[m_Npc.m_Tint] : engine::kWhite);
    sprite.SetOpacity(record.Color.a);
}

void CharacterContainer::ShowShadow(const KRUImage& record) {
    ShowOrHide(m_pShadow, FrameOf(record), record, kDrawCentred, kShadowZ);
}

void CharacterContainer::ShowSpecial(const KRUImage& record) {
    static const SpriteName kUseItem = "\\spr\\use_item.spr";
    if (FrameSprite* sprite = ShowOrHide(m_pSpecial, FrameOf(record), record, kDrawCentred, kSpecialZ)) {
        // Set back to 1 for other pictures, because the same sprite may have shown the small one
        // before.
        sprite->SetScale(record.szImage == kUseItem ? kUseItemScale : 1);
    }
}

void CharacterContainer::ShowKeyed(uint64_t key, const KRUImage& record, int z) {
    const SpriteFrame frame = FrameOf(record);
    if (!frame) return;
    auto* sprite = FindByKey<FrameSprite>(key);
    if (!sprite) sprite = &Add<FrameSprite>({.z = z, .key = key});
    sprite->Show(frame, record);
    // The same state may come back with another place, so the depth is set on each call.
    sprite->SetZ(z);
}

void CharacterContainer::ShowState(int state, const KRUImage& record, StatePlace place) {
    ShowKeyed(StateKey(state), record, StateZ(place));
}

void CharacterContainer::RemoveState(int state) { RemoveByKey(StateKey(state)); }

void CharacterContainer::ShowMenuState(int slot, const KRUImage& record) {
    SetVisible(true);
    ShowKeyed(MenuKey(slot), record, kMenuStateZ);
}

void CharacterContainer::RemoveMenuState(int slot) { RemoveByKey(MenuKey(slot)); }
