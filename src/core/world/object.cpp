/*
 * Runs and draws one ground object of the pool. LoadFromTable sets it up from its table row; then
 * each Activate moves the animation on, counts the life time down, and either removes the object
 * or tells the render bridge where it is. Kind, state and item motion together decide which image
 * plays and which way. Removal goes through ObjSet, which resets this very object, so its fields
 * mean nothing afterwards. Without a render bridge the steps still run and only the display is
 * left out.
 */
#include "core/world/object.h"

#include <algorithm>
#include <string_view>

#include "base/random.h"
#include "base/tab_file.h"
#include "core/npc/npc.h"
#include "core/world/object_format.h"
#include "core/world/object_set.h"
#include "core/world/sub_world.h"
#include "scene/render_bridge.h"

std::array<KObj, MAX_OBJECT> Object;

namespace {

// An item or money stays this many steps past its life time, by when the server will have removed it.
constexpr int kGraceSteps = 3 * kStepsPerSecond;
constexpr uint32_t kShimmerOdds = 40;  // an idle item starts to shimmer on one step in so many

// Seven columns of the table.
struct AnimationColumns {
    int frames = 1, frame = 0, directions = 1, direction = 0, interval = 0, centerX = 0, centerY = 0;

    // Falls back on the values of the object it is called on, so reads can be chained: a drop
    // animation without a frame count takes that of the ordinary animation.
    AnimationColumns Read(const KTabFile& table, int row, int column) const {
        const auto cell = [&](int offset, int fallback) { return table.GetInteger(row, column + offset, fallback); };
        return {cell(0, frames),   cell(1, frame),   cell(2, directions), cell(3, direction),
                cell(4, interval), cell(5, centerX), cell(6, centerY)};
    }

    void Apply(KSprControl& control, std::string_view file) const {
        control.SetSprFile(file, frames, directions, interval);
        control.SetCenterPos(centerX, centerY);
        control.SetCurFrame(frame);
        control.SetCurDir(direction);
    }
};

// The first four letters decide.
ObjectKind KindOf(std::string_view word) {
    // A shorter word is compared whole: "Box" is a box, but "Boxes" is cut to "Boxe", matches
    // nothing and becomes a map object.
    constexpr size_t kLetters = 4;
    const auto found = std::ranges::find_if(
        kObjectKindNames, [&](std::string_view name) { return name.substr(0, kLetters) == word.substr(0, kLetters); });
    return found == kObjectKindNames.end() ? OBJ_MAP_OBJECT : static_cast<ObjectKind>(found - kObjectKindNames.begin());
}

}  // namespace

void KObj::LoadFromTable(const KTabFile& table, int row) {
    m_strName = table.GetString(row, OBJ_COLUMN_NAME, {}, kMaxNameLength);
    m_nKind = KindOf(table.GetValue(row, OBJ_COLUMN_KIND));
    m_nLifeTime = table.GetInteger(row, OBJ_COLUMN_LIFE_TIME);
    m_nHeight = table.GetInteger(row, OBJ_COLUMN_HEIGHT);
    m_bHidden = table.GetInteger(row, OBJ_COLUMN_HIDDEN) != 0;
    m_nObstacle = table.GetInteger(row, OBJ_COLUMN_OBSTACLE);
    m_bAlwaysShimmers = table.GetInteger(row, OBJ_COLUMN_SHIMMER) != 0;

    const std::string_view image = table.GetValue(row, OBJ_COLUMN_IMAGE);
    const auto animation = AnimationColumns().Read(table, row, OBJ_COLUMN_ANIMATION);
    animation.Apply(m_Image, image);
    animation.Read(table, row, OBJ_COLUMN_DROP_ANIMATION)
        .Apply(m_DropImage, table.GetString(row, OBJ_COLUMN_DROP_IMAGE, image));
    // Scales the image's own direction to the game's 64, so it must follow Apply: direction 2 of 8
    // gives 2 * 64 / 8 = 16.
    m_nDir = m_Image.GetCurDir() * kDirectionCount / m_Image.GetTotalDir();
}

// Both images turn, so that an item faces the same way when its drop ends.
bool KObj::SetDir(int direction) {
    if (direction < 0 || direction >= kDirectionCount || direction == m_nDir) return false;
    m_nDir = direction;
    m_Image.SetCurDir64(direction);
    m_DropImage.SetCurDir64(direction);
    return true;
}

void KObj::SetState(int state) {
    if (state < 0) return;
    // The animation runs on the world's clock, so opening must start it afresh or it would jump to its end.
    const bool opens = (m_nKind == OBJ_BOX || m_nKind == OBJ_DOOR) && state == OBJ_STATE_OPEN && m_nState != state;
    if (opens) m_Image.SetDirStart();
    m_nState = state;
}

MapPoint KObj::GetMpsPos() const { return CurrentWorld().NewMap2Mps(m_Place); }

// The -1 for an invalid index is below every real distance, so callers must test for it before
// comparing with a range.
int KObj::GetDistanceSquare(int npc) const {
    if (!IsNpcIndex(npc)) return -1;
    return DistanceSquared(GetMpsPos(), CurrentWorld().NewMap2Mps(Npc[npc].m_Place));
}

void KObj::Activate() {
    if (m_nIndex <= 0) return;
    Animate();
    // Remove resets the index and the place, so a position is sent only for an object that stays.
    if (!OutlivesStep()) {
        Remove();
    } else if (g_pRenderBridge) {
        const MapPoint at = GetMpsPos();
        g_pRenderBridge->MoveObject(ContainerKind::GroundObject, m_nIndex, 0, false, at.x, at.y, 0);
    }
}

void KObj::Animate() {
    switch (m_nKind) {
        case OBJ_MAP_OBJECT:
        case OBJ_LIGHT:
        case OBJ_PROP:
            if (m_nState == OBJ_STATE_CLOSED) m_Image.GetNextFrame();
            break;
        case OBJ_BODY: m_Image.GetNextFrame(false); break;
        case OBJ_BOX:
        case OBJ_DOOR:
            // One set of frames serves both ways: forward while open, backward while closed.
            if (m_nState == OBJ_STATE_OPEN) m_Image.GetNextFrame(false);
            if (m_nState == OBJ_STATE_CLOSED) m_Image.GetPrevFrame(false);
            break;
        case OBJ_ITEM: AnimateItem(); break;
        case OBJ_MONEY: m_Image.GetNextFrame(); break;
        default: break;
    }
}

// An idle item is held at its start, and the frames of a shimmer begin to advance on the step
// after it is chosen. A drop and a shimmer both run to their end and then fall back to idle.
void KObj::AnimateItem() {
    if (m_ItemMotion == ItemMotion::Idle) {
        m_Image.SetDirStart();
        if (m_bAlwaysShimmers || g_Random(kShimmerOdds) == 0) m_ItemMotion = ItemMotion::Shimmering;
        return;
    }
    KSprControl& playing = m_ItemMotion == ItemMotion::Dropping ? m_DropImage : m_Image;
    playing.GetNextFrame(false);
    if (playing.CheckEnd()) m_ItemMotion = ItemMotion::Idle;
}

// Only corpses, items and money age. A corpse with a life time of 2 survives one step at 1 and is
// removed on the next, when it reaches 0. An item or money counts on below zero until the grace
// steps are used up.
bool KObj::OutlivesStep() {
    if (m_nKind != OBJ_BODY && !IsPickable()) return true;
    const int end = IsPickable() ? -kGraceSteps : 0;
    return m_nLifeTime > end && --m_nLifeTime > end;
}

void KObj::Draw() const {
    if (m_nIndex <= 0 || !m_Image.HasFile() || m_bHidden || m_Place.region == kNoRegion || !g_pRenderBridge) return;
    if (m_nKind == OBJ_PROP && m_nState != OBJ_STATE_CLOSED) return;

    // The same choice as in AnimateItem, so that the image drawn is the one whose frames advance.
    const KSprControl& shown = m_ItemMotion == ItemMotion::Dropping ? m_DropImage : m_Image;
    const MapPoint at = GetMpsPos();
    KRUImage record;
    record.oPosition = {at.x, at.y, 0};
    record.bRenderFlag = kDrawCentred;
    record.szImage = shown.GetFile();
    record.nFrame = static_cast<int16_t>(shown.GetCurFrame());

    const bool named = IsPickable() || m_nKind == OBJ_PROP;
    g_pRenderBridge->DrawPrimitives_Obj(m_nIndex, record, m_NameColor, named ? m_strName : std::string_view());
}

void KObj::Remove() {
    if (m_nIndex <= 0) return;
    // This must come before ObjSet.Remove, which sets m_nIndex to 0.
    if (g_pRenderBridge) g_pRenderBridge->MoveObject(ContainerKind::GroundObject, m_nIndex, 0, true, 0, 0, 0);
    ObjSet.Remove(m_nIndex);
}
