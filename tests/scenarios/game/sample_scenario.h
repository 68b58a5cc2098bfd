// The steps of a player in the sample world that several scenarios take: finding and tapping its people, monsters,
// links and things on the ground, walking by the area map, and hunting.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/autoplay/auto_robot_mgr.h"
#include "core/core.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "engine/shapes.h"
#include "engine/widgets/menu.h"
#include "game/game_world.h"
#include "game/hud/mini_map_panel.h"
#include "game/paint/map_view.h"
#include "sample/item_ids.h"
#include "sample/map_ids.h"
#include "sample/npc_ids.h"
#include "sample/quest_ids.h"
#include "sandbox/game/combat.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"
#include "support/scenario.h"
#include "ui/misc/area_map.h"
#include "ui/misc/give_task_dialog.h"
#include "ui/misc/npc_talk.h"
#include "ui/social/link_element.h"

namespace scenarios {

// Milliseconds of game time for a walk across a map.
inline constexpr int kWalkPatience = 60'000;

// What is left of the walk that the player is making.
inline std::vector<KRPosition2> Route() {
    std::vector<KRPosition2> route;
    AutoRobotMgr::Singleton().GetWalkingPos(route);
    return route;
}

inline std::string NpcName(sample::NpcId npc) { return std::string(sample::kNpcs[npc].name); }

class SampleWorld : public support::Scenario {
protected:
    static support::Target Named(const std::string& name) {
        return {"the node named " + name, [name](const engine::Node& node) { return node.Name() == name; }};
    }
    // The touch square of an item's cell, in the bag or a shop.
    static support::Target Cell(uint32_t id) { return Named("item_" + std::to_string(id) + "_color"); }
    // The label of a link that walks to a place.
    static support::Target PlaceLink(const std::string& name) {
        return {"the link " + name, [name](const engine::Node& node) {
                    const auto* link = dynamic_cast<const LinkElementNode*>(node.Parent());
                    return link && link->Tag() == static_cast<int>(LinkKind::Position) && node.ShownText() == name;
                }};
    }
    // A name that the map shows: over a figure, or over a thing on the ground.
    static support::Target OnMap(std::string_view name) { return support::Target(name).In(g_pGameWorld->Map()); }

    // The map's own picture of someone: the name floats over the figure.
    void TapFigure(std::string_view name) {
        const support::Target label = OnMap(name);
        WaitFor(label);
        TapAt(CenterOf(label) - engine::Vec2(0, 60 * g_nMapScale));
    }
    // Walks up to a townsperson by a tap on the figure, and talks.
    void TalkTo(sample::NpcId npc) {
        TapFigure(NpcName(npc));
        WaitFor(OfType<KuiNpcTalk>(), kWalkPatience);
    }

    int QuestStage() {
        const auto& values = Hero().taskValues;
        return values.contains(sample::kQuestTask) ? values.at(sample::kQuestTask) : sample::kQuestNotTaken;
    }

    // Hands the elder the pelts in a talk with him, and sees the quest done and its money paid.
    void HandInThePelts() {
        const int before = Hero().bagMoney;
        TalkTo(sample::kNpcElder);
        Tap("Trả nhiệm vụ");
        WaitFor(OfType<KuiGiveTaskDialog>());
        Tap("Giao Da Sói");
        WaitUntil([&] { return QuestStage() == sample::kQuestDone; });
        WaitFor(TextWith("Hoàn thành nhiệm vụ"));
        EXPECT_EQ(Hero().bagMoney, before + sample::kQuestReward);
    }

    void WaitUntilOnMap(int mapId) {
        WaitUntil([&] { return Hero().body.mapId == mapId && Session().inWorld; }, kWalkPatience);
        WaitUntilMapLoaded();
    }
    // Once a link or a list has set the player walking: until the player stands there.
    void WaitForWalk() {
        WaitUntil([] { return !Route().empty(); });
        WaitUntil([] { return Route().empty(); }, kWalkPatience);
        WaitUntil([] { return LocalPlayer().Body().GetDoing() == DO_STAND; });
    }

    void OpenAreaMap() {
        Tap({"the minimap", [](const engine::Node& node) {
                 return dynamic_cast<const engine::MenuItem*>(&node) && node.FindAncestor<MiniMapPanel>();
             }});
        WaitFor(OfType<KuiMaxMap>());
    }
    // A tap on the area map's picture at a point of the map, and the walk there; the screenshot, if named, shows the
    // area map open.
    void WalkOnAreaMap(const sample::MapInfo& map, MapPoint point, std::string_view screenshot = {}) {
        OpenAreaMap();
        if (!screenshot.empty()) Screenshot(screenshot);
        // Its pixels cover 16 map units across and 32 down from the top-left corner of the map's regions.
        const engine::Node& picture =
            Find(support::Target{"the area map's picture", [](const engine::Node& node) {
                                     return node.Tag() == 2 && dynamic_cast<const engine::ClipNode*>(node.Parent()) &&
                                            node.FindAncestor<KuiMaxMap>();
                                 }});
        const engine::Rect shown = picture.WorldBounds();
        const float across = static_cast<float>(point.x - map.left * kRegionWidth) / 16 / picture.Width();
        const float down = static_cast<float>(point.y - map.top * kRegionHeight) / 32 / picture.Height();
        TapAt({shown.x + across * shown.width, shown.y + shown.height * (1 - down)});
        WaitUntil([] { return !Route().empty(); });
        Tap(Pic("ui/common/btn_close.png").In(Find<KuiMaxMap>()));
    }

    int LivingMonsters(sample::NpcId kind) {
        int living = 0;
        for (const sandbox::Actor* monster : Server().Get<sandbox::Combat>().Monsters()) {
            living += monster->settingIndex == kind && !monster->IsDead();
        }
        return living;
    }
    // Strikes a monster down by a tap on it, then picks up the pelt that it leaves by a tap on that; the screenshot,
    // if named, shows the pelt on the ground.
    void Hunt(sample::NpcId kind, std::string_view screenshot = {}) {
        const int living = LivingMonsters(kind);
        const int pelts = sandbox::CountItems(Hero(), sample::kWolfPelt);
        const support::Target figure = OnMap(NpcName(kind));
        WaitFor(figure, kWalkPatience);
        // The name floats over the figure, as high as the kind stands.
        TapAt(CenterOf(figure) - engine::Vec2(0, sample::kNpcs[kind].stature * 0.6f * g_nMapScale));
        WaitUntil([&] { return LivingMonsters(kind) < living || Hero().body.IsDead(); }, kWalkPatience);
        ASSERT_FALSE(Hero().body.IsDead());
        PickUpPelt(pelts, screenshot);
    }
    // The pelt that a monster has just left, seen on the ground and picked up by a tap on it.
    void PickUpPelt(int peltsBefore, std::string_view screenshot = {}) {
        const support::Target drop = OnMap(sample::ItemName(sample::kWolfPelt));
        WaitFor(drop);
        Advance(1000);  // the bundle falls to the ground first
        if (!screenshot.empty()) Screenshot(screenshot);
        // The name floats just over it.
        TapAt(CenterOf(drop) - engine::Vec2(0, 20 * g_nMapScale));
        WaitUntil([&] { return sandbox::CountItems(Hero(), sample::kWolfPelt) == peltsBefore + 1; }, kWalkPatience);
    }
};

}  // namespace scenarios
