// Automatic play against the sandbox: its settings window, the skill picker, a route and the fight.
#include <gmock/gmock.h>

#include "core/autoplay/auto_play_settings.h"
#include "core/autoplay/auto_robot_mgr.h"
#include "core/autoplay/player_ai.h"
#include "core/npc/npc.h"
#include "core/player/player.h"
#include "core/skill/skill_interface.h"
#include "core/skill/skill_manager.h"
#include "core/world/sub_world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "game/autoplay_windows.h"
#include "game/game_world.h"
#include "game/hud/control_bar.h"
#include "game/hud/hrocker.h"
#include "game/hud/hud.h"
#include "net/protocol/item_messages.h"
#include "net/protocol/npc_messages.h"
#include "net/protocol/object_messages.h"
#include "sample/ground_objects.h"
#include "sample/item_ids.h"
#include "sample/map_ids.h"
#include "sample/npc_ids.h"
#include "sample/skill_ids.h"
#include "sandbox/game/items.h"
#include "sandbox/item.h"
#include "support/scenario.h"
#include "ui/autoplay/auto_play.h"
#include "ui/autoplay/sort_skill.h"

namespace {

using testing::IsEmpty;

// Drives the play through its windows and buttons as a player would, then reads the outcome from
// the client's settings or from the packets the sandbox server received. Each test has to enter
// the game first, since the helpers work on the local player and the game's controls.
class AutoPlay : public support::Scenario {
protected:
    // Hands out the live settings by reference, so a read after a tap sees what the tap changed.
    // Fetch them anew after a restart instead of keeping the reference.
    static AutoPlaySettings& Settings() { return LocalPlayer().m_cAI.Settings(); }

    KuiAutoPlay& OpenSettings() {
        Tap(Pic("ui/game_play/control/cai-dat-auto.png"));
        return Find<KuiAutoPlay>();
    }
    // Looks only inside the settings window, so OpenSettings has to come first.
    engine::Node& Control(int tag) {
        engine::Node* control = Find<KuiAutoPlay>()._getWidgetByTag(tag);
        if (!control) ADD_FAILURE() << "no control " << tag;
        return *control;
    }
    void TapControl(int tag) { Tap(Control(tag)); }

    // An ASSERT that fails in here leaves only this helper, not the test that called it. A test
    // that cannot go on without the play has to assert the state again itself.
    void SwitchOn() {
        Tap(Pic("ui/game_play/control/auto.png"));
        ASSERT_TRUE(LocalPlayer().m_cAI.IsActiving());
        EXPECT_TRUE(Shows(Pic("ui/game_play/control/auto-click.png")));
    }
};

TEST_F(AutoPlay, SettingsAndPatrolPointsSurviveARestart) {
    EnterGame();
    OpenSettings();
    EXPECT_TRUE(Shows("Thiết lập tự động"));
    EXPECT_TRUE(Shows("Sinh lực(%)"));

    // Control 3 is the life percentage: the value typed here is expected in m_LifePotion.percent
    // after the restart.
    Fill(Control(3), "35");
    Tap("Khác");
    TapControl(autoplay_tag::kStayAtPoint);
    // The character stands still between these taps, so the stay point and the first patrol point
    // are the same spot. That is why one saved value serves to check both later.
    TapControl(autoplay_tag::kTakePoint);
    TapControl(autoplay_tag::kAddPatrolPoint);
    TapControl(autoplay_tag::kAutoStart);
    // A copy, not a reference, because it is compared with the settings loaded after the restart.
    const MapSpot here = Settings().m_nStayPoint;
    EXPECT_TRUE(here.IsSet());
    EXPECT_EQ(Find<KuiAutoPlay>().PatrolCount(), 1);
    Screenshot("autoplay-settings");

    Tap(Pic("ui/common/btn_close.png"));
    EXPECT_FALSE(Shows<KuiAutoPlay>());

    Restart();
    EnterGame();
    EXPECT_FALSE(Shows<KuiAutoPlay>());
    EXPECT_EQ(Settings().m_LifePotion.percent, 35);
    EXPECT_TRUE(Settings().m_bStayAtPoint);
    EXPECT_EQ(Settings().m_nStayPoint, here);
    EXPECT_EQ(Settings().m_nPatrolPoint[0], here);
    // The window was filled, hidden, when the game began, and the saved auto-start switched the play on.
    EXPECT_TRUE(LocalPlayer().m_cAI.IsActiving());
    EXPECT_TRUE(Shows(Pic("ui/game_play/control/auto-click.png")));
    OpenSettings();
    EXPECT_EQ(dynamic_cast<engine::EditBox&>(Control(3)).Text(), "35");
    Tap("Khác");
    EXPECT_EQ(Find<KuiAutoPlay>().PatrolCount(), 1);
    // Once a point is taken the button no longer shows its initial caption, so a different title
    // proves that the window itself was filled from the saved settings.
    EXPECT_NE(dynamic_cast<engine::Button&>(Control(autoplay_tag::kTakePoint)).Title().Text(), "Lấy tọa độ");
}

// The hero knows two attack skills and the second one is picked, so a slot that merely took the
// first skill would not pass.
TEST_F(AutoPlay, TheSkillPickerOffersTheAttackSkills) {
    EnterGame({.prepare = [](sandbox::Character& hero) {
        hero.skills.push_back({.skillId = sample::kSkillSlash, .level = 4});
        hero.skills.push_back({.skillId = sample::kSkillSpark, .level = 2});
    }});
    OpenSettings();
    Tap("Chiến đấu");
    TapControl(autoplay_tag::kFirstAttackSlot);
    ASSERT_TRUE(Shows<KuiSortSkill>());
    Screenshot("skill-picker");
    // The picker's entry is found by its icon, so the skills on offer need icons that differ for
    // the tap to hit the right one.
    Tap(Spr(g_SkillManager.GetSkill(sample::kSkillSpark, 1)->GetSkillIcon()));
    EXPECT_FALSE(Shows<KuiSortSkill>());
    EXPECT_EQ(Settings().m_nAttackSkill[0], sample::kSkillSpark);
}

// Puts a stack of count pieces in the bag's row 0 at the given column. Call it while preparing the
// hero, and give each item a column of its own.
sandbox::Item InBag(const sample::ItemKind& kind, int count, int column) {
    sandbox::Item item = sandbox::MakeItem(kind, count);
    sandbox::Register(item);
    item.at = {POS_BAG, column, 0};
    return item;
}

TEST_F(AutoPlay, ARouteLeadsThroughTheGapAndThePlayGoesOnAfterArrival) {
    EnterGame({.prepare = [](sandbox::Character& hero) { hero.items.push_back(InBag(sample::kLifePotion, 10, 0)); }});
    SwitchOn();
    // Repeated from SwitchOn, whose own assertion cannot stop this test.
    ASSERT_TRUE(LocalPlayer().m_cAI.IsActiving());

    // The route takes cells of 16 by 32 map points, and the division drops the remainder: x = 1000
    // becomes cell 62, which starts at 992. The target can thus lie up to 15 points off in x and
    // 31 in y, about 34 in all, which the tolerance of 64 below leaves room for.
    LocalPlayer().StartAutoPath(sample::town::kBeyondWall.x / 16, sample::town::kBeyondWall.y / 32, AUTO_PATH_MAP);
    WaitFor(TextWith("Đã đến nơi cần đến"), 60'000);
    EXPECT_LT(Distance(LocalPlayer().Body().GetMpsPos(), sample::town::kBeyondWall), 64);
    EXPECT_EQ(LocalPlayer().m_nAutoPathMode, AUTO_PATH_NONE);

    // Arrived, the play is no longer held back: hurt, the character drinks.
    Server().ForgetReceived();
    KNpc& body = LocalPlayer().Body();
    // Written straight into the client's own body, without a hit from the server. The packets were
    // cleared just before, so the use waited for next can only be an answer to this.
    body.m_nLife = body.m_Cur.lifeMax / 4;
    WaitUntil([&] { return !Received<UseItemPacket>().empty(); });
}

TEST_F(AutoPlay, KillsWithTheChosenSkillDrinksGivesWayToTheJoystickAndCollects) {
    EnterGame({.prepare = [](sandbox::Character& hero) {
        hero.body.mapId = sample::kWildMap.id;
        // Far from the clearings, whose monsters the play would hunt too.
        hero.body.at = sample::wild::kLookout;
        hero.skills.push_back({.skillId = sample::kSkillSpark, .level = 3});
        hero.items.push_back(InBag(sample::kLifePotion, 10, 0));
    }});
    sandbox::Actor& wolf = Server().Spawn({.settingIndex = sample::kNpcWolf,
                                           .camp = CAMP_MONSTER,
                                           .level = 3,
                                           .life = 600,
                                           .lifeMax = 600,
                                           .mapId = sample::kWildMap.id,
                                           .at = {sample::wild::kLookout.x + 200, sample::wild::kLookout.y}});
    // Kept by value because the wolf is gone from the server by the end of the test, where its id
    // is still needed to look it up.
    const uint32_t wolfId = wolf.id;
    RunFrames(5);
    OpenSettings();
    Tap("Chiến đấu");
    TapControl(autoplay_tag::kFirstAttackSlot);
    Tap(Spr(g_SkillManager.GetSkill(sample::kSkillSpark, 1)->GetSkillIcon()));
    Tap(Pic("ui/common/btn_close.png"));
    Server().ForgetReceived();
    SwitchOn();

    // A cast at an actor carries the actor's id in targetY, so the skill and the id both have to
    // match. The packets are read afresh on every call, which means that after ForgetReceived only
    // new casts count.
    const auto castsAtTheWolf = [&] {
        for (const SkillPacket& cast : Received<SkillPacket>()) {
            if (cast.skillId == sample::kSkillSpark && cast.targetY == static_cast<int32_t>(wolfId)) return true;
        }
        return false;
    };
    WaitUntil(castsAtTheWolf);

    KNpc& body = LocalPlayer().Body();
    body.m_nLife = body.m_Cur.lifeMax / 4;
    WaitUntil([&] { return !Received<UseItemPacket>().empty(); });

    // The joystick takes over; once the character stands again the play goes on.
    const engine::Node& knob = *g_pGameWorld->GetHud().JoyStick().FindByTag(HRocker::kBackTag);
    // The press needs screen coordinates, while the knob's centre is known in its own, hence the
    // conversion.
    const Vec2 center = knob.ToWorld(knob.GetSize().Center());
    Press(center);
    MoveTo({center.x - 80, center.y});
    // Gives the drag time to take effect before the packets are cleared, so that a cast sent
    // before the joystick took over is not counted against it.
    RunFrames(10);
    EXPECT_TRUE(LocalPlayer().m_cAI.m_bManualMove);
    Server().ForgetReceived();
    RunFrames(20);
    EXPECT_FALSE(castsAtTheWolf());
    Release();
    // Needs the wolf still alive, so its life has to outlast the casts before the joystick was
    // touched.
    WaitUntil(castsAtTheWolf);
    EXPECT_FALSE(LocalPlayer().m_cAI.m_bManualMove);

    // The wolf falls and leaves a pelt, which is picked up; a potion dropped beside it is not, as medicine never is.
    WaitUntil([&] { return CountItems(Hero(), sample::kWolfPelt) == 1; }, 60'000);
    EXPECT_EQ(Server().FindActor(wolfId), nullptr);
    // Read only now, since the character may have moved to fight and to fetch the pelt. The potion
    // has to lie close by, 40 points away, so that distance is no reason for leaving it.
    const MapPoint here = body.GetMpsPos();
    Send(ObjectAddMessage{.objectId = 901,
                          .dataIndex = sample::kObjPotionDrop,
                          .x = here.x + 40,
                          .y = here.y,
                          .itemId = 901,
                          .itemWidth = 1,
                          .itemHeight = 1,
                          .genre = GENRE_MEDICINE,
                          .flags = kObjectDropBit});
    // Fetching the pelt has already sent a pick-up, which would make the check for none fail.
    Server().ForgetReceived();
    // That something does not happen cannot be waited for, so the play simply gets a stretch of
    // time in which it could have reached for the potion.
    Advance(3000);
    EXPECT_THAT(Received<PickUpObjPacket>(), IsEmpty());
}
}  // namespace
