/*
 * Covers objects lying on the ground, from their creation by a call or from a region's file to
 * their removal by time, by hand or by a change of map. Add places an object beside the spawn
 * point under a running id that starts at 1000, and IndicesOf collects the objects of one kind. A
 * refused add gives -1, whereas the searches give 0 for nothing found, so the two must not be
 * mixed up.
 */
#include <gmock/gmock.h>

#include <string>

#include "base/byte_writer.h"
#include "core/world/object_format.h"
#include "core/world/object_set.h"
#include "sample/ground_objects.h"
#include "support/core_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GroundObjects : public support::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        EnterWorld();
    }

    // Beside the spawn point.
    int Add(sample::ObjectId dataId, MapPoint offset = {}, const KObjItemInfo& info = {}) {
        return ObjSet.ClientAdd(m_nextId++, dataId, 0, 0, 0, kHere.x + offset.x, kHere.y + offset.y, info);
    }

    static std::vector<int> IndicesOf(sample::ObjectId dataId) {
        std::vector<int> indices;
        // Asking for the index after 0 starts the walk, and getting 0 back ends it.
        for (int index = ObjSet.GetNextIdx(0); index != 0; index = ObjSet.GetNextIdx(index)) {
            if (Object[index].m_nDataID == dataId) indices.push_back(index);
        }
        return indices;
    }

    static constexpr MapPoint kHere{sample::town::kSpawn.x + 64, sample::town::kSpawn.y};
    int m_nextId = 1000;
};

TEST_F(GroundObjects, ComeAndGoWithTheirRegions) {
    EXPECT_THAT(IndicesOf(sample::kObjCampfire), IsEmpty());
    EXPECT_FALSE(IndicesOf(sample::kObjFireflies).empty());
    const int chest = Add(sample::kObjChest);
    EXPECT_EQ(ObjSet.FindID(1000), chest);
    EXPECT_EQ(ObjSet.FindID(0), 0) << "the map's own objects have no id";

    EnterWorld(sample::kWildMap, sample::wild::kSpawn);
    EXPECT_EQ(ObjSet.FindID(1000), 0);
    ASSERT_EQ(IndicesOf(sample::kObjCampfire).size(), 1u);
    EXPECT_EQ(Object[IndicesOf(sample::kObjCampfire)[0]].GetMpsPos(), sample::kWildCampfire);
}

TEST_F(GroundObjects, ARegionListGivesOnlyClientKindsAndIsReadWithinItsBounds) {
    ByteWriter list;
    // The head promises a million records while six follow and the last lacks its final byte, so
    // reading has to stop where the data ends: of three bones two come in. The kinds 0, 999 and
    // the chest must be passed over together with their names, or the bones behind them would be
    // misread.
    list.Write(RegionObjectsHead{.count = 1'000'000});
    for (const int dataId : {0, 999, +sample::kObjChest, +sample::kObjBones, +sample::kObjBones, +sample::kObjBones}) {
        list.Write(RegionObjectRecord{.dataId = dataId, .x = kHere.x, .y = kHere.y, .nameLength = 200}).WriteZeros(200);
    }
    const Bytes bytes = list.Take();
    // Region (1, 2) is directory v_002 and file 001, the second number first, so (2, 1) finds no
    // file below.
    home.Write("\\maps\\old\\v_002\\001_Obj_C.dat", ByteView(bytes).first(bytes.size() - 1));

    EXPECT_TRUE(ObjSet.ClientLoadRegionObj("\\maps\\old", 1, 2));
    EXPECT_EQ(IndicesOf(sample::kObjBones).size(), 2u);
    EXPECT_THAT(IndicesOf(sample::kObjChest), IsEmpty());
    EXPECT_FALSE(ObjSet.ClientLoadRegionObj("\\maps\\old", 2, 1));
    EXPECT_FALSE(ObjSet.ClientAddRegionObj(ByteView(bytes).first(11)));
}

TEST_F(GroundObjects, CorpsesAndDropsRemoveThemselvesInTime) {
    for (int i = 0; i < 3; ++i) Add(sample::kObjBones);
    const int money = Add(sample::kObjMoney);
    Step(sample::kBonesLifeTime - 1);
    EXPECT_EQ(IndicesOf(sample::kObjBones).size(), 3u);
    Step();
    EXPECT_THAT(IndicesOf(sample::kObjBones), IsEmpty());

    // With the steps already taken this makes kDropLifeTime + 53; the money goes one step later.
    Step(sample::kDropLifeTime - sample::kBonesLifeTime + 53);
    EXPECT_THAT(IndicesOf(sample::kObjMoney), ElementsAre(money));
    Step();
    EXPECT_THAT(IndicesOf(sample::kObjMoney), IsEmpty());
}

TEST_F(GroundObjects, AreRefusedOffTheMapAndWhenThePoolIsFull) {
    EXPECT_EQ(Add(sample::kObjChest, {5000, 0}), -1);
    EXPECT_EQ(ObjSet.ClientAdd(1, 999, 0, 0, 0, kHere.x, kHere.y, {}), -1);
    // last ends up as the index that filled the pool. Once removed, it is the one free slot and
    // has to be handed out again.
    int last = 0;
    while (ObjSet.FindFree() != 0) last = Add(sample::kObjChest);
    EXPECT_EQ(Add(sample::kObjChest), -1);
    Object[last].Remove();
    EXPECT_EQ(Add(sample::kObjChest), last);
}

TEST_F(GroundObjects, BlockTheirCellWhileTheyStand) {
    const int fire = Add(sample::kObjCampfire);
    EXPECT_NE(CurrentWorld().TestBarrier(kHere.x, kHere.y), kNoBarrier);
    Object[fire].Remove();
    EXPECT_EQ(CurrentWorld().TestBarrier(kHere.x, kHere.y), kNoBarrier);
}

TEST_F(GroundObjects, AreFoundByCellByDistanceAndByTouch) {
    const int chest = Add(sample::kObjChest, {1, 0});
    const int exact = Add(sample::kObjGearDrop, {2, 0});
    const int further = Add(sample::kObjMoney, {12, 0});
    const RegionPosition place = Object[chest].m_Place;
    const KRegion& region = CurrentWorld().m_Region[place.region];

    EXPECT_EQ(region.FindObject(place.cellX, place.cellY, false), chest);
    EXPECT_EQ(region.FindObject(place.cellX, place.cellY, true), exact);
    EXPECT_EQ(region.FindObjectNear(kHere.x + 2, kHere.y), exact);
    // The money lies at 12, so from 411 it is 399 away and found, and from 412 it is 400 away and
    // out of reach.
    EXPECT_EQ(region.FindObjectNear(kHere.x + 411, kHere.y), further);
    EXPECT_EQ(region.FindObjectNear(kHere.x + 412, kHere.y), 0);

    const MapPoint view = CurrentWorld().GetLocalPositionByMps(kHere.x, kHere.y);
    // 30 is 18 from the money, 28 from the gear and 29 from the chest, all within 40, and the
    // nearest wins. 60 is 48 from the money, which is too far, and a point below the foot line (y
    // + 1) touches nothing.
    EXPECT_EQ(ObjSet.SearchObjAt(view.x + 30, view.y - 5, 40), further);
    EXPECT_EQ(ObjSet.SearchObjAt(view.x + 30, view.y - 38, 40), chest) << "only the chest is that tall";
    EXPECT_EQ(ObjSet.SearchObjAt(view.x + 60, view.y - 5, 40), 0);
    EXPECT_EQ(ObjSet.SearchObjAt(view.x, view.y + 1, 40), 0);
}

TEST_F(GroundObjects, TakeTheirNameAndColourFromTheServer) {
    EXPECT_EQ(Object[Add(sample::kObjMoney)].m_strName, "Tiền"_tcvn);
    const KObj& gear = Object[Add(sample::kObjGearDrop, {}, {.quality = 1, .name = std::string(500, 'x')})];
    EXPECT_EQ(gear.m_strName.size(), 79u);
    // The fields run from the low byte up: 0xFFAA6E is 255, 170, 110, and the 110 comes first
    // here.
    EXPECT_EQ(gear.m_NameColor, (KRColor{110, 170, 255}));
    EXPECT_EQ(ObjSet.GetNameColor(1), 0xFFAA6Eu);
    EXPECT_EQ(ObjSet.GetNameColor(15), 0xFFFFFFu);
    EXPECT_EQ(ObjSet.GetNameColor(20), ObjSet.GetNameColor(0));
}

}  // namespace
