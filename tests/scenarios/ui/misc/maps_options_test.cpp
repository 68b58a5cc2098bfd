// The area map, the world map, the options window and the offline entrustment, by touch against the sandbox.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "base/ini_file.h"
#include "core/autoplay/auto_robot_mgr.h"
#include "core/core_shell.h"
#include "core/npc/npc.h"
#include "core/options.h"
#include "core/player/player.h"
#include "core/player/team.h"
#include "engine/audio.h"
#include "engine/shapes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/menu.h"
#include "game/game_world.h"
#include "game/hud/mini_map_panel.h"
#include "game/paint/map_view.h"
#include "game/window_stack.h"
#include "net/protocol/world_messages.h"
#include "sample/map_ids.h"
#include "sample/npc_ids.h"
#include "sample/skill_ids.h"
#include "sandbox/game/server_command.h"
#include "scene/geometry.h"
#include "scene/render_bridge.h"
#include "scene/scene_place_map.h"
#include "support/home.h"
#include "support/scenario.h"
#include "ui/login/server_list_scene.h"
#include "ui/misc/area_map.h"
#include "ui/misc/options.h"
#include "ui/misc/sys_message.h"
#include "ui/misc/world_map.h"

namespace {

using sample::kTownMap;
using sample::kWildMap;
using testing::IsEmpty;

// The coordinates that players type and read: 256 map units across and 512 down, rounded.
POINT Listed(MapPoint point) { return {(point.x + 128) / 256, (point.y + 256) / 512}; }
MapPoint FromListed(POINT listed) { return {listed.x * 256, listed.y * 512}; }

std::string NpcName(sample::NpcId npc) { return std::string(sample::kNpcs[npc].name); }

class MapsAndOptions : public support::Scenario {
protected:
    static support::Target Named(std::string_view name) {
        return {"the node named " + std::string(name),
                [name](const engine::Node& node) { return node.Name() == name; }};
    }

    void OpenAreaMap() {
        Tap({"the minimap", [](const engine::Node& node) {
                 return dynamic_cast<const engine::MenuItem*>(&node) && node.FindAncestor<MiniMapPanel>();
             }});
        WaitFor(OfType<KuiMaxMap>());
    }

    static support::Target MapPicture() {
        return {"the area map's picture", [](const engine::Node& node) {
                    return node.Tag() == 2 && dynamic_cast<const engine::ClipNode*>(node.Parent()) &&
                           node.FindAncestor<KuiMaxMap>();
                }};
    }

    // Where a point of the town lies on the shown picture, whose pixels cover 16 map units across and 32 down from
    // the top-left corner of the town's regions.
    Vec2 PictureSpot(MapPoint point) {
        const engine::Node& picture = Find(MapPicture());
        const engine::Rect shown = picture.WorldBounds();
        const float across = static_cast<float>(point.x - kTownMap.left * kRegionWidth) / 16 / picture.Width();
        const float down = static_cast<float>(point.y - kTownMap.top * kRegionHeight) / 32 / picture.Height();
        return {shown.x + across * shown.width, shown.y + shown.height * (1 - down)};
    }

    static std::vector<KRPosition2> Route() {
        std::vector<KRPosition2> route;
        AutoRobotMgr::Singleton().GetWalkingPos(route);
        return route;
    }

    void WalkEndsNear(MapPoint destination, int within) {
        WaitUntil([] { return !Route().empty(); });
        const KRPosition2 end = Route().back();
        EXPECT_LT(Distance({end.nX, end.nY}, destination), within);
        WaitUntil([] { return Route().empty(); }, 60'000);
        EXPECT_LT(Distance(LocalPlayer().Body().GetMpsPos(), destination), within);
        Advance(600);  // the route manager takes no new route within half a second of the last
    }

    void OpenOptions() {
        Tap(Pic("ui/game_play/control/cai-dat.png"));
        WaitFor(OfType<KuiOptions>());
    }

    // Drags a slider's knob past one end of its track.
    void SlideTo(std::string_view ball, bool full) {
        const engine::Rect track = Find(Pic(ball)).WorldBounds();
        const Vec2 middle{track.x + track.width / 2, track.y + track.height / 2};
        Drag(middle, {full ? track.x + track.width + 40 : track.x - 40, middle.y});
    }

    static support::Target BoxOf(int option) {
        return {"the check box of option " + std::to_string(option), [option](const engine::Node& node) {
                    return dynamic_cast<const engine::CheckBox*>(&node) && node.Tag() == option &&
                           node.FindAncestor<KuiOptions>();
                }};
    }

    int StoredOption(int option) {
        KIniFile file;
        const auto text = Home().Read("UserData/UiCommon.ini");
        if (!text || !file.Parse(*text)) return -1;
        return file.GetInteger("Options", std::to_string(option), -1);
    }
};

TEST_F(MapsAndOptions, TheAreaMapWalksToATappedPointToTypedCoordinatesAndToAnNpc) {
    EnterGame();
    OpenAreaMap();
    EXPECT_EQ(Find<KuiMaxMap>().ShownMapId(), kTownMap.id);
    EXPECT_TRUE(Shows(support::Target(NpcName(sample::kNpcHealer)).In(Find<KuiMaxMap>())));
    RunFrames(2);
    Screenshot("area-map");

    // A drag is no tap: nothing is walked.
    const Vec2 spot = PictureSpot(sample::town::kPlayerSpots[0]);
    Drag(spot, spot + Vec2{-60, 0});
    RunFrames(2);
    EXPECT_THAT(Route(), IsEmpty());

    TapAt(PictureSpot(sample::town::kPlayerSpots[0]));
    EXPECT_THAT(AnalyticsEvents(), testing::Contains(testing::HasSubstr("path_finder__max_map_touch_map")));
    // The route is drawn while it is walked, with a flag at its end; once there, it is gone.
    const support::Target routeEnd = Spr("\\spr\\ui4\\小地图\\小旗子.spr"_gbk).In(Find<KuiMaxMap>());
    WaitFor(routeEnd);
    WalkEndsNear(sample::town::kPlayerSpots[0], 64);
    EXPECT_FALSE(Shows(routeEnd));

    const POINT typed = Listed(sample::town::kPlayerSpots[3]);
    Fill(Named("x"), std::to_string(typed.x));
    Fill(Named("y"), std::to_string(typed.y));
    Tap(Pic("ui/map/button-search-pos-normal.png"));
    WalkEndsNear(FromListed(typed), 64);

    // An NPC's row walks to the NPC's listed place and closes the map.
    Tap(support::Target(NpcName(sample::kNpcGateKeeper)).In(Find<KuiMaxMap>()));
    EXPECT_FALSE(Shows<KuiMaxMap>());
    WalkEndsNear(FromListed(Listed(sample::town::kGuardSpot)), 64);
}

TEST_F(MapsAndOptions, TheServersFlagsComeAndGoWhileTheMapIsOpen) {
    EnterGame();
    OpenAreaMap();
    const support::Target flag = support::Target("Chợ phiên").In(Find<KuiMaxMap>());
    sandbox::SendCommand(Session(), "//SETFLAGMAP//", "7,1,340,1150,Chợ phiên");
    WaitFor(flag);
    // A flag that the server takes away leaves no marker behind.
    sandbox::SendCommand(Session(), "//SETFLAGMAP//", "-2");
    WaitUntilGone(flag);
}

// The route being walked and the server's flags belong to the current map: another map's picture shows neither.
TEST_F(MapsAndOptions, TheTownsRouteAndFlagsStayOffAnotherMapsPicture) {
    EnterGame();
    OpenAreaMap();
    auto& map = Find<KuiMaxMap>();
    const support::Target flag = support::Target("Chợ phiên").In(map);
    sandbox::SendCommand(Session(), "//SETFLAGMAP//", "7,1,340,1150,Chợ phiên");
    WaitFor(flag);
    TapAt(PictureSpot(sample::town::kMerchantSpot));
    const support::Target routeEnd = Spr("\\spr\\ui4\\小地图\\小旗子.spr"_gbk).In(map);
    WaitFor(routeEnd);
    // The route's markers are tagged from 2000 on, and its end's flag 2999.
    const support::Target routeDots = support::Target("a dot of the route", [](const engine::Node& node) {
                                          return node.Tag() >= 2000 && node.Tag() < 2999;
                                      }).In(map);
    ASSERT_GT(Count(routeDots), 0);
    Screenshot("area-map-route");

    Tap("Bản đồ");
    Tap(std::string(kWildMap.name));
    ASSERT_EQ(map.ShownMapId(), kWildMap.id);
    ASSERT_FALSE(Route().empty()) << "the walk goes on";
    EXPECT_EQ(Count(routeDots), 0);
    EXPECT_FALSE(Shows(routeEnd));
    EXPECT_FALSE(Shows(flag));
    Screenshot("area-map-other");

    // The town's picture shows its flags again.
    Tap(std::string(kTownMap.name));
    EXPECT_EQ(map.ShownMapId(), kTownMap.id);
    WaitFor(flag);
}

// Nothing in the sandbox forms a team, so the team's record is filled here.
TEST_F(MapsAndOptions, TeamMatesWithAPlaceAreMarkedButNotThePlayer) {
    EnterGame();
    KTeam& team = g_Team[0];
    team.m_nCaptain = 7;
    const MapPoint mate = sample::town::kPlayerSpots[1];
    team.m_Lines[0] = {.name = utf2tcvn("Đội Trưởng"), .mapX = mate.x, .mapY = mate.y};
    team.m_Lines[1] = {.name = LocalPlayer().Body().m_strName, .mapX = mate.x, .mapY = mate.y};
    team.m_Lines[2] = {.name = utf2tcvn("Vắng Mặt")};
    OpenAreaMap();
    RunFrames(2);
    const auto& map = Find<KuiMaxMap>();
    EXPECT_TRUE(Shows(support::Target("Đội Trưởng").In(map)));
    EXPECT_FALSE(Shows(support::Target(std::string(support::PlayOptions{}.name)).In(map)));
    EXPECT_FALSE(Shows(support::Target("Vắng Mặt").In(map)));

    team.Release();
    RunFrames(2);
    EXPECT_FALSE(Shows(support::Target("Đội Trưởng").In(map)));
}

TEST_F(MapsAndOptions, AMapWithoutItsPictureCanStillBeClosed) {
    EnterGame();
    maxMapPicPath = "\\maps\\nowhere24.jpg";
    g_pGameWorld->Windows().Open<KuiMaxMap>(WindowTag::MaxMap, *g_pCoreShell);
    RunFrames(2);
    EXPECT_FALSE(Shows(Pic("ui/map/map-box.png")));
    Tap(Pic("ui/common/btn_close.png"));
    EXPECT_FALSE(Shows<KuiMaxMap>());
}

TEST_F(MapsAndOptions, TheWorldMapShowsAnotherMapOnWhichNothingIsWalked) {
    EnterGame();
    OpenAreaMap();
    Tap("Thế giới");
    WaitFor(OfType<KuiWorldMap>());
    Screenshot("world-map");

    // The wild lies south-east of the town (948, 524), as the guard says: its spot is at (1075, 375) of the picture.
    const engine::Rect world = Find(Pic("ui/map/worldmap.png")).WorldBounds();
    TapAt({world.x + 1075, world.y + 375});
    EXPECT_FALSE(Shows<KuiWorldMap>());
    auto& map = Find<KuiMaxMap>();
    EXPECT_EQ(map.ShownMapId(), kWildMap.id);
    EXPECT_TRUE(Shows(support::Target(NpcName(sample::kNpcWolf)).In(map)));
    EXPECT_FALSE(Shows(support::Target(NpcName(sample::kNpcHealer)).In(map)));

    // Nothing on another map is walked to.
    Tap(support::Target(NpcName(sample::kNpcWolf)).In(map));
    Fill(Named("x"), "12");
    Fill(Named("y"), "34");
    Tap(Pic("ui/map/button-search-pos-normal.png"));
    TapAt(Find(MapPicture()).WorldBounds().Center());
    RunFrames(4);
    EXPECT_THAT(Route(), IsEmpty());

    // The map list brings the town back, and with it the walks.
    Tap("Bản đồ");
    Tap(std::string(kTownMap.name));
    EXPECT_EQ(map.ShownMapId(), kTownMap.id);
    Tap("NPC");
    EXPECT_TRUE(Shows(support::Target(NpcName(sample::kNpcHealer)).In(map)));

    // A search keeps the rows that hold its text, until its button, now a cross, clears it.
    Fill("Nhập tên NPC cần tìm", "Thầy");
    EXPECT_TRUE(Shows(support::Target(NpcName(sample::kNpcHealer)).In(map)));
    EXPECT_FALSE(Shows(support::Target(NpcName(sample::kNpcSmith)).In(map)));
    Tap(Pic("ui/map/button-x-normal.png"));
    EXPECT_TRUE(Shows(support::Target(NpcName(sample::kNpcSmith)).In(map)));
    EXPECT_TRUE(Shows(Pic("ui/map/button-search-normal.png")));

    // The world map's close button closes it alone; the area map's closes the area map.
    Tap("Thế giới");
    Tap(Pic("ui/common/talk-close-normal.png").In(Find<KuiWorldMap>()));
    EXPECT_FALSE(Shows<KuiWorldMap>());
    EXPECT_TRUE(Shows<KuiMaxMap>());
    Tap(Pic("ui/common/btn_close.png"));
    EXPECT_FALSE(Shows<KuiMaxMap>());
}

constexpr int kPictureOptions[] = {OPTION_HIDE_PLAYERS,   OPTION_HIDE_TITLES, OPTION_HIDE_SKILLS,
                                   OPTION_HIDE_SCENERY,   OPTION_HIDE_NPCS,   OPTION_UNIFORM_SKILLS,
                                   OPTION_UNIFORM_PLAYERS};

TEST_F(MapsAndOptions, EachOptionTakesEffectAndSurvivesARestart) {
    EnterGame();
    OpenOptions();
    Tap("Tùy chọn");
    EXPECT_FALSE(Shows("Danh Mục Hệ Thống"));
    Screenshot("options");

    SlideTo("ui/setting/nen-btn.png", false);
    EXPECT_EQ(GetCoreOption(OPTION_MUSIC_VOLUME), 0);
    EXPECT_EQ(engine::Audio::Instance().MusicVolume(), 0);
    SlideTo("ui/setting/nhac-btn.png", false);
    EXPECT_EQ(GetCoreOption(OPTION_EFFECTS_VOLUME), 0);
    EXPECT_EQ(engine::Audio::Instance().EffectsVolume(), 0);
    SlideTo("ui/setting/nguoichoi-btn.png", true);
    EXPECT_EQ(GetCoreOption(OPTION_PLAYERS_SHOWN), 100);
    SlideTo("ui/setting/thu-phong-btn.png", true);
    EXPECT_EQ(GetCoreOption(OPTION_MAP_ZOOM), 100);
    EXPECT_FLOAT_EQ(g_nMapScale, 2.5f);
    SlideTo("ui/setting/thu-phong-btn.png", false);
    EXPECT_FLOAT_EQ(g_nMapScale, 0.8f);

    // Each box flips its option; the boxes of the tab that is not shown take no touches.
    EXPECT_TRUE(Shows("Hiển thị tầm đánh"));
    Tap(BoxOf(OPTION_SHOW_ATTACK_RANGE));
    EXPECT_EQ(GetCoreOption(OPTION_SHOW_ATTACK_RANGE), 1);
    Tap(BoxOf(OPTION_ANIMATED_SCENERY));
    EXPECT_EQ(GetCoreOption(OPTION_ANIMATED_SCENERY), 1);
    Tap(BoxOf(OPTION_COMPARE_EQUIPMENT));
    EXPECT_EQ(GetCoreOption(OPTION_COMPARE_EQUIPMENT), 0);
    Tap("Hình ảnh");
    EXPECT_FALSE(Shows("Hiển thị tầm đánh"));
    EXPECT_TRUE(Shows("Tất cả người chơi bị ẩn"));
    for (const int option : kPictureOptions) {
        Tap(BoxOf(option));
        EXPECT_EQ(GetCoreOption(option), 1) << option;
    }
    Tap(BoxOf(OPTION_HIDE_NPCS));
    EXPECT_EQ(GetCoreOption(OPTION_HIDE_NPCS), 0);
    EXPECT_EQ(StoredOption(OPTION_HIDE_NPCS), 0);
    EXPECT_EQ(StoredOption(OPTION_HIDE_PLAYERS), 1);
    EXPECT_EQ(StoredOption(OPTION_MAP_ZOOM), 0);

    // The two buttons below: a notice, and a question before the skill pad is cleared.
    Tap("Xóa tài khoản");
    EXPECT_TRUE(Shows(TextWith("Tính năng đang phát triển!").In(Find<KuiSysMessage>())));
    Tap(Pic("ui/common/btn_close.png"));
    EXPECT_FALSE(Shows<KuiOptions>());

    Restart();
    EnterGame();
    EXPECT_EQ(GetCoreOption(OPTION_MUSIC_VOLUME), 0);
    EXPECT_EQ(engine::Audio::Instance().MusicVolume(), 0);
    EXPECT_EQ(engine::Audio::Instance().EffectsVolume(), 0);
    EXPECT_EQ(GetCoreOption(OPTION_PLAYERS_SHOWN), 100);
    EXPECT_FLOAT_EQ(g_nMapScale, 0.8f);
    EXPECT_EQ(GetCoreOption(OPTION_SHOW_ATTACK_RANGE), 1);
    EXPECT_EQ(GetCoreOption(OPTION_ANIMATED_SCENERY), 1);
    EXPECT_EQ(GetCoreOption(OPTION_COMPARE_EQUIPMENT), 0);
    for (const int option : kPictureOptions)
        EXPECT_EQ(GetCoreOption(option), option == OPTION_HIDE_NPCS ? 0 : 1) << option;
    // The window starts from what was kept.
    OpenOptions();
    Tap("Tùy chọn");
    Tap("Hình ảnh");
    EXPECT_TRUE(dynamic_cast<engine::CheckBox&>(Find(BoxOf(OPTION_HIDE_PLAYERS))).IsChecked());
    Tap(BoxOf(OPTION_HIDE_PLAYERS));
    EXPECT_EQ(GetCoreOption(OPTION_HIDE_PLAYERS), 0);
}

TEST_F(MapsAndOptions, TheDefaultsButtonClearsTheSkillPadOnceItIsConfirmed) {
    constexpr int kSecondSlotValue = 2101;  // the task value of the pad's second slot
    EnterGame({.prepare = [](sandbox::Character& hero) {
        hero.skills.push_back({.skillId = sample::kSkillFlurry, .level = 1});
        hero.taskValues[kSecondSlotValue] = sample::kSkillFlurry * 10;
    }});
    OpenOptions();
    Tap("Tùy chọn");
    Tap("Mặc định");
    EXPECT_TRUE(Shows("Bạn chắc chắn muốn xóa bỏ thiết lập các kỹ năng hiện tại?"));
    Tap("Hủy bỏ");
    EXPECT_FALSE(Shows("Xóa thiết lập kỹ năng"));
    RunFrames(2);
    EXPECT_EQ(Hero().taskValues[kSecondSlotValue], sample::kSkillFlurry * 10);

    Tap("Mặc định");
    Tap("Đồng ý");
    EXPECT_FALSE(Shows("Xóa thiết lập kỹ năng"));
    EXPECT_TRUE(Shows<KuiOptions>());
    WaitUntil([&] { return Hero().taskValues[kSecondSlotValue] == 0; });
}

TEST_F(MapsAndOptions, TheEntrustmentSendsTheChosenGainsAndClosesTheWindow) {
    EnterGame();
    OpenOptions();
    Tap("Uỷ thác rời mạng");
    EXPECT_TRUE(Shows("Xin lựa chọn phương thức"));
    // Each gain's name can be read beside its box.
    for (const auto& [name, box] :
         {std::pair("Kinh nghiệm", "mandate-0"), std::pair("Khoáng", "mandate-1"), std::pair("Kỹ năng", "mandate-2")}) {
        const engine::Rect text = Find(name).WorldBounds();
        EXPECT_LE(text.x + text.width, Find(Named(box)).WorldBounds().x) << name;
    }
    Screenshot("entrustment");

    // Experience and skill, ticked and confirmed: the options close.
    const auto entrustTwoGains = [this] {
        Tap("Uỷ thác rời mạng");
        Tap(Named("mandate-0"));
        Tap(Named("mandate-2"));
        Tap("Xác định");
        EXPECT_FALSE(Shows<KuiOptions>());
        RunFrames(2);
    };

    // Cancelled, the page goes and the catalog stays.
    Tap("Huỷ");
    EXPECT_FALSE(Shows("Xin lựa chọn phương thức"));
    EXPECT_TRUE(Shows("Danh Mục Hệ Thống"));

    Server().ForgetReceived();
    entrustTwoGains();
    const auto notices = Received<NotifyPacket>();
    ASSERT_EQ(notices.size(), 1u);
    const int id = notices[0].id;  // copied out of the packed record
    const int32_t value = notices[0].value;
    EXPECT_EQ(id, NOTIFY_MANDATE);
    EXPECT_EQ(value, 101'000'000);

    // The ticks are remembered; with none left, nothing is sent.
    Server().ForgetReceived();
    OpenOptions();
    entrustTwoGains();
    EXPECT_THAT(Received<NotifyPacket>(), IsEmpty());
}

TEST_F(MapsAndOptions, BackAndQuitLeaveTheGame) {
    for (const char* button : {"Trở lại", "Thoát"}) {
        EnterGame();
        OpenOptions();
        Tap(button);
        WaitFor(OfType<KuiSelServer>());
        EXPECT_FALSE(g_pGameWorld);
    }
}

}  // namespace
