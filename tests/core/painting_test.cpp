/*
 * Checks what ground objects and characters hand to the renderer as time passes. Screen mirrors
 * the render containers as sets of indices and keeps the last object drawn. After lets steps go
 * by, draws one object and returns that record, so an empty result means that Draw sent nothing.
 */
#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/scene_objects.h"
#include "core/world/object_set.h"
#include "sample/ground_objects.h"
#include "sample/npc_ids.h"
#include "support/core_fixture.h"
#include "support/null_render_bridge.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Screen : support::NullRenderBridge {
    struct Painted {
        std::string file;
        int frame;
        GameText name;
    };

    void MoveObject(ContainerKind kind, int index, int, bool remove, int, int, int) override {
        if (remove) {
            containers[kind].erase(index);
        } else {
            containers[kind].insert(index);
        }
    }
    void DrawPrimitives_NpcOther(int, int, bool remove) override { overlayShown = !remove; }
    void DrawPrimitives_Obj(int, const KRUImage& record, KRColor, std::string_view name) override {
        object = {record.szImage.Path(), record.nFrame, GameText(name)};
    }

    std::map<ContainerKind, std::set<int>> containers;
    bool overlayShown = false;
    std::optional<Painted> object;
};

class Painting : public support::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        EnterWorld();
    }

    static KObj& Add(sample::ObjectId dataId, const KObjItemInfo& info = {}) {
        return Object.at(ObjSet.ClientAdd(1000, dataId, 0, 0, 0, kHere.x, kHere.y, info));
    }

    std::optional<Screen::Painted> After(int steps, const KObj& object) {
        Step(steps);
        // Cleared after the steps and before Draw, so the result belongs to this drawing alone.
        screen.object.reset();
        object.Draw();
        return screen.object;
    }

    static constexpr MapPoint kHere = sample::town::kSpawn;
    Screen screen;
};

TEST_F(Painting, AChestOpensAndClosesFrameByFrameHoweverLongItHasStood) {
    KObj& chest = Add(sample::kObjChest);
    EXPECT_EQ(After(50, chest).value().frame, 0);
    chest.SetState(OBJ_STATE_OPEN);
    // Frames count from the change of state, not from creation: 3 steps after opening show frame
    // 3, and the last frame, 7, is held. Closing runs backwards, 7 - 2 = 5.
    EXPECT_EQ(After(3, chest).value().frame, 3);
    EXPECT_EQ(After(50, chest).value().frame, 7);
    chest.SetState(OBJ_STATE_CLOSED);
    EXPECT_EQ(After(2, chest).value().frame, 5);
    EXPECT_EQ(After(50, chest).value().name, "");
}

TEST_F(Painting, AnItemIsTossedAndThenShimmersNowAndThen) {
    KObj& item = Add(sample::kObjGearDrop, {.dropping = true, .name = "Sword"});
    // The drop sprite plays while the item is in the air; by the eighth step the resting sprite
    // has taken over at frame 0.
    EXPECT_THAT(After(4, item).value(), testing::FieldsAre("\\spr\\obj\\gear_drop.spr", 4, "Sword"));
    EXPECT_THAT(After(4, item).value(), testing::FieldsAre("\\spr\\obj\\gear.spr", 0, "Sword"));

    int shimmering = 0;
    for (int step = 0; step < 900; ++step) shimmering += After(1, item).value().frame > 0;
    // The bounds are wide: the item has to shimmer in some of the 900 steps and rest in the larger
    // part.
    EXPECT_THAT(shimmering, testing::AllOf(testing::Gt(40), testing::Lt(300)));

    const int index = item.m_nIndex;
    EXPECT_TRUE(screen.containers[ContainerKind::GroundObject].contains(index));
    item.Remove();
    EXPECT_FALSE(screen.containers[ContainerKind::GroundObject].contains(index));
}

TEST_F(Painting, AUsedPropIsNotDrawn) {
    KObj& herb = Add(sample::kObjHerb);
    EXPECT_EQ(After(1, herb).value().name, "Cỏ thuốc"_tcvn);
    herb.SetState(OBJ_STATE_OPEN);
    EXPECT_FALSE(After(1, herb));
}

TEST_F(Painting, ACharacterJustOutOfSightIsHidden) {
    const int wolf = Spawn({.settingIndex = sample::kNpcWolf});
    const auto [x, y] = g_ScenePlace.GetFocus();

    // 800 in x and 880 in y still count as near. One more in x takes the character out of its
    // container, and its overlay with it.
    CoreDrawGameObj(SceneObjectKind::Character, wolf, x + 800, y - 880, 0);
    EXPECT_THAT(screen.containers[ContainerKind::Character], ElementsAre(wolf));
    EXPECT_TRUE(screen.overlayShown);

    CoreDrawGameObj(SceneObjectKind::Character, wolf, x + 801, y, 0);
    EXPECT_THAT(screen.containers[ContainerKind::Character], IsEmpty());
    EXPECT_FALSE(screen.overlayShown);
}

}  // namespace
