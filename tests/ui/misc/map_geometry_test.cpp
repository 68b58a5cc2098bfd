// How the area map meets map points and the path finder, and what the offline entrustment tells the server.
#include <gtest/gtest.h>

#include "ui/misc/entrustment.h"
#include "ui/misc/map_picture_geometry.h"

namespace {

TEST(MapPicture, APictureIsEnlargedToCoverTheFrameAndNeverShrunk) {
    const struct {
        Size texture;
        float scale;
    } kCases[] = {
        {{430, 251}, 2},      // the larger of the two ratios
        {{860, 100}, 5.02f},  // wide enough, too low
        {{1000, 600}, 1},     // larger both ways
        {{860, 502}, 1},      // exactly the frame
    };
    for (const auto& test : kCases) {
        EXPECT_FLOAT_EQ(MapPictureGeometry::FitScale({860, 502}, test.texture), test.scale);
    }
}

TEST(MapPicture, PointsAndTapsMeetAtTheSameCells) {
    // Regions 19 to 29 across and 30 to 36 down: the picture's top-left pixel is the map point (9728, 30720).
    const MapPictureGeometry map{.regions = {19, 30, 29, 36}, .texture = {352, 224}, .scale = 2};
    EXPECT_EQ(map.PicturePoint(9728, 30720), Vec2(0, 448));
    // One picture pixel is 16 map units across and 32 down; y counts up from the picture's bottom.
    EXPECT_EQ(map.PicturePoint(9728 + 160, 30720 + 320), Vec2(20, 428));
    // Partial units are dropped after the scale is applied.
    EXPECT_EQ(map.PicturePoint(9728 + 15, 30720 + 31), Vec2(1, 447));

    // A tap gives half cells across and cells down, from the grid's origin (304, 960).
    const POINT origin = map.WalkTarget({0, 448});
    EXPECT_EQ(origin.x, 608);
    EXPECT_EQ(origin.y, 960);
    const POINT tapped = map.WalkTarget(map.PicturePoint(9728 + 1600, 30720 + 3200));
    EXPECT_EQ(tapped.x, 608 + 1600 / 16);
    EXPECT_EQ(tapped.y, 960 + 3200 / 32);
}

TEST(MapPicture, ADragNeverLeavesAGapInTheFrame) {
    // A frame of 500 and a picture of 800: the offset stays within -300 and 0.
    EXPECT_EQ(ClampDragStep(40, -100, 500, 800), 40);
    EXPECT_EQ(ClampDragStep(140, -100, 500, 800), 100);
    EXPECT_EQ(ClampDragStep(-250, -100, 500, 800), -200);
    EXPECT_EQ(ClampDragStep(10, 0, 500, 800), 0);
}

TEST(Entrustment, TheChoiceAndTheAuraSkillMakeOneNumber) {
    const struct {
        std::array<bool, 3> gains;
        int aura;
        std::optional<int> value;
    } kCases[] = {
        {{true, false, true}, 123, 101'001'230},
        {{false, true, false}, 0, 10'000'000},
        {{true, true, true}, 9999, 111'099'990},
        {{true, false, false}, 10'000, 100'000'000},  // an id of five digits is left out; the choice still goes
        {{false, false, false}, 123, std::nullopt},   // nothing is sent
    };
    for (const auto& test : kCases) EXPECT_EQ(MandateValue(test.gains, test.aura), test.value);
}

}  // namespace
