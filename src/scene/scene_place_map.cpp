/*
 * Keeps the minimap's view over the current map and paints the picture, the character dots and the
 * player's arrow in it. Load takes the map's top-left region and the picture's size, and derives
 * from them the range in which the focus may move. SetFocusPosition clamps the focus to that range
 * and turns it into m_View, in picture pixels, which the painting reads. Load leaves m_View alone,
 * so a focus position has to follow it. SetSize moves the range and then clamps again. The flag
 * markers sit in a global list, apart from the view.
 */
#include "scene/scene_place_map.h"

#include <algorithm>
#include <climits>
#include <tuple>

#include "base/game_text.h"
#include "base/image_store.h"
#include "base/ini_file.h"
#include "base/string_util.h"
#include "scene/render_bridge.h"
#include "scene/scene_world.h"
#include "scene/sprite_frames.h"

std::list<KMapFlag> m_mapFlagMap;
std::string maxMapPicPath;
RECT maxMapRc;

namespace {

constexpr int kMaxSize = 896;  // pixels
constexpr int kNoLimit = INT_MAX;
constexpr int kMaxRegionNumber = 0xFFFF;

// The origin is kept two of these steps, in map units, before the focus.
constexpr KRPosition2 kOriginStep{2048, 4096};
constexpr int kOriginSteps = 2;

constexpr int kAnonymousFlag = -1;
constexpr int kClearFlags = -2;
constexpr size_t kMaxFlagName = 79;

constexpr KRColor kOtherPlayerColor = KRColor::FromArgb(0xFFFF4800);
constexpr KRColor kNpcColor = KRColor::FromArgb(0xFFA530FF);
constexpr KRColor kAllyColor = KRColor::FromArgb(0xFF9BFF9B);
constexpr KRColor kHostileNpcColor = KRColor::FromArgb(0xFFFF9B9B);
constexpr KRColor kAllyPlayerColor = KRColor::FromArgb(0xFF00FF00);
constexpr KRColor kHostilePlayerColor = KRColor::FromArgb(0xFFFF0000);
// The same value as kAllyPlayerColor, so a team mate's dot differs from that of a grouped allied
// player in its depth alone.
constexpr KRColor kTeamColor = KRColor::FromArgb(0xFF00FF00);

constexpr int kDotSize = 5;
constexpr int kDotZ = 2;
constexpr int kTeamZ = 3;
constexpr int kArrowZ = 4;
constexpr int kMaxTeamSquares = 12;
constexpr KRPosition2 kArrowOffset{-3, 6};

// Nothing for a kind that has no dot.
std::optional<KRColor> DotColor(const SceneCharacter& character) {
    const bool grouped = character.grouped;
    // An ungrouped fighter gets the colour of a dialoguer, whether ally or not. An ungrouped
    // allied player shares the colour of a grouped allied fighter.
    switch (character.kind) {
        case SceneCharacter::Kind::Fighter:
            return !grouped ? kNpcColor : character.ally ? kAllyColor : kHostileNpcColor;
        case SceneCharacter::Kind::Dialoguer: return kNpcColor;
        case SceneCharacter::Kind::Player:
            if (character.ally) return grouped ? kAllyPlayerColor : kAllyColor;
            return grouped ? kHostilePlayerColor : kOtherPlayerColor;
        default: return std::nullopt;
    }
}

// A maximum below the minimum gives way to it.
int ClampFocus(int value, int min, int max) { return value < min ? min : std::min(value, max); }

}  // namespace

void KScenePlaceMapC::Free() {
    _getinidata.ForgetFrames();
    m_ImageStore.Free();
}

void KScenePlaceMapC::LoadPicture(const std::string& folder) {
    m_szPicture = folder + "24.jpg";
    auto picture = GetPackedPicture(m_szPicture);
    if (!picture) {
        m_szPicture = "maps/tongyong.jpg";
        picture = GetPackedPicture(m_szPicture);
    }
    // With neither picture readable the size becomes zero, which SetFocusMax takes as having no
    // limit. The path still names the common picture then.
    m_PicSize = picture ? KRPosition2{picture->Width(), picture->Height()} : KRPosition2{};
}

void KScenePlaceMapC::Load(const KIniFile& worldFile, const std::string& folder) {
    Free();
    // Comes before the bounds are worked out, because SetFocusMax needs the picture's size.
    LoadPicture(folder);
    // A map may name its top-left region on its own, which then stands for the rectangle's.
    m_MapRect = worldFile.GetRect("MAIN", "rect").value_or(RECT{-1, -1, -1, -1});
    if (const auto corner = worldFile.GetInteger2("MAIN", "MapLTRegionIndex")) {
        std::tie(m_MapRect.left, m_MapRect.top) = *corner;
    }
    const auto isRegion = [](int number) { return number >= 0 && number <= kMaxRegionNumber; };
    // Without either entry the corner stays at -1 and the map is not valid. The focus bounds then
    // keep their former values, and PaintMap shows the picture at most.
    m_bValid = isRegion(m_MapRect.left) && isRegion(m_MapRect.top);
    if (!m_bValid) return;
    m_PicOrigin = {};
    // Half a view inside the map's corner, so that the view begins exactly at the picture's edge.
    // A view 128 pixels wide puts the least focus 64 * 16 = 1024 units right of the corner.
    m_FocusMin = {m_MapRect.left * kRegionWidth + m_Size.nX * kMapPictureUnitsX / 2,
                  m_MapRect.top * kRegionHeight + m_Size.nY * kMapPictureUnitsY / 2};
    SetFocusMax();
}

// So that the view stops at the picture's right and bottom edges. Without a picture it does not stop.
void KScenePlaceMapC::SetFocusMax() {
    if (m_PicSize == KRPosition2{}) {
        m_FocusMax = {kNoLimit, kNoLimit};
        return;
    }
    // A picture 1000 pixels wide under a view of 200 lets the focus travel 800 * 16 = 12800 units.
    // A picture narrower than the view gives 0, which pins the focus to its minimum.
    m_FocusMax = {m_FocusMin.nX + std::max(m_PicSize.nX - m_Size.nX, 0) * kMapPictureUnitsX,
                  m_FocusMin.nY + std::max(m_PicSize.nY - m_Size.nY, 0) * kMapPictureUnitsY};
}

void KScenePlaceMapC::SetFocusPosition(int x, int y, bool recentre) {
    // The clamped point is what is kept. SetSize and SetShowElemsFlag start again from it, not
    // from the point last asked for.
    m_Focus = {ClampFocus(x, m_FocusMin.nX, m_FocusMax.nX), ClampFocus(y, m_FocusMin.nY, m_FocusMax.nY)};
    const int left = m_Focus.nX / kMapPictureUnitsX - m_Size.nX / 2;
    const int top = m_Focus.nY / kMapPictureUnitsY - m_Size.nY / 2;
    m_View = {left, top, left + m_Size.nX, top + m_Size.nY};
    if (recentre && m_bValid && (m_nShowFlags & kMiniMapPicture)) Recentre();
}

void KScenePlaceMapC::Recentre() {
    // With the origin at 0 and the focus at 10000, 10000 / 2048 is 4, so across is 2 and the
    // origin moves to 4096. The next call finds 5904 / 2048 = 2 and does nothing until the focus
    // reaches 10240.
    const int across = (m_Focus.nX - m_PicOrigin.nX) / kOriginStep.nX - kOriginSteps;
    const int down = (m_Focus.nY - m_PicOrigin.nY) / kOriginStep.nY - kOriginSteps;
    if (across == 0 && down == 0) return;
    m_PicOrigin.nX += across * kOriginStep.nX;
    m_PicOrigin.nY += down * kOriginStep.nY;
    SetFocusMax();
}

void KScenePlaceMapC::SetSize(int width, int height) {
    const KRPosition2 size{std::clamp(width, 0, kMaxSize), std::clamp(height, 0, kMaxSize)};
    if (size == m_Size) return;
    // Growing the view by 128 pixels moves both ends of the range inwards by 1024 units. An
    // unlimited maximum is left out, since subtracting a negative step from INT_MAX would
    // overflow.
    const auto narrow = [](int& min, int& max, int by) {
        min += by;
        if (max != kNoLimit) max = std::max(max - by, min);
    };
    narrow(m_FocusMin.nX, m_FocusMax.nX, (size.nX - m_Size.nX) * kMapPictureUnitsX / 2);
    narrow(m_FocusMin.nY, m_FocusMax.nY, (size.nY - m_Size.nY) * kMapPictureUnitsY / 2);
    // Set after the range has moved, because the steps above are differences from the old size.
    m_Size = size;
    SetFocusPosition(m_Focus.nX, m_Focus.nY, true);
}

void KScenePlaceMapC::SetShowElemsFlag(uint32_t flags) {
    // Stored first, because SetFocusPosition reads the flags to decide whether to recentre. While
    // the picture was hidden the origin did not follow the focus, so it catches up here.
    m_nShowFlags = flags;
    if (flags & kMiniMapPicture) SetFocusPosition(m_Focus.nX, m_Focus.nY, true);
}

void KScenePlaceMapC::PaintMap(int x, int y, const ISceneWorld& world) const {
    if (!g_pRenderBridge) return;
    if ((m_nShowFlags & kMiniMapPicture) && !m_szPicture.empty()) {
        g_pRenderBridge->DrawPrimitives_MiniMap(m_MapRect, m_szPicture, m_View);
    }
    // The picture needs no valid corner, but the markers do. The arrow is painted whatever the
    // flags say.
    if (!m_bValid) return;
    if ((m_nShowFlags & kMiniMapCharacters) && (m_nShowFlags & kMiniMapTeam)) PaintCharacters({x, y}, world);
    PaintPlayerArrow({x, y}, world);
}

// On the screen; nothing for a character that is off the map or outside the view.
std::optional<KRPosition2> KScenePlaceMapC::MarkerPosition(const SceneCharacter& character, KRPosition2 corner) const {
    if (!character.at) return std::nullopt;
    auto [x, y] = *character.at;
    // Dividing by the cell size first snaps x to the left edge of its cell, so a marker moves
    // across in whole cells.
    x = x / kCellSize * (kCellSize / kMapPictureUnitsX);
    y = y / kMapPictureUnitsY;
    if (x < m_View.left || x >= m_View.right || y < m_View.top || y >= m_View.bottom) return std::nullopt;
    return KRPosition2{corner.nX + x - m_View.left, corner.nY + y - m_View.top};
}

void KScenePlaceMapC::PaintCharacters(KRPosition2 corner, const ISceneWorld& world) const {
    int teamSquares = 0;
    // Index 0 both starts the walk and ends it, so it never stands for a character.
    for (int index = world.NextCharacter(0); index != 0; index = world.NextCharacter(index)) {
        const SceneCharacter character = world.Character(index);
        const auto at = MarkerPosition(character, corner);
        // The bridge is told to hide the point, as merely not drawing it is not enough. This comes
        // before the test for the own character, which is therefore hidden here too when it leaves
        // the view.
        if (!at || character.unseen) {
            g_pRenderBridge->HideRolePoint(index);
            continue;
        }
        if (character.own) continue;
        // Counts just the team mates inside the view. After twelve of them, a further one is
        // painted as an ordinary player, with that colour and depth.
        const bool inTeam =
            character.kind == SceneCharacter::Kind::Player && teamSquares < kMaxTeamSquares && character.teamMate;
        const auto color = inTeam ? kTeamColor : DotColor(character);
        if (!color) continue;
        teamSquares += inTeam;
        KRUImage dot;
        dot.oPosition = {at->nX, at->nY};
        dot.oEndPos = {at->nX + kDotSize, at->nY + kDotSize};
        dot.Color = *color;
        g_pRenderBridge->DrawPrimitives_RolePoint(dot, MarkerKind::Dot, index, inTeam ? kTeamZ : kDotZ);
    }
}

void KScenePlaceMapC::PaintPlayerArrow(KRPosition2 corner, const ISceneWorld& world) const {
    static const SpriteName kArrow = "\\spr\\ui4\\小地图\\人物坐标方向.spr"_gbk;
    const SceneCharacter own = world.Player();
    const auto at = MarkerPosition(own, corner);
    if (!at) return;
    KRUImage arrow;
    // The offset belongs to the picture, not to the character: a marker at (100, 50) puts the
    // arrow's corner at (97, 56).
    arrow.oPosition = {at->nX + kArrowOffset.nX, at->nY + kArrowOffset.nY};
    arrow.nFrame = static_cast<int16_t>(ToEightDirections(own.direction));
    arrow.szImage = kArrow;
    g_pRenderBridge->DrawPrimitives_RolePoint(arrow, MarkerKind::Picture, own.index, kArrowZ);
}

// Const because it changes the global list and no member. The numbers are cut off the front of the
// text one by one, so the order of the reads is the order of the fields, and what remains at the
// end is the name.
void KScenePlaceMapC::SetFlagMap(std::string_view text) const {
    const auto nextNumber = [&text] {
        const int number = VDM_StringGetInt(text);
        VDM_StringSkipSymbol(text, ',');
        return number;
    };
    const int id = nextNumber();
    if (id == kClearFlags) {
        m_mapFlagMap.clear();
        return;
    }
    const int kind = nextNumber();
    const int64_t cellX = nextNumber();
    const int64_t cellY = nextNumber();
    const auto old = std::ranges::find(m_mapFlagMap, id, &KMapFlag::nId);
    // A known id is replaced by erasing and appending, so a marker that is sent again moves to the
    // end of the list.
    if (id != kAnonymousFlag && old != m_mapFlagMap.end()) m_mapFlagMap.erase(old);
    // The half view inside m_FocusMin cancels against m_Size, which leaves pixels from the
    // picture's left and top edges. With the map's edge at pixel 64 and a view of 128, cell 100
    // gives 200 - 128 + 64 = 136. The doubling is done in 64 bits so that a large cell number
    // cannot overflow.
    m_mapFlagMap.push_back({id, kind, VDM_StringGetStr(text, kMaxFlagName),
                            static_cast<int>(2 * cellX - m_FocusMin.nX / kMapPictureUnitsX + m_Size.nX / 2),
                            static_cast<int>(cellY - m_FocusMin.nY / kMapPictureUnitsY + m_Size.nY / 2)});
}
