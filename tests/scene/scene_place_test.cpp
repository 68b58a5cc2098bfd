/*
 * Drives the global g_ScenePlace through focus changes, map changes and paint passes, and checks
 * what arrives at a recording render bridge. LookAt sets the focus, lets the place work with
 * Breathe and then paints, without waiting for the loader. ExpectAreaAround does wait, and paints
 * once more before it compares. A separate KScenePlaceMapC is used where the corner of the minimap
 * is examined.
 */
#include "scene/scene_place.h"

#include <gmock/gmock.h>

#include <map>

#include "base/ini_file.h"
#include "base/timer.h"
#include "core/options.h"
#include "core/scene_objects.h"
#include "engine/clock.h"
#include "sample/npc_ids.h"
#include "scene/map_obstacle_mgr.h"
#include "scene/scene_place_map.h"
#include "support/core_fixture.h"
#include "support/null_render_bridge.h"

namespace {

using namespace sample;

// Keeps what the last pass painted.
struct Painted : support::NullRenderBridge {
    // Without this, counts from the previous pass would be added to those of the next.
    void BeginMapPass() override {
        regions.clear();
        buildings.clear();
        background.clear();
        aboveHead = 0;
    }
    void DrawPrimitives_Map(KRPosition2 region, std::span<const KRUGroundImage> records) override {
        // A region drawn without ground records is left out, so the list names the regions that
        // had something to show.
        if (!records.empty()) regions.push_back(region);
    }
    void DrawPrimitives_MapBackground(const std::string& path, KRPosition2) override { background = path; }
    void DrawPrimitives_BigMap(const KRUImage4& building) override { buildings[building.szImage.Path()] = building; }
    void DrawAboveHead(const KRUImage4&) override { ++aboveHead; }
    void DrawPrimitives_RolePoint(const KRUImage& record, MarkerKind, int index, int, std::string_view) override {
        markers[index] = record;
    }
    void HideRolePoint(int index) override { markers.erase(index); }
    void DrawPrimitives_MiniMap(const RECT& regions, const std::string&, const RECT& view) override {
        miniMapRegions = regions;
        miniMapView = view;
    }

    std::vector<KRPosition2> regions;
    std::map<std::string, KRUImage4> buildings;
    std::string background;
    int aboveHead = 0;
    std::map<int, KRUImage> markers;
    RECT miniMapRegions{};
    RECT miniMapView{};  // picture pixels
};

class ScenePlaceTest : public support::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        m_place.SetRepresentAreaSize(1280, 720);
    }

    void LookAt(MapPoint point) {
        m_place.SetFocusPosition(point.x, point.y, 0, false);
        m_place.Breathe();
        m_place.Paint();
    }

    void ExpectAreaAround(MapPoint point) {
        m_place.WaitUntilLoaded();
        m_place.Paint();
        std::vector<KRPosition2> expected;
        // The area is five regions wide and three high, listed row by row. Index 0 is two columns
        // left and one row up, index 7 the region of the point itself, index 14 the opposite
        // corner. The comparison also fixes the order of painting.
        for (int i = 0; i < 15; ++i) {
            expected.push_back({point.x / kRegionWidth + i % 5 - 2, point.y / kRegionHeight + i / 5 - 1});
        }
        EXPECT_EQ(m_painted.regions, expected);
        EXPECT_FALSE(m_place.IsLoading());
    }

    int ObstacleAt(MapPoint point) const { return m_place.GetObstacleInfo(point.x, point.y); }

    Painted m_painted;
    KScenePlaceC& m_place = g_ScenePlace;
};

TEST_F(ScenePlaceTest, TheFirstStepOnAMapWaitsForTheRegionsAroundThePlayer) {
    ASSERT_TRUE(m_place.OpenPlace(kTownMap.id));
    m_place.SetFocusPosition(0, 0, 0, true);
    // While no region is loaded, a point answers 1, which is not free. The same answer returns
    // further down when opening an unknown map fails, so the previous map is gone by then.
    EXPECT_EQ(ObstacleAt(town::kSpawn), 1);
    LookAt(town::kSpawn);
    EXPECT_EQ(ObstacleAt(town::kSpawn), 0);
    EXPECT_EQ(ObstacleAt(town::kPond), 2);
    EXPECT_TRUE(m_painted.regions.empty()) << "the player is not placed yet";

    EXPECT_TRUE(m_place.AddObstacle(town::kSpawn.x, town::kSpawn.y, 4));
    // An occupied cell takes no second obstacle and keeps its 4.
    EXPECT_FALSE(m_place.AddObstacle(town::kSpawn.x, town::kSpawn.y, 5));
    // Three regions to the side is beyond the two columns that are loaded on either side of the
    // focus.
    EXPECT_FALSE(m_place.AddObstacle(town::kSpawn.x + 3 * kRegionWidth, town::kSpawn.y, 1));
    EXPECT_EQ(ObstacleAt(town::kSpawn), 4);
    EXPECT_TRUE(m_place.ClearObstacle(town::kSpawn.x, town::kSpawn.y));
    EXPECT_EQ(ObstacleAt(town::kSpawn), 0);

    EXPECT_FALSE(m_place.OpenPlace(77));
    EXPECT_EQ(ObstacleAt(town::kSpawn), 1);
}

// None of these moves waits for the loader, which is still reading for the one before.
TEST_F(ScenePlaceTest, WalkingTeleportingAndChangingMapsLoseNoRegion) {
    for (int round = 0; round < 3; ++round) {
        EnterWorld(kWildMap, wild::kSpawn);
        // Steps of 150 units cross a region border about every third or fourth step, so new
        // regions are wanted while others are still being read.
        for (MapPoint at = wild::kSpawn; at.x < wild::kRoadEnd.x; at.x += 150) LookAt(at);
        for (const MapPoint at : {wild::kBossClearing, wild::kSpawn, wild::kLake, wild::kSeparateFilesSpot}) LookAt(at);
        ExpectAreaAround(wild::kSeparateFilesSpot);
        // Leaves requests for the wilds behind just before the town is opened; they must not end
        // up among the town's regions.
        LookAt(wild::kBossClearing);

        EnterWorld(kTownMap, town::kSpawn);
        ExpectAreaAround(town::kSpawn);
        // Entering the world has to run the fill from the player's cell, or the enclosed pocket
        // would still be free.
        EXPECT_FALSE(g_MapObstacleMgr.GetMapObstacle(kTownMap.id)->IsFree(town::kPocket.x / 32, town::kPocket.y / 32));
    }
}

TEST_F(ScenePlaceTest, OptionsAndPlaceDecideWhatSceneryIsPainted) {
    // Moves the clock, publishes the new time and paints twice. No time passes between the two
    // paints, so the frame has to follow the clock and not the number of paints. The lookup throws
    // if no fountain was painted.
    const auto fountainFrameAfter = [this](int milliseconds) {
        engine::clock::Advance(milliseconds);
        IR_UpdateTime();
        for (int i = 0; i < 2; ++i) m_place.Paint();
        return m_painted.buildings.at("\\spr\\map\\fountain.spr").nFrame;
    };
    SetCoreOption(OPTION_ANIMATED_SCENERY, 1);
    EnterWorld();
    ExpectAreaAround(town::kSpawn);
    EXPECT_EQ(fountainFrameAfter(250), 2);
    EXPECT_GT(m_painted.aboveHead, 0);
    SetCoreOption(OPTION_ANIMATED_SCENERY, 0);
    EXPECT_EQ(fountainFrameAfter(110), 0);

    SetCoreOption(OPTION_HIDE_SCENERY, 1);
    m_place.Paint();
    EXPECT_EQ(m_painted.regions.size() + m_painted.aboveHead, 0u);

    EnterWorld(kWildMap, wild::kSpawn);
    m_place.Paint();
    EXPECT_EQ(m_painted.background, "");
    LookAt(wild::kLookout);
    EXPECT_EQ(m_painted.background, "\\maps\\sky.jpg");
}

TEST_F(ScenePlaceTest, TheMinimapShowsDotsAroundThePlayersArrow) {
    // The size of the minimap is packed into one number, the width in the low 16 bits and the
    // height above them.
    m_place.SetMapParam(kMiniMapEverything, 190 | 144 << 16);
    EnterWorld();
    const MapPoint own = town::kSpawn;
    const int wolf = Spawn({.settingIndex = kNpcWolf, .at = {own.x + 64, own.y - 96}});
    const int stranger = Spawn({.settingIndex = kMalePlayerTemplate, .at = {own.x - 64, own.y}});
    const int mate = Spawn({.settingIndex = kMalePlayerTemplate, .at = {own.x, own.y + 64}});
    LocalPlayer().m_cTeam.m_bInTeam = true;
    // The team list holds the ID of a character, not its index in Npc.
    g_Team[0].m_nMember[3] = static_cast<int>(Npc[mate].GetID());
    Body().m_nDir = 47;
    m_place.PaintMap(1000, 22);

    const KRUImage& arrow = m_painted.markers.at(LocalPlayer().m_nIndex);
    // Half of 190 by 144 is 95 by 72, the middle of the minimap. The remaining -3 and +6 are the
    // offset of the arrow's picture.
    EXPECT_EQ(arrow.oPosition, (KRPosition3{1000 + 95 - 3, 22 + 72 + 6}));
    // 47 / 8 is 5.875, and the frame expected is the nearest, 6.
    EXPECT_EQ(arrow.nFrame, 6);
    // One pixel stands for 16 units across and 32 down, so 64 right and 96 up become +4 and -3.
    EXPECT_EQ(m_painted.markers.at(wolf).oPosition, (KRPosition3{1000 + 95 + 4, 22 + 72 - 3}));
    EXPECT_EQ(m_painted.markers.at(mate).Color, KRColor::FromArgb(0xFF00FF00));
    EXPECT_NE(m_painted.markers.at(stranger).Color, m_painted.markers.at(mate).Color);

    Npc[wolf].m_Condition.invisible = true;
    m_place.PaintMap(1000, 22);
    EXPECT_FALSE(m_painted.markers.contains(wolf));
}

TEST_F(ScenePlaceTest, FlagsLieRelativeToTheMapsCorner) {
    EnterWorld();
    m_place.SetMapParam(kMiniMapEverything, 190 | 144 << 16);
    m_place.PaintMap(1000, 22);
    // An absolute cell, 10 columns and 7 rows from the corner of the town, whose rectangle counts
    // in regions of 16 by 32 cells.
    const std::string cell = std::to_string(kTownMap.left * 16 + 10) + "," + std::to_string(kTownMap.top * 32 + 7);
    for (const char* id : {"5", "-1", "-1"}) m_place.SetFlagMap(id + (",1," + cell) + ",old");
    m_place.SetFlagMap("5,2," + cell + "," + std::string(300, 'x'));

    // Four additions leave three flags. The second flag with ID 5 replaces the first and moves to
    // the end, while both flags with ID -1 stay.
    ASSERT_EQ(m_mapFlagMap.size(), 3u);
    const KMapFlag& flag = m_mapFlagMap.back();
    // Ten cells of 32 units are 20 pixels at 16 units each, and seven cells are 7 pixels at 32
    // units each. The name of 300 letters is cut to 79.
    EXPECT_EQ(std::tuple(flag.nId, flag.nKind, flag.nX, flag.nY, flag.szName.size()), std::tuple(5, 2, 20, 7, 79u));
    // An ID of -2 without further fields removes all flags.
    m_place.SetFlagMap("-2");
    EXPECT_TRUE(m_mapFlagMap.empty());
}

// A map may name its top-left region apart from its rectangle; it is then clamped and placed by that corner.
TEST_F(ScenePlaceTest, TheMinimapTakesEachMapsOwnCorner) {
    struct Case {
        const char* name;
        const char* world;
        MapPoint corner;  // regions
    };
    const Case cases[] = {
        {"the town", "[MAIN]\nrect=19,30,29,36\n", {19, 30}},
        {"a map named by its corner", "[MAIN]\nMapLTRegionIndex=40,60\n", {40, 60}},
        {"the town again", "[MAIN]\nrect=19,30,29,36\n", {19, 30}},
        {"a corner beside a rectangle", "[MAIN]\nrect=19,30,29,36\nMapLTRegionIndex=41,62\n", {41, 62}},
    };
    EnterWorld();
    // One object loads all four maps in turn, so a corner left over from the map before would
    // show.
    KScenePlaceMapC miniMap;
    miniMap.SetSize(190, 144);
    miniMap.SetShowElemsFlag(kMiniMapEverything);
    for (const Case& c : cases) {
        KIniFile world;
        ASSERT_TRUE(world.Parse(c.world));
        miniMap.Load(world, "\\maps\\willowford");
        // A little inside the corner, where the view stops.
        miniMap.SetFocusPosition(c.corner.x * kRegionWidth + 100, c.corner.y * kRegionHeight + 100, true);
        miniMap.PaintMap(1000, 22, CoreSceneWorld());

        const RECT& view = m_painted.miniMapView;
        // A region is 32 by 32 picture pixels, 512 / 16 and 1024 / 32.
        EXPECT_EQ(std::pair(view.left, view.top), std::pair(c.corner.x * 32, c.corner.y * 32)) << c.name;
        EXPECT_EQ(std::pair(m_painted.miniMapRegions.left, m_painted.miniMapRegions.top),
                  std::pair(c.corner.x, c.corner.y))
            << c.name;
    }
}

}  // namespace
