/*
 * Lays out the minimap once, in the constructor, from the sizes of the screen and the title
 * picture, and afterwards changes only two texts. The layers are siblings ordered by z: the round
 * mask with the map picture, the title band over it, then the hot spot and the player's place. The
 * picture is handed to the map view's minimap painter, and the scene place is told its size.
 * Refresh asks the scene place for the map's name and the player's position.
 */
#include "game/hud/mini_map_panel.h"

#include <string>

#include "base/format.h"
#include "core/login_session.h"
#include "engine/shapes.h"
#include "engine/widgets/menu.h"
#include "game/character_windows.h"
#include "game/game_world.h"
#include "game/paint/map_view.h"
#include "scene/scene_place.h"
#include "scene/scene_place_map.h"
#include "ui/base/rounded_mask.h"
#include "ui/base/vocabulary.h"

namespace {

constexpr int kTitleTag = 1;
constexpr int kMiniMapTag = 2;
constexpr int kMapNameTag = 3;
constexpr int kMapPosTag = 4;
constexpr int kHotSpotTag = 6;
constexpr float kMaskSide = 144;
constexpr int kMaskSegments = 10;
constexpr float kTextSize = 16;
constexpr int kCellsPerShownUnit = 8;
// From the top of the screen to the top of the picture: where the scene place paints the markers.
constexpr float kMiniMapTop = 22;

// A text on the title band, centred from top to bottom in the band less its margins.
struct TitleText {
    Vec2 at;  // of the bottom left corner
    float rightMargin;
    Align align;
    int z;
    int tag = engine::kNoTag;
};

// The box begins 5 above the band's lower edge and is 5 less high than the band, so it ends at the
// band's upper edge.
constexpr float kTitleTopMargin = 5;
// In a band 200 wide the server's title gets a box from 10 to 200 and the map's name one from 0 to
// 195, so the right-aligned name ends 5 short of the edge.
constexpr TitleText kServerTitle{{10, 5}, 10, Align::Left, 8};
constexpr TitleText kMapName{{0, 5}, 5, Align::Right, 1000, kMapNameTag};

engine::Label& AddTitleText(engine::Sprite& title, const TitleText& row, DisplayView text = {}) {
    const Size band = title.GetSize();
    return AddLabel(title, {.text = text,
                            .at = row.at,
                            .look = OutlinedText(kTextSize),
                            .box = {band.width - row.rightMargin, band.height - kTitleTopMargin},
                            .align = row.align,
                            .verticalAlign = VerticalAlign::Center,
                            .z = row.z,
                            .tag = row.tag});
}

}  // namespace

MiniMapPanel::MiniMapPanel(KGameWorld& world)
    : m_Title(Add<engine::Sprite>({.anchor = kBottomLeft, .z = 0, .tag = kTitleTag},
                                  engine::Picture("ui/game_play/bg_title_minimap.png"))) {
    const Size screen = VisibleSize();
    const Size title = m_Title.GetSize();
    // Set after creation because the position depends on the size of the loaded picture.
    m_Title.SetPosition({screen.width - title.width - 5, screen.height - title.height - 5});
    AddTitleText(m_Title, kServerTitle, m_ClientChoices.serverTitle);
    m_pMapNameLabel = &AddTitleText(m_Title, kMapName);

    // The title lies over the top of the disc, whose picture must meet the markers.
    m_Title.SetZ(2);
    // On a screen 640 high the mask's lower edge lies at 640 - 144 - 22 = 474 and its upper edge
    // at 618, which is 22 from the top and so agrees with m_nMiniMapTop.
    const Vec2 maskAt{screen.width - kMiniMapWidth + 24, screen.height - kMaskSide - kMiniMapTop};
    // A corner radius of half the side turns the square into a disc.
    auto& mask = Adopt(
        KuiRoundedRectNodeUtil::CreateRoundedRectMaskNode({kMaskSide, kMaskSide}, kMaskSide / 2, 0, kMaskSegments),
        {.at = maskAt, .z = 1});
    m_nMiniMapLeft = static_cast<int>(maskAt.x);
    m_nMiniMapTop = static_cast<int>(kMiniMapTop);
    // A child of the mask, so the disc cuts it; the label of the player's place hangs on the panel
    // itself and stays whole.
    m_pMiniMapSprite = &mask.Add<engine::Sprite>({.at = {0, 0}, .anchor = kBottomLeft, .z = 1, .tag = kMiniMapTag});
    m_pMiniMapSprite->SetTextureRect({0, 0, kMiniMapWidth, kMiniMapHeight});

    m_pMapPosLabel = &AddLabel(*this, {.at = {screen.width - 95, screen.height - 50},
                                       .anchor = kCenter,
                                       .look = OutlinedText(kTextSize),
                                       .box = {kMiniMapWidth, 30},
                                       .align = Align::Center,
                                       .z = 1002,
                                       .tag = kMapPosTag});

    auto& hotSpots = Add<engine::Menu>({.at = {0, 0}, .z = 1001, .tag = kHotSpotTag});
    // Has a size but no picture. Its upper edge meets the lower edge of the title.
    auto& bigMap = hotSpots.Add<engine::MenuItem>(
        {.at = {screen.width - 9 - kMiniMapWidth, screen.height - kMiniMapHeight - title.height - 5},
         .anchor = kBottomLeft},
        Size(kMiniMapWidth, kMiniMapHeight));
    bigMap.onTap = [&world] {
        if (!world.Windows().IsTouchBlocked()) world.Character().maxmapCallBackFunc();
    };

    world.Map().MiniMap().Attach(*this, *m_pMiniMapSprite);
    // Packs both sizes into one number, the width in the low 16 bits and the height above them:
    // 200 by 150 would give 150 * 65536 + 200 = 9830600. The width must therefore stay below
    // 65536.
    g_ScenePlace.SetMapParam(kMiniMapEverything, kMiniMapWidth | kMiniMapHeight << 16);
}

void MiniMapPanel::Refresh() {
    std::string name;
    int mapId = 0;
    int x = 0;
    int y = 0;
    g_ScenePlace.GetSceneNameAndFocus(name, mapId, x, y);
    m_pMapNameLabel->SetText(tcvn2utf8(name));
    // Whole-number division drops the rest: an x of 1607 is shown as 200.
    m_pMapPosLabel->SetText(DisplayFormat("%d/%d", x / kCellsPerShownUnit, y / kCellsPerShownUnit));
}
