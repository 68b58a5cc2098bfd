// The map view's painters of characters.
#include <utility>

#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/player/player.h"
#include "game/paint/character_container.h"
#include "game/paint/map_view.h"
#include "game/paint/npc_info_node.h"

namespace {

// Holds only for an invisible player or bystander that is an enemy of the local player; anyone
// else keeps the name and life bar.
bool IsUnseenEnemy(int index) {
    const KNpc& npc = Npc[index];
    return npc.m_Condition.invisible && (npc.GetKind() == KIND_PLAYER || npc.GetKind() == KIND_BYSTANDER) &&
           NpcSet.GetRelation(index, LocalPlayer().m_nIndex) == RELATION_ENEMY;
}

}  // namespace

// Null for an index out of range as well as for a container not yet made, so the painters below
// need just one check. Without a part it gives the character itself.
CharacterContainer* MapView::ContainerOf(int npc, int part) const {
    return IsNpcIndex(npc) && part >= 0 && part <= kAfterImageCount ? m_Characters[npc].containers[part] : nullptr;
}

void MapView::MoveCharacter(int index, int part, KRPosition3 position) {
    CharacterContainer*& container = m_Characters[index].containers[part];
    // The only place where a container is made: what is painted for a character before its first
    // move is dropped. The container refers to the pool slot, not to a copy of the character.
    if (!container) container = &m_NpcLayer.Add<CharacterContainer>({.tag = index}, m_Root, Npc[index]);
    container->SetPosition(ViewPoint(position));
    // Registers the container once in a pass, while the position above is updated by every call.
    container->refreshRender();
    if (index == LocalPlayer().m_nIndex) m_PlayerScreenPos = container->Position();
}

void MapView::RemoveCharacter(int index, int part) {
    if (auto* container = std::exchange(m_Characters[index].containers[part], nullptr)) container->Remove();
    // An after-image goes alone. The name, life bar and flying numbers belong to the character and
    // leave with part 0.
    if (part != 0) return;
    DrawPrimitives_NpcOther(index, 0, true);
    DrawPrimitives_NpcBlood(index, kAllFlyingNumbers, nullptr, true);
}

void MapView::DrawPrimitives_NpcRes(int npc, int container, const KRUImage* record, PartGroup group, int part,
                                    int order) {
    CharacterContainer* sprites = ContainerOf(npc, container);
    if (!sprites) return;
    if (record) {
        sprites->ShowPart(*record, group, part, order);
    } else {
        // A null record hides the whole container. If it is already registered in this pass, a
        // further move does not show it again before the next one.
        sprites->SetVisible(false);
    }
}

void MapView::DrawPrimitives_Shadow(int npc, const KRUImage& record) {
    if (auto* container = ContainerOf(npc)) container->ShowShadow(record);
}

void MapView::DrawPrimitives_SpecialSpr(int npc, const KRUImage& record) {
    if (auto* container = ContainerOf(npc)) container->ShowSpecial(record);
}

void MapView::DrawPrimitives_State(int npc, int state, const KRUImage& record, StatePlace place) {
    if (auto* container = ContainerOf(npc)) container->ShowState(state, record, place);
}

void MapView::RemoveSpriteByIdx(int npc, int state) {
    if (auto* container = ContainerOf(npc)) container->RemoveState(state);
}

void MapView::DrawPrimitives_MenuState(int npc, int slot, const KRUImage& record) {
    if (auto* container = ContainerOf(npc)) container->ShowMenuState(slot, record);
}

void MapView::RemoveMenuByIdx(int npc, int slot) {
    if (auto* container = ContainerOf(npc)) container->RemoveMenuState(slot);
}

void MapView::DrawPrimitives_NpcOther(int npc, int kind, bool remove) {
    if (!IsNpcIndex(npc)) return;
    NpcInfoNode*& info = m_Characters[npc].info;
    if (remove) {
        if (info) std::exchange(info, nullptr)->RemoveFromParent();
        return;
    }
    if (!info) info = &m_NpcInfoLayer.Add<NpcInfoNode>({.tag = npc});
    // Decided anew in each call, because BeginMapPass has hidden the node and the relation or the
    // invisibility may have changed. A hidden node is neither moved nor refreshed.
    info->SetVisible(!IsUnseenEnemy(npc));
    if (!info->IsVisible()) return;
    const MapPoint feet = Npc[npc].GetMpsPos();
    info->SetPosition(ViewPoint({feet.x, feet.y}));
    info->Refresh(Npc[npc], static_cast<NPCKIND>(kind));
}

void MapView::DrawPrimitives_NpcBlood(int npc, int slot, const KRUImage* record, bool remove) {
    if (!IsNpcIndex(npc)) return;
    engine::Node*& numbers = m_Characters[npc].flyingNumbers;
    // Tested before the remove flag, so this slot takes away the whole node whatever the flag
    // says. The next number makes a new one.
    if (slot == kAllFlyingNumbers) {
        if (numbers) std::exchange(numbers, nullptr)->RemoveFromParent();
        return;
    }
    if (remove) {
        if (numbers) numbers->RemoveByTag(slot);
        return;
    }
    const SpriteFrame frame = record ? FrameOf(*record) : SpriteFrame();
    // Without a record or a frame, a digit already shown in the slot stays as it is.
    if (!frame) return;
    if (!numbers) numbers = &m_NpcTopLayer.Add<engine::Node>();
    // BeginMapPass hides this parent, not the digits, so one painted digit brings back all that
    // have not been removed by slot.
    numbers->SetVisible(true);
    auto* digit = numbers->FindByTag<FrameSprite>(slot);
    if (!digit) digit = &numbers->Add<FrameSprite>({.tag = slot});
    digit->SetPicture(frame.texture);
    digit->SetPosition(ViewPoint({record->oPosition.nX, record->oPosition.nY}));
}

void MapView::DrawPrimitives_Custom(FigureView view, const KRUImage& record, PartGroup group, int part, int order) {
    // Calling an empty std::function would throw, and there may be no window listening.
    if (onFigurePart) onFigurePart(view, record, group, part, order);
}
