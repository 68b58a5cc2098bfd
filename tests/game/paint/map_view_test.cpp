/*
 * Paints maps offscreen and checks the result by single pixels, by the texts and picture names of
 * the visible nodes, and by screenshots. Some tests visit a real map and let the scene place paint
 * it; others close the scene place and call the view's drawing methods themselves, with coloured
 * squares as pictures. Positions are map points throughout and are turned into screen pixels just
 * before a pixel is read. The view draws in passes: an object has to be registered again with
 * MoveObject after a pass begins, or it is not shown.
 */
#include <gmock/gmock.h>

#include "base/game_text.h"
#include "core/npc/npc_set.h"
#include "core/options.h"
#include "engine/diagnostics.h"
#include "engine/texture_cache.h"
#include "game/paint/ground_layer.h"
#include "sample/figure_ids.h"
#include "sample/npc_ids.h"
#include "support/map_scene.h"
#include "writers/sprite_writer.h"

namespace {

using namespace sample;
using engine::Rgba;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

constexpr Rgba kRed = engine::kRed;
constexpr Rgba kBlue = engine::kBlue;

// Both offsets are in screen pixels. The map's y runs at twice the scale of the screen, so 30 down
// adds 60 to y.
constexpr MapPoint Moved(MapPoint point, int right, int down) { return {point.x + right, point.y + 2 * down}; }

class MapViewTest : public support::MapSceneFixture {
protected:
    void TearDown() override {
        // A picture that can't be found would otherwise just be absent, so a test in this class
        // fails if any was missing. This is read before the scene is torn down.
        EXPECT_THAT(engine::MissingPictures(), testing::IsEmpty());
        MapSceneFixture::TearDown();
    }

    // On the screen, so many pixels above a map point.
    Rgba PixelAt(MapPoint point, int above = 0) {
        // Captures a new frame on each call, so the pixel shows the current state, and two calls
        // can be compared.
        const MapPoint local = CurrentWorld().GetLocalPositionByMps(point.x, point.y);
        return m_director->CaptureFrame().At(local.x, local.y - above);
    }

    // Whether a character who comes to stand at the point changes what is seen so many pixels above it.
    bool ShowsCharacter(MapPoint feet, int above) {
        // Compares the pixel without and with the character, so the test need not know the colours
        // of ground or wall.
        const Rgba before = PixelAt(feet, above);
        const int npc = Spawn({.settingIndex = kNpcGolem, .at = feet});
        EXPECT_NE(npc, 0);
        Step();
        const Rgba after = PixelAt(feet, above);
        // Leaves the place empty again, or the next comparison would start with someone already
        // there.
        NpcSet.Remove(npc);
        return before != after;
    }

    std::vector<engine::Node*> Shown() {
        // The capture makes the view lay out the current state; without it the walk would see
        // nodes from an earlier frame.
        m_director->CaptureFrame();
        std::vector<engine::Node*> nodes;
        m_scene->Walk([&](engine::Node& node) {
            if (node.IsVisible()) nodes.push_back(&node);
            return node.IsVisible();
        });
        return nodes;
    }

    // The texts and the names of the pictures.
    std::vector<std::string> Seen() {
        std::vector<std::string> names;
        // A node with only a text or only a picture gives that one string, so both kinds can be
        // matched in one list.
        for (const engine::Node* node : Shown()) names.push_back(node->ShownText() + node->ShownPicture());
        return names;
    }

    // Frame 0 is a red square of 16 pixels and frame 1 a blue one.
    KRUImage Square(MapPoint at, int frame) {
        // The centre at 8, 8 together with kDrawCentred puts the middle of the square on the given
        // point, where the tests read their pixel.
        devkit::Sprite sprite{.head = {.width = 16, .height = 16, .centerX = 8, .centerY = 8},
                              .palette = {{255, 0, 0}, {0, 0, 255}}};
        // Each frame is 16 * 16 = 256 opaque pixels of a single palette index, which is also the
        // frame's number.
        for (const uint8_t color : {0, 1}) {
            sprite.frames.push_back(devkit::EncodeFrame({16, 16}, std::vector(256, devkit::IndexedPixel{color, 255})));
        }
        // The file is written on each call with the same contents, so the order in which squares
        // are made does not matter.
        home.Write("square.spr", devkit::WriteSprite(sprite));
        return {.oPosition = {at.x, at.y},
                .bRenderFlag = kDrawCentred,
                .nFrame = static_cast<int16_t>(frame),
                .szImage = "square.spr"};
    }

    // From now on the scene place paints nothing, and the test paints in its stead.
    MapView& PaintByHand() {
        Visit(kTownMap, town::kSpawn);
        // Closed after the visit, which has set the view's place on the map; the drawing calls
        // below need that to find the screen position.
        g_ScenePlace.ClosePlace();
        g_ScenePlace.m_bPlayerPlaced = true;
        // Starts a pass of its own, in which nothing is registered yet.
        m_scene->view.BeginMapPass();
        return m_scene->view;
    }

    void Screenshot(std::string_view name) {
        for (int i = 0; i < 3; ++i) Frame();
        EXPECT_TRUE(m_director->SaveScreenshot(support::ScreenshotPath(name)));
    }
};

TEST_F(MapViewTest, TheTownWithItsPeople) {
    // Must be set before the map is visited, since scenery is prepared for the visit.
    SetCoreOption(OPTION_ANIMATED_SCENERY, 1);
    Visit(kTownMap, town::kSpawn);
    m_scene->view.setMapScale(0.97f);
    const std::pair<NpcId, MapPoint> people[] = {{kNpcElder, town::kElderSpot},
                                                 {kNpcHealer, town::kHealerSpot},
                                                 {kNpcMerchant, town::kMerchantSpot},
                                                 {kNpcSmith, town::kSmithSpot},
                                                 {kNpcGateKeeper, town::kGuardSpot},
                                                 {kNpcHen, town::kHenSpot},
                                                 {kNpcStorekeeper, town::kStorekeeperSpot}};
    for (const auto& [id, spot] : people) Spawn({.settingIndex = id, .at = spot});
    // Spawn returns an index into Npc, and the rider is then changed in place.
    KNpc& rider = Npc[Spawn({.settingIndex = kFemalePlayerTemplate, .at = town::kPlayerSpots[1], .name = "Lan"})];
    rider.m_Looks = {.helm = kHelmStrawHat, .weapon = kWeaponSpear, .horse = kHorseWhite, .riding = true};
    rider.SetPlayerInfo({.title = 1, .topServerRank = 3, .guildName = "Hội Liễu Xanh"_tcvn});
    rider.SetCamp(CAMP_PEACEFUL);
    rider.m_nDir = 12;
    Body().m_Looks.weapon = kWeaponSword;
    Screenshot("map-town");

    // Checks the parts of the overlay on their own: names, guild, rank with its picture, and the
    // life bar.
    EXPECT_THAT(Seen(), IsSupersetOf({"Tester", "Lan", "Hội Liễu Xanh", "3", "ui/topserver.png", "ui/life/0-0.png"}));
    EXPECT_TRUE(m_scene->view.MiniMap().IsPictureShown());
    // The player's place, 160 by 102 pixels into the picture, in the middle of the view.
    EXPECT_EQ(m_scene->miniMap->TextureRect(), engine::Rect(160 - 95, 102 - 72, 190, 144));
    // Keeps drawing in batches: the whole town with its people has to fit into 30 draw calls.
    EXPECT_LE(m_director->LastFrameStats().drawCalls, 30);
}

// In the middle of the map and at its edges, where the picture stops.
TEST_F(MapViewTest, TheMinimapsDotsAndArrowLieWhereItsPictureShowsTheirPlaces) {
    struct Case {
        const char* name;
        MapPoint player;
        MapPoint wolfOffset;
    };
    // At the edges the picture can't be centred on the player any more, so a marker computed from
    // the middle of the view would be off. In the last corner the wolf stands up and left to stay
    // on the map.
    const Case cases[] = {
        {"the square", town::kSpawn, {96, 64}},
        {"the left edge", kTownMap.At(64, 1640), {96, 64}},
        {"the top-left corner", kTownMap.At(64, 48), {96, 64}},
        {"the bottom-right corner", kTownMap.At(5600, 3560), {-96, -64}},
    };
    const engine::Sprite& picture = *m_scene->miniMap;
    // Where the picture shows a map point on the screen.
    const auto onPicture = [&](MapPoint point) {
        const engine::Rect shown = picture.TextureRect();
        // The map starts at its first region, so that origin is taken off before map units are
        // turned into picture pixels.
        const float x = static_cast<float>(point.x - kTownMap.left * kRegionWidth) / kMapPictureUnitsX;
        const float y = static_cast<float>(point.y - kTownMap.top * kRegionHeight) / kMapPictureUnitsY;
        // The picture's y runs down and a node's y runs up. With a part 144 high that starts at
        // 30, picture row 102 lies at 144 - 72 = 72 above the bottom.
        return picture.ToWorld({x - shown.x, shown.height - (y - shown.y)});
    };
    for (const Case& c : cases) {
        Visit(kTownMap, c.player);
        const MapPoint wolfAt{c.player.x + c.wolfOffset.x, c.player.y + c.wolfOffset.y};
        const int wolf = Spawn({.settingIndex = kNpcWolf, .at = wolfAt});
        Frame();
        const engine::Sprite* dot = nullptr;
        const engine::Sprite* arrow = nullptr;
        for (const auto& child : m_scene->markers.Children()) {
            const auto* marker = dynamic_cast<const engine::Sprite*>(child.get());
            // The minimap's picture is a child of the same node and must not be taken for a
            // marker. Of the two that remain, the arrow has a picture and the dot has none.
            if (!marker || marker == &picture || !marker->IsVisible()) continue;
            (marker->HasPicture() ? arrow : dot) = marker;
        }
        ASSERT_TRUE(dot && arrow) << c.name;
        // The dot grows up and right from the character's place, and the arrow's tip lies a little above its corner.
        const engine::Vec2 dotAt = dot->ToWorld({});
        const engine::Vec2 arrowAt = arrow->ToWorld({}) + engine::Vec2(3, 6);
        const engine::Vec2 wolfSeen = onPicture(wolfAt);
        const engine::Vec2 playerSeen = onPicture(c.player);
        EXPECT_NEAR(dotAt.x, wolfSeen.x, 2) << c.name;
        EXPECT_NEAR(dotAt.y, wolfSeen.y, 1) << c.name;
        EXPECT_NEAR(arrowAt.x, playerSeen.x, 2) << c.name;
        EXPECT_NEAR(arrowAt.y, playerSeen.y, 1) << c.name;
        // A wolf left behind would add a second dot in the next case.
        NpcSet.Remove(wolf);
    }
}

TEST_F(MapViewTest, ASlantedWallHidesOnlyWhoStandsBehindIt) {
    const MapPoint start = town::kSlantedWall.start;
    Visit(kTownMap, Moved(start, 240, 92));
    Screenshot("map-behind-wall");
    Visit(kTownMap, Moved(start, 80, 72));
    Screenshot("map-before-wall");

    // The one behind has the greater y.
    EXPECT_FALSE(ShowsCharacter(Moved(start, 270, 110), 25));
    EXPECT_TRUE(ShowsCharacter(Moved(start, 20, 30), 45));
}

TEST_F(MapViewTest, CrossingWallsAreRightFromEverySide) {
    const MapPoint crossing = Moved(town::kCrossingWalls[0].start, 200, 100);
    Visit(kTownMap, Moved(crossing, 0, 260));
    EXPECT_FALSE(ShowsCharacter(Moved(crossing, 0, -25), 30)) << "north";
    EXPECT_TRUE(ShowsCharacter(Moved(crossing, 0, 35), 55)) << "south";
    // Beside the crossing the wall covers a character only in part: at 25 pixels above the feet it
    // hides him, at 55 he is seen over it.
    for (const int side : {-80, 80}) {
        EXPECT_FALSE(ShowsCharacter(Moved(crossing, side, 0), 25)) << "legs at " << side;
        EXPECT_TRUE(ShowsCharacter(Moved(crossing, side, 0), 55)) << "chest at " << side;
    }
}

TEST_F(MapViewTest, ACrownCoversCharactersAndSceneryCanBeHidden) {
    Visit(kTownMap, town::kChestSpot);
    // The same spot is tried twice, with the scenery and without it, so the difference can only
    // come from the crown.
    EXPECT_FALSE(ShowsCharacter(town::kUnderCrown, 60));
    SetCoreOption(OPTION_HIDE_SCENERY, 1);
    EXPECT_TRUE(ShowsCharacter(town::kUnderCrown, 60));
    EXPECT_EQ(PixelAt(Moved(town::kUnderCrown, 20, 30)), Rgba(engine::kBlack)) << "neither trunk nor ground";
}

TEST_F(MapViewTest, TheSkyShowsOnlyWhereTheGroundEndsAtAnyZoom) {
    Visit(kWildMap, wild::kLookout);
    Screenshot("map-lookout");
    // Far above the lookout the ground has ended; a pixel with more blue than green is taken as
    // sky.
    const Rgba sky = PixelAt(wild::kLookout, 340);
    EXPECT_GT(sky.b, sky.g);

    // No seam between two canvases lets the black of the empty screen through.
    Visit(kTownMap, town::kSpawn);
    for (const float zoom : {0.8f, 0.97f, 1.31f}) {
        m_scene->view.setMapScale(zoom);
        const engine::Image screen = m_director->CaptureFrame();
        int black = 0;
        // One row and one column across the whole screen cross the joints between canvases. A
        // green value below 20 counts as black, and a single such pixel fails the test.
        for (int x = 0; x < screen.width; ++x) black += screen.At(x, 450).g < 20;
        for (int y = 0; y < screen.height; ++y) black += screen.At(760, y).g < 20;
        EXPECT_EQ(black, 0) << zoom;
    }
}

TEST_F(MapViewTest, AllOfARegionsGroundIsDrawnOnceAndAgainWhenItGrows) {
    MapView& view = PaintByHand();
    // A region is named by its column and row, so the map point is divided by the region's size.
    const KRPosition2 region{town::kSpawn.x / kRegionWidth, town::kSpawn.y / kRegionHeight};
    const MapPoint at = Moved(town::kSpawn, 20, 20);
    // 699 records lie elsewhere and only the last is at the checked point, so the pixel turns red
    // only if the whole list is drawn.
    std::vector<KRUGroundImage> records(700, {Square(Moved(at, 40, 0), 0)});
    records.back() = {Square(at, 0)};
    view.DrawPrimitives_Map(region, records);
    EXPECT_EQ(PixelAt(at), kRed);

    // The number of records is still 700, so the view keeps the ground it has drawn and the square
    // stays red.
    records.back().nFrame = 1;
    view.DrawPrimitives_Map(region, records);
    EXPECT_EQ(PixelAt(at), kRed);
    // With 701 records the region is drawn anew, and the frame changed earlier now shows.
    records.push_back(records.front());
    view.DrawPrimitives_Map(region, records);
    EXPECT_EQ(PixelAt(at), kBlue);
}

TEST_F(MapViewTest, PartsAndStatesLieInTheirOrderAndOnlyRegisteredContainersAreDrawn) {
    MapView& view = PaintByHand();
    const MapPoint at = town::kSpawn;
    const KRUImage red = Square(at, 0), blue = Square(at, 1);
    constexpr int kIndex = 9;
    // Registers the character in this pass; parts given for an unregistered one would not appear.
    view.MoveObject(ContainerKind::Character, kIndex, 0, false, at.x, at.y, 0);
    // The last number orders the parts: red at 3 must cover blue at 2 although blue comes later.
    // The refused parts below are blue with 9, so any of them would hide the red if it were drawn.
    view.DrawPrimitives_NpcRes(kIndex, 0, &red, PartGroup::Weapon, 6, 3);
    view.DrawPrimitives_NpcRes(kIndex, 0, &blue, PartGroup::Helm, 0, 2);
    view.DrawPrimitives_NpcRes(kIndex, 0, &blue, PartGroup::Helm, 7, 9);    // not its group
    view.DrawPrimitives_NpcRes(kIndex, 0, &blue, PartGroup::Weapon, 8, 9);  // never drawn
    view.DrawPrimitives_NpcRes(kIndex, 0, &blue, PartGroup::Horse, 12, 9);  // it has no horse
    // A state behind the body leaves the red part on top, and the same state before the body
    // covers it.
    view.DrawPrimitives_State(kIndex, 40, blue, StatePlace::BehindBody);
    EXPECT_EQ(PixelAt(at), kRed);
    view.DrawPrimitives_State(kIndex, 40, blue, StatePlace::BeforeBody);
    EXPECT_EQ(PixelAt(at), kBlue);
    // Takes the blue state away, so that the tinted part beneath can be read.
    view.RemoveSpriteByIdx(kIndex, 40);
    Npc[kIndex].m_Tint = TINT_POISONED;
    // The part is handed over again after the tint is set. The poisoned tint keeps four fifths of
    // red: 255 * 0.8 = 204.
    view.DrawPrimitives_NpcRes(kIndex, 0, &red, PartGroup::Weapon, 6, 3);
    EXPECT_EQ(PixelAt(at), (Rgba{204, 0, 0}));

    // A new pass without MoveObject: the character must be gone although its parts were never
    // removed.
    view.BeginMapPass();
    EXPECT_EQ(PixelAt(at).r, 0);
}

TEST_F(MapViewTest, MissilesSpecialsNumbersAndCrownsShowTheirCurrentFrame) {
    MapView& view = PaintByHand();
    const MapPoint at = town::kSpawn, next = Moved(at, 50, 0);
    view.MoveObject(ContainerKind::Missile, 5, 0, false, at.x, at.y, 0);
    // The picture already carries the place the missile moves to next, and must be seen there
    // after the move.
    view.DrawPrimitives_Miss(5, Square(next, 0));
    view.MoveObject(ContainerKind::Missile, 5, 0, false, next.x, next.y, 0);
    EXPECT_EQ(PixelAt(next), kRed);
    // The flag takes the missile out, whatever the position given with it.
    view.MoveObject(ContainerKind::Missile, 5, 0, true, 0, 0, 0);
    EXPECT_NE(PixelAt(next), kRed);

    // Both frames go under the same two numbers, so the second replaces the first and blue is what
    // remains.
    for (const int frame : {0, 1}) {
        const KRUImage digit = Square(at, frame);
        view.DrawPrimitives_NpcBlood(3, 300'000, &digit, false);
    }
    EXPECT_EQ(PixelAt(Moved(at, 8, -8)), kBlue);

    // Two separate calls, and the second must add to the first rather than replace it.
    for (const int right : {100, 150}) view.DrawAboveHead({Square(Moved(at, right, 0), 0)});
    for (const int right : {100, 150}) EXPECT_EQ(PixelAt(Moved(at, right, 0)), kRed);

    KRUImage special = Square(next, 1);
    view.DrawPrimitives_SkillSpecial(5, 2, &special, false);
    // Clears the number but must leave the skill's special picture standing.
    view.FreeAllSprite();
    EXPECT_EQ(PixelAt(next), kBlue);
    EXPECT_NE(PixelAt(Moved(at, 8, -8)), kBlue);
    // The sprite has frames 0 and 1 only, so frame 2 must show nothing instead of keeping the old
    // one.
    special.nFrame = 2;
    view.DrawPrimitives_SkillSpecial(5, 2, &special, false);
    EXPECT_NE(PixelAt(next), kBlue);
}

TEST_F(MapViewTest, TheOverlayFollowsItsCharacter) {
    Visit(kTownMap, town::kSpawn);
    KNpc& other = Npc[Spawn({.settingIndex = kMalePlayerTemplate, .at = town::kPlayerSpots[0], .name = "Nam"})];
    Step();
    // Each condition adds its mark to the name, in a fixed order.
    other.m_Condition = {.frozen = true, .stunned = true};
    other.m_nLife = 370;
    other.m_nLevel = 42;
    EXPECT_THAT(Seen(), IsSupersetOf({"Nam(Băng)(Choáng)", "42", "ui/life/0-1.png"}));
    NpcPlayerInfo info = other.GetPlayerInfo();
    // The changed value alone must switch the life bar to another picture.
    info.pkValue = 4;
    other.SetPlayerInfo(info);
    EXPECT_THAT(Seen(), Contains("ui/life/0-2.png"));

    other.m_Condition = {.invisible = true};
    other.SetCamp(CAMP_OUTLAW);
    EXPECT_THAT(Seen(), Not(Contains(testing::StartsWith("Nam"))));

    // It gets no call once it is out of the painted area.
    other.m_Condition = {};
    // Shown again first, so that its absence below comes from the distance and not from the
    // condition before.
    EXPECT_THAT(Seen(), Contains("Nam"));
    // Moves the view's middle 900 to the side while the character stays where it is.
    g_ScenePlace.SetFocusPosition(town::kSpawn.x + 900, town::kSpawn.y, 0, false);
    EXPECT_THAT(Seen(), Not(Contains("Nam")));
}

TEST_F(MapViewTest, ChangingMapsLeavesNothingBehind) {
    // Goes through both maps and ends in the town, so that two counts are taken in the same place.
    const auto census = [this] {
        Visit(kWildMap, wild::kSpawn);
        Visit(kTownMap, town::kSpawn);
        for (int i = 0; i < 15; ++i) Frame();
        return std::pair(engine::LiveNodeCount(), engine::TextureCache::Instance().MemoryBytes());
    };
    const auto first = census();
    const auto second = census();
    // The first round fills the caches, so only the second can tell a leak: the nodes must match
    // exactly, while texture memory may grow by less than a tenth.
    EXPECT_EQ(second.first, first.first);
    EXPECT_LT(second.second, first.second * 11 / 10);
}

TEST(GroundLayerTest, ACanvasGrowsByTheFractionsOfItsPosition) {
    // Only the part after the point counts: 100.5 adds 0.5 to the width and 20.25 adds 0.25 to the
    // height.
    EXPECT_EQ(sizeMakeFixTiled({100.5, 20.25}, {512, 512}), engine::Size(512.5, 512.25));
}

}  // namespace
