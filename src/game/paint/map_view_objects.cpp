// The map view's painters of missiles, skill specials and ground objects.
#include <utility>

#include "game/paint/game_label.h"
#include "game/paint/map_node_root.h"
#include "game/paint/map_view.h"
#include "game/paint/view_space.h"

namespace {

constexpr float kObjectNameSize = 14;
constexpr engine::Placement kObjectNamePlacement{.at = {0, 40}, .z = 1};

// The special fills the upper 32 bits and the sub the lower. The cast to 32 bits keeps a negative
// sub out of the upper half: special 3 with sub -1 gives 0x3FFFFFFFF.
constexpr uint64_t SpecialKey(int special, int sub) {
    return static_cast<uint64_t>(special) << 32 | static_cast<uint32_t>(sub);
}

}  // namespace

void MapView::MoveMissile(int index, bool remove, KRPosition3 position) {
    if (!IsMissleIndex(index)) return;
    MissileNodes& nodes = m_Missiles[index];
    if (remove) {
        // Resets all three fields at once, so the pointer to the sprite does not outlive the
        // container that owns it.
        if (nodes.container) std::exchange(nodes, {}).container->Remove();
        return;
    }
    if (!nodes.container) nodes.container = &m_MissileLayer.Add<MapContainerNode>({.tag = index}, m_Root);
    // A missile is painted before it is moved; moving the fresh frame as well would put it a step ahead.
    if (!std::exchange(nodes.placedByFrame, false)) nodes.container->SetPosition(ViewPoint(position));
    // Needed also when the position was left alone, since the container is seen only in passes in
    // which it is registered.
    nodes.container->refreshRender();
}

void MapView::DrawPrimitives_Miss(int missile, const KRUImage& record) {
    // The container comes from MoveMissile, so nothing is painted before the first move. Without a
    // frame the flag stays unset, and the next move places the container itself.
    if (!IsMissleIndex(missile) || !m_Missiles[missile].container) return;
    const SpriteFrame frame = FrameOf(record);
    if (!frame) return;
    MissileNodes& nodes = m_Missiles[missile];
    if (!nodes.sprite) nodes.sprite = &nodes.container->Add<FrameSprite>();
    nodes.container->SetPosition(ViewPoint(record.oPosition));
    nodes.sprite->Show(frame, record);
    nodes.placedByFrame = true;
}

void MapView::DrawPrimitives_SkillSpecial(int special, int sub, const KRUImage* record, bool remove) {
    // A call to draw without a record or picture name is ignored and leaves the sprite alone,
    // whereas a named picture that yields no frame removes it below, just as the remove flag does.
    if (!IsMissleIndex(special) || (!remove && (!record || record->szImage.empty()))) return;
    const uint64_t key = SpecialKey(special, sub);
    // The record may be null on removal, so it is not read then.
    const SpriteFrame frame = remove ? SpriteFrame() : FrameOf(*record);
    if (!frame) {
        m_SkillSpecialLayer.RemoveByKey(key);
        return;
    }
    auto* sprite = m_SkillSpecialLayer.FindByKey<FrameSprite>(key);
    if (!sprite) sprite = &m_SkillSpecialLayer.Add<FrameSprite>({.key = key});
    sprite->Show(frame, *record);
}

void MapView::MoveGroundObject(int index, bool remove, KRPosition3 position) {
    if (!IsObjectIndex(index)) return;
    ObjectNodes& nodes = m_Objects[index];
    if (remove) {
        if (nodes.container) std::exchange(nodes, {}).container->RemoveFromParent();
        return;
    }
    if (!nodes.container) nodes.container = &m_ObjectLayer.Add<engine::Node>({.tag = index});
    // Only the map position is kept here; it becomes a screen position when the object is painted.
    nodes.position = position;
}

void MapView::PaintGroundObjects() {
    // Slot 0 is left out.
    for (int index = 1; index < MAX_OBJECT; ++index) {
        if (!m_Objects[index].container) continue;
        // One that paints nothing, such as a used prop, shows nothing.
        m_Objects[index].container->SetVisible(false);
        Object[index].Draw();
    }
}

void MapView::DrawPrimitives_Obj(int object, const KRUImage& record, KRColor nameColor, std::string_view name) {
    if (!IsObjectIndex(object) || !m_Objects[object].container || record.szImage.empty()) return;
    ObjectNodes& nodes = m_Objects[object];
    // Placed here because the view may have moved since the object's logic step.
    nodes.container->SetPosition(ViewPoint(nodes.position));
    nodes.container->SetVisible(true);
    // Without a frame the container is still visible, with its last sprite, if any, and the name.
    if (const SpriteFrame frame = FrameOf(record)) {
        if (!nodes.sprite) nodes.sprite = &nodes.container->Add<FrameSprite>();
        nodes.sprite->Show(frame, record);
    }
    // An empty name leaves an existing label unchanged.
    if (name.empty()) return;
    if (!nodes.label) nodes.label = &nodes.container->Add<GameLabel>(kObjectNamePlacement, kObjectNameSize);
    nodes.label->Show(name, {nameColor.r, nameColor.g, nameColor.b});
}
