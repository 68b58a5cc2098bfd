/*
 * Plants walls and trees in a scene tree, places characters among them, and compares the painted
 * order with an expected string. The fixture is itself the visitor: Paint calls back into it, each
 * visit appends to m_order, and Order returns the collected text. Buildings and characters have to
 * be in the tree before Order is called. The last test checks the point and line arithmetic
 * without a tree.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "scene/ipo_tree.h"
#include "scene/line_geometry.h"

namespace {

// Buildings are told by their names, and characters by their indices.
class DrawOrderTest : public testing::Test, public IpoVisitor {
protected:
    KIpotBuildinObj Building(std::string_view name, KRPosition2 start, KRPosition2 end,
                             uint32_t flags = kBuildingLine) {
        // Upright walls, and trees whose two ends coincide, take slope 0 instead of dividing by
        // zero. The cast keeps the fraction that integer division would drop. From {0, 400} to
        // {400, 0} the slope is -1 and the intercept 400.
        const float slope = start.nX == end.nX ? 0 : static_cast<float>(end.nY - start.nY) / (end.nX - start.nX);
        return KIpotBuildinObj(m_buildings.emplace_back(KBuildinObj{.nFlags = flags,
                                                                    .szImage = name,
                                                                    .oBaseStart = {start.nX, start.nY - kDrawOrderBias},
                                                                    .oBaseEnd = {end.nX, end.nY},
                                                                    .fSlope = slope,
                                                                    .fIntercept = start.nY - slope * start.nX}));
    }

    void Place(int id, int x, int y) { m_tree.PlaceRto(SceneObjectKind::Character, id, {x, y}, kSceneCharacterFlags); }

    // As "1 wall 2". A part of a split building carries "<" or ">" for the side of the cut that it shows.
    std::string Order(RECT area = {-5000, -5000, 5000, 5000}) {
        m_order.clear();
        m_tree.Paint(area, kSceneLayerGround, *this);
        m_tree.Paint(area, kSceneLayerObjects, *this);
        // Each visit writes a leading space, which is cut off here; substr(1) on an empty string
        // would throw.
        return m_order.empty() ? m_order : m_order.substr(1);
    }

    void VisitBranchObject(const KIpotBuildinObj& object) override {
        VisitLeafObject(object);
        // INT32_MAX and INT32_MIN mark a side that is not cut. A part with nStripRight 200 reads
        // "short<200", one with nStripLeft 200 "short>200".
        if (object.nStripRight != INT32_MAX) m_order += "<" + std::to_string(object.nStripRight);
        if (object.nStripLeft != INT32_MIN) m_order += ">" + std::to_string(object.nStripLeft);
    }
    void VisitLeafObject(const KIpotBuildinObj& object) override { m_order += " " + object.pBuilding->szImage.Path(); }
    void VisitRuntimeObject(const KIpotRuntimeObj& object) override {
        m_order += " " + std::to_string(object.nId);
        // Runs in the middle of the walk, after the id is recorded, so a test can change the tree
        // while it is being painted.
        if (m_onVisit) m_onVisit();
    }

    KIpoTree m_tree{8, 8};
    // A deque, because the planted objects point at these elements and emplace_back must not move
    // the earlier ones.
    std::deque<KBuildinObj> m_buildings;
    std::string m_order;
    std::function<void()> m_onVisit;
};

TEST_F(DrawOrderTest, ASlantedWallOrdersByItsSideAndNotByY) {
    // In each pair, the one behind the wall has the greater y.
    struct Case {
        KRPosition2 start, end, behind, inFront;
    };
    // In the first case the wall's y at x 380 is 380, so {380, 350} is behind it; at x 20 it is
    // 20, so {20, 50} is in front. Sorting by y would draw 2 first.
    const Case cases[] = {{{0, 0}, {400, 400}, {380, 350}, {20, 50}},
                          {{400, 400}, {0, 0}, {380, 350}, {20, 50}},
                          {{0, 400}, {400, 0}, {20, 350}, {380, 50}},
                          {{400, 0}, {0, 400}, {20, 350}, {380, 50}}};
    for (const auto& [start, end, behind, inFront] : cases) {
        for (const bool asBranch : {true, false}) {
            // Takes out the previous round's wall but leaves the characters, which Place then
            // moves.
            m_tree.Fell();
            m_tree.SetPermanentBranchPos(-1024, 1024, -2048);
            const std::vector wall{Building("wall", start, end)};
            PlantBuildings(m_tree, asBranch ? wall : decltype(wall){}, asBranch ? decltype(wall){} : wall, {});
            Place(1, behind.nX, behind.nY);
            Place(2, inFront.nX, inFront.nY);
            EXPECT_EQ(Order(), "1 wall 2") << start.nX << "," << start.nY << (asBranch ? " branch" : " leaf");
        }
    }
}

TEST_F(DrawOrderTest, TheShorterOfTwoCrossingWallsIsSplit) {
    // The walls cross at {200, 200}. The short one's right half lies behind the long wall and its
    // left half in front, so no single place in the order would suit it whole.
    PlantBuildings(m_tree, {Building("short", {100, 300}, {300, 100}), Building("long", {0, 0}, {400, 400})}, {}, {});
    Place(1, 200, 100);  // north
    Place(2, 300, 200);  // east
    Place(3, 100, 200);  // west
    Place(4, 200, 300);  // south
    EXPECT_EQ(Order(), "1 short>200 2 long 3 short<200 4");
}

TEST_F(DrawOrderTest, PiecesOfOneWallAreDrawnTogetherAndUprightOnesNotAtAll) {
    // "left" ends at y 100 and "right" starts at 104 with the same x, close enough to count as one
    // wall.
    PlantBuildings(m_tree,
                   {Building("upright", {50, 0}, {50, 900}), Building("right", {200, 104}, {400, 104}),
                    Building("left", {0, 100}, {200, 100})},
                   {}, {});
    Place(1, 300, 80);
    Place(2, 20, 120);
    EXPECT_EQ(Order(), "1 left right 2");
}

TEST_F(DrawOrderTest, LeavesNestAndMixWithCharactersByY) {
    m_tree.SetPermanentBranchPos(-1024, 1024, -2048);
    PlantBuildings(m_tree, {}, {Building("bench", {40, 200}, {120, 280}), Building("fence", {0, 0}, {400, 400})},
                   {Building("oak", {900, 600}, {900, 600}, 0), Building("elm", {900, -50}, {900, -50}, 0)});
    Place(1, 900, 700);
    Place(2, 900, 590);
    // At x 100 the fence's y is 100 and the bench's 260, so y 220 falls between them.
    Place(3, 100, 220);  // between the fence and the bench
    Place(4, 900, -60);
    EXPECT_EQ(Order(), "4 elm fence 3 bench 2 oak 1");
}

TEST_F(DrawOrderTest, CharactersKeepTheirTurnSurviveARebuildAndMayGoDuringTheWalk) {
    for (const int id : {3, 1, 2}) Place(id, 10, 100);
    // Placing 3 again on the same spot keeps its turn, while 1 really moves and goes behind 2,
    // though all share y 100. Character 4 stands at x 200, the area's right edge, which is outside
    // it.
    Place(3, 10, 100);
    Place(1, 11, 100);
    Place(4, 200, 100);
    m_tree.Fell();
    EXPECT_EQ(Order({0, 0, 200, 200}), "3 2 1");

    // Called first while 3 is visited, so 2 is gone before its turn; the later calls pluck an id
    // that is no longer there.
    m_onVisit = [this] { m_tree.PluckRto(SceneObjectKind::Character, 2); };
    EXPECT_EQ(Order(), "3 1 4");
    m_tree.Clear();
    EXPECT_EQ(Order(), "");
}

TEST(LineGeometryTest, NearTheLineCountsAsOnItAndLongLinesDoNotOverflow) {
    // This point and the next are both 3 away from the line and differ only in x, so that distance
    // alone does not decide the side.
    EXPECT_EQ(SM_Relation_PointLine({3, -3}, {0, 0}, {100, 0}), LineSide::On);
    EXPECT_EQ(SM_Relation_PointLine({4, -3}, {0, 0}, {100, 0}), LineSide::Behind);
    EXPECT_EQ(SM_Relation_PointLine({5, 1}, {0, 0}, {10, 0}), LineSide::On);
    // The exact distance is 10 / √2, about 7.07, given as a whole number.
    EXPECT_EQ(SM_Distance_PointLine({0, 10}, {0, 0}, {100, 100}), 7);
    KRPosition2 cut;
    // The lines meet at x = 4000 - x / 2, which is 2666.67 and is cut to 2666. Products of such
    // coordinates, as 32,000,000 times 6000, do not fit in 32 bits.
    EXPECT_EQ(SM_Relation_LineLine_CheckCut({0, 0}, {6000, 6000}, {0, 4000}, {8000, 0}, cut), LineSide::Crossing);
    EXPECT_EQ(cut, (KRPosition2{2666, 2666}));
}

}  // namespace
