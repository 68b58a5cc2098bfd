/*
 * Places skills on the HUD's pad and checks their slots, their pages, their stored settings and
 * the casting by touch. Slot 0 is the main skill, slot 1 takes an aura, and other skills are added
 * from slot 2 on. The pad keeps three things in step: its own slots, the player's body and
 * right-hand skill, and the task values sent to the server, which hold the slots' settings. Tests
 * that look at packets empty the record first, since placing a skill may send some as well.
 */
#include <gmock/gmock.h>

#include "core/player/player.h"
#include "core/world/sub_world.h"
#include "engine/label.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/widget.h"
#include "game/hud/control_bar.h"
#include "game/hud/skill_pad.h"
#include "game/hud/skill_pad_menu.h"
#include "hud_fixture.h"
#include "net/protocol/npc_messages.h"
#include "net/protocol/player_messages.h"
#include "sample/skill_ids.h"
#include "scene/render_bridge.h"

namespace {

using namespace sample;
using engine::TouchPhase;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

// Where the pad parks the items of the page that is not shown.
constexpr Vec2 kOffPage{-1000, 1000};

class SkillPadTest : public support::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // Learned at level 1 before a test begins, since the pad greys a skill the body lacks and
        // drops it when lost skills are cleared.
        for (const int skill : kLearned) Body().m_SkillList.Add(skill, 1);
    }

    static SkillPad& Pad() { return TheHud().Skills(); }

    // Works for a filled slot only: ItemOf gives null for an empty one.
    static Vec2 PlaceOf(int slot) { return Pad().ItemOf(slot)->Position(); }
    // The pad hangs on the right edge of the view, so x is given as a negative distance from
    // there.
    static Vec2 PagePlace(float fromRight, float y) { return {engine::VisibleSize().width + fromRight, y}; }

    static const engine::Label* CooldownOf(int slot) {
        return Pad().ItemOf(slot)->FindByName<engine::Label>("nextcasttext");
    }

    // The task values that the client stored, as (id, value).
    std::vector<std::pair<int, int>> StoredValues() {
        // Reads whatever was recorded since the last TakeSent, in the order it was sent.
        std::vector<std::pair<int, int>> values;
        // Copied out first: the packed fields may not be bound to references.
        for (const SetTaskPacket& packet : Sent<SetTaskPacket>())
            values.push_back({int{packet.taskId}, int{packet.value}});
        return values;
    }

    // The order matters to the test of the full pad, which adds the first thirteen in turn, so the
    // aura has to stay behind them. Thunder is left out on purpose as the skill that is not
    // learned.
    static constexpr int kLearned[] = {kSkillSlash,     kSkillSpark,        kSkillTalisman, kSkillFlurry,
                                       kSkillCharge,    kSkillShadowStrike, kSkillLeap,     kSkillDash,
                                       kSkillQuake,     kSkillSwordWave,    kSkillFireball, kSkillFireWall,
                                       kSkillFrostRing, kSkillHeal,         kSkillSerenity};
};

TEST_F(SkillPadTest, AurasTakeSlotOneAndOthersTheFirstFreeSlot) {
    // Placing an aura also switches it on for the body, which is why the result has its own value.
    EXPECT_EQ(Pad().SetSubSkillInfo(PadRequest::Add, kSkillSerenity, SkillUseMode::NearestTarget),
              PadResult::AuraPlaced);
    EXPECT_EQ(Pad().GetSubIndexBySkillID(kSkillSerenity), 1);
    EXPECT_EQ(Body().m_nAuraSkillId, kSkillSerenity);
    EXPECT_EQ(Pad().SetSubSkillInfo(PadRequest::Add, kSkillFireball, SkillUseMode::AtPoint), PadResult::AttackPlaced);
    EXPECT_EQ(Pad().SetSubSkillInfo(PadRequest::Add, kSkillHeal, SkillUseMode::NearestTarget), PadResult::OtherPlaced);
    EXPECT_EQ(Pad().GetSubIndexBySkillID(kSkillFireball), 2);
    EXPECT_EQ(Pad().GetSubIndexBySkillID(kSkillHeal), 3);
    EXPECT_EQ(Pad().GetUseModeBySubIndex(2), SkillUseMode::AtPoint);

    // Once there, a skill stays where it is unless it is toggled off.
    EXPECT_EQ(Pad().SetSubSkillInfo(PadRequest::Add, kSkillFireball, SkillUseMode::Facing), PadResult::AlreadyThere);
    // Adding a skill that is already there does not change its mode: it was asked for Facing and
    // stays AtPoint.
    EXPECT_EQ(Pad().GetUseModeBySubIndex(2), SkillUseMode::AtPoint);
    // The result is AlreadyThere even though the toggle takes the skill off, so a caller can't
    // tell the two cases apart by the result.
    EXPECT_EQ(Pad().SetSubSkillInfo(PadRequest::Toggle, kSkillFireball, SkillUseMode::Facing), PadResult::AlreadyThere);
    EXPECT_EQ(Pad().GetSkillIDBySubIndex(2), 0);
    EXPECT_EQ(Pad().ItemOf(2), nullptr);
    // Taking the aura off the pad must switch it off on the body too.
    EXPECT_EQ(Pad().SetSubSkillInfo(PadRequest::Toggle, kSkillSerenity, SkillUseMode::NearestTarget),
              PadResult::AlreadyThere);
    EXPECT_EQ(Body().m_nAuraSkillId, 0);

    // The main slot is not searched.
    EXPECT_EQ(Pad().SetSubSkillInfo(PadRequest::Main, kSkillSlash, SkillUseMode::NearestTarget),
              PadResult::AttackPlaced);
    // The skill does lie in slot 0, but the search by id answers -1 for it.
    EXPECT_EQ(Pad().GetSubIndexBySkillID(kSkillSlash), -1);
    EXPECT_EQ(LocalPlayer().m_nRightSkillID, kSkillSlash);

    // Valid ids run from 1 to kMaxSkillId - 1, and these are the values just outside and one
    // further below.
    for (const int id : {0, -1, kMaxSkillId}) {
        EXPECT_EQ(Pad().SetSubSkillInfo(PadRequest::Add, id, SkillUseMode::NearestTarget), PadResult::Refused);
    }
    // A slot outside the pad reads as 0, the same as an empty one.
    for (const int slot : {-1, kSkillSlotCount}) EXPECT_EQ(Pad().GetSkillIDBySubIndex(slot), 0);
}

TEST_F(SkillPadTest, AFullPadRefusesAnotherSkill) {
    // Slots 2 to 13 take twelve skills.
    for (int i = 0; i < 12; ++i) {
        EXPECT_NE(Pad().SetSubSkillInfo(PadRequest::Add, kLearned[i], SkillUseMode::NearestTarget), PadResult::Refused);
    }
    // Skill i lands in slot i + 2, so the twelfth, with index 11, is in slot 13.
    EXPECT_EQ(Pad().GetSubIndexBySkillID(kLearned[11]), 13);
    // Slots 0 and 1 are not offered to an ordinary skill, so the thirteenth has nowhere to go.
    EXPECT_EQ(Pad().SetSubSkillInfo(PadRequest::Add, kLearned[12], SkillUseMode::NearestTarget), PadResult::Refused);
    EXPECT_EQ(Pad().GetSubIndexBySkillID(kLearned[12]), -1);
}

TEST_F(SkillPadTest, TheHiddenPageWaitsOffTheScreen) {
    // Turns to the second page, so a skill put into slot 3 has to start out parked.
    Pad().TurnPage();
    Pad().SetSubSkillInfo(PadRequest::Add, kSkillFireball, SkillUseMode::NearestTarget, 3);
    Pad().SetSubSkillInfo(PadRequest::Add, kSkillHeal, SkillUseMode::NearestTarget, 10);
    EXPECT_EQ(PlaceOf(3), kOffPage);
    // Slots 3 and 10 are seven apart and share one place on the screen, each on its own page.
    EXPECT_EQ(PlaceOf(10), PagePlace(-220, 176));

    Pad().TurnPage();
    EXPECT_EQ(Pad().ShownPage(), 1);
    EXPECT_EQ(PlaceOf(3), PagePlace(-220, 176));
    EXPECT_EQ(PlaceOf(10), kOffPage);
    // Two turns come back to the same page, and the item must return to exactly the same place.
    Pad().TurnPage();
    Pad().TurnPage();
    EXPECT_EQ(PlaceOf(3), PagePlace(-220, 176));
    // Parking an item moves only its picture; the slot keeps its skill.
    EXPECT_EQ(Pad().GetSkillIDBySubIndex(3), kSkillFireball);
}

TEST_F(SkillPadTest, RestoresTheStoredSlotsAndForgetsWhatNoLongerExists) {
    // Slot n is stored under 2100 + n as skill * 10 + mode. The 1 at the end stands for
    // RepeatAtPoint and a 3 for AtPoint.
    LocalPlayer().m_cTask.SetSaveVal(2100, kSkillFlurry * 10 + 1);
    LocalPlayer().m_cTask.SetSaveVal(2103, 1'234'563);  // skill 123,456, which no table has
    LocalPlayer().m_cTask.SetSaveVal(2104, kSkillFireball * 10 + 3);
    Pad().LoadTaskSetting();

    EXPECT_EQ(Pad().GetSkillIDBySubIndex(0), kSkillFlurry);
    EXPECT_EQ(Pad().GetUseModeBySubIndex(0), SkillUseMode::RepeatAtPoint);
    EXPECT_EQ(Pad().GetSkillIDBySubIndex(4), kSkillFireball);
    EXPECT_EQ(Pad().GetUseModeBySubIndex(4), SkillUseMode::AtPoint);
    EXPECT_EQ(Pad().GetSkillIDBySubIndex(3), 0);
    EXPECT_EQ(Pad().ItemOf(3), nullptr);
    // Loading writes back only the slot it had to clear; a slot restored as it was sends nothing.
    EXPECT_THAT(StoredValues(), ElementsAre(std::pair(2103, 0)));
}

TEST_F(SkillPadTest, ForgottenSkillsLeaveThePad) {
    Pad().SetSubSkillInfo(PadRequest::Add, kSkillFireball, SkillUseMode::NearestTarget, 5);
    Pad().SetSubSkillInfo(PadRequest::Add, kSkillHeal, SkillUseMode::NearestTarget, 6);
    // Takes the skill from the body but leaves it on the pad, which finds out in DropLostSkills.
    Body().m_SkillList.RemoveIdx(Body().m_SkillList.FindSame(kSkillFireball));
    TakeSent();
    Pad().DropLostSkills();
    EXPECT_EQ(Pad().GetSkillIDBySubIndex(5), 0);
    EXPECT_EQ(Pad().GetSkillIDBySubIndex(6), kSkillHeal);
    // Slot 5 is cleared under 2105, while the skill that is still known causes no packet.
    EXPECT_THAT(StoredValues(), ElementsAre(std::pair(2105, 0)));

    // The server's "sub" removal keeps the main slot.
    Pad().SetSubSkillInfo(PadRequest::Main, kSkillSlash, SkillUseMode::NearestTarget);
    TakeSent();
    // The argument 1 spares slot 0 and clears the rest. Each of them is stored, empty ones
    // included, hence one packet fewer than there are slots.
    Pad().RemoveSkillSettings(1);
    EXPECT_EQ(Pad().GetSkillIDBySubIndex(0), kSkillSlash);
    EXPECT_EQ(Pad().GetSkillIDBySubIndex(6), 0);
    EXPECT_EQ(StoredValues().size(), kSkillSlotCount - 1u);
}

TEST_F(SkillPadTest, CooldownsAndUnlearnedSkillsAreGreyedWithATime) {
    // 27 steps at 18 a second are the 1.5 seconds shown below.
    Body().m_SkillList.SetNextCastTime(kSkillFireball, 27);
    Pad().SetSubSkillInfo(PadRequest::Add, kSkillFireball, SkillUseMode::NearestTarget, 2);
    // The pad accepts a skill the body has not learned, but shows it greyed with N/A in place of a
    // time.
    Pad().SetSubSkillInfo(PadRequest::Add, kSkillThunder, SkillUseMode::NearestTarget, 3);  // not learned
    Pad().SetSubSkillInfo(PadRequest::Add, kSkillHeal, SkillUseMode::NearestTarget, 4);
    Pad().UpdateSubSkill();
    EXPECT_EQ(CooldownOf(2)->Text(), "1.5");
    EXPECT_TRUE(CooldownOf(2)->IsVisible());
    EXPECT_EQ(CooldownOf(3)->Text(), "N/A");
    EXPECT_FALSE(CooldownOf(4)->IsVisible());
    EXPECT_EQ(Pad().ItemOf(4)->GetColor(), engine::kWhite);
    EXPECT_NE(Pad().ItemOf(3)->GetColor(), engine::kWhite);

    // Lets exactly the cooldown pass, after which the time must be hidden again.
    Step(27);
    Pad().UpdateSubSkill();
    EXPECT_FALSE(CooldownOf(2)->IsVisible());
}

// Aiming with a finger on a slot of the pad.
class SkillAimTest : public SkillPadTest {
protected:
    void SetUp() override {
        SkillPadTest::SetUp();
        // The slots take touches only while their group is visible and enabled, so both are set
        // here. The group comes back as a plain node and has to be cast to reach the touch switch.
        engine::Node& group = TheHud().Controls().SkillGroup();
        group.SetVisible(true);
        static_cast<engine::WidgetGroup&>(group).SetTouchEnabled(true);
    }

    static KuiMyMenu& Menu() { return Pad().PadMenu(); }
};

TEST_F(SkillAimTest, ADragAimsWithinTheRadiusAndTheReleaseCasts) {
    Pad().SetSubSkillInfo(PadRequest::Add, kSkillFireball, SkillUseMode::AtPoint, 2);
    const Vec2 slot = PlaceOf(2);
    const float radius = Menu().getUseRadius();
    EXPECT_EQ(radius, 120);  // half the ring

    Touch(TouchPhase::Began, slot);
    // The finger goes 400 up, but the knob stops 120 from the slot.
    Touch(TouchPhase::Moved, slot + Vec2(0, 400));
    EXPECT_EQ(Menu().StickPos(), slot + Vec2(0, radius));
    // Up on the screen: the aim lies above the character in the view, a skill's reach away.
    const MapPoint feet = CurrentWorld().GetLocalPositionByMps(Body().GetMpsPos().x, Body().GetMpsPos().y);
    // The view is scaled about its middle, so half of the width lost to the scale lies on the
    // left: at scale 0.5 a view 1280 wide is shifted by 320.
    const float zoomOffsetX = (1 - g_nMapScale) * engine::VisibleSize().width / 2;
    EXPECT_NEAR(Menu().AimPos().x, static_cast<float>(feet.x) * g_nMapScale + zoomOffsetX, 1);
    EXPECT_GT(Menu().AimPos().y, static_cast<float>(feet.y) * g_nMapScale);

    // A second finger on another slot is refused while the first is held.
    Pad().SetSubSkillInfo(PadRequest::Add, kSkillHeal, SkillUseMode::NearestTarget, 3);
    Touch(TouchPhase::Began, PlaceOf(3), 1);
    Touch(TouchPhase::Moved, PlaceOf(3) + Vec2(5, 0), 1);
    // Had the second finger been taken, the knob would now be near slot 3.
    EXPECT_EQ(Menu().StickPos(), slot + Vec2(0, radius));
    Touch(TouchPhase::Ended, PlaceOf(3), 1);

    // Empties the record, so that a skill packet found afterwards comes from the release.
    TakeSent();
    Touch(TouchPhase::Ended, slot + Vec2(0, 400));
    // Gives the core a few steps to turn the release into a packet.
    Step(3);
    EXPECT_THAT(Sent<SkillPacket>(), testing::Not(IsEmpty()));
    EXPECT_EQ(LocalPlayer().m_nRightSkillID, kSkillFireball);
}

TEST_F(SkillAimTest, ATapOnAnUnaimedSkillCastsWithoutMovingTheAim) {
    Pad().SetSubSkillInfo(PadRequest::Add, kSkillFireball, SkillUseMode::NearestTarget, 2);
    const Vec2 before = Menu().AimPos();
    Touch(TouchPhase::Began, PlaceOf(2));
    // In the NearestTarget mode a drag has nothing to aim, so the aim must stay where it was.
    Touch(TouchPhase::Moved, PlaceOf(2) + Vec2(60, 0));
    EXPECT_EQ(Menu().AimPos(), before);
    Touch(TouchPhase::Ended, PlaceOf(2) + Vec2(60, 0));
    EXPECT_EQ(LocalPlayer().m_nRightSkillID, kSkillFireball);
}

TEST_F(SkillAimTest, APressFarFromTheSlotOrWhileHiddenIsRefused) {
    Pad().SetSubSkillInfo(PadRequest::Add, kSkillFireball, SkillUseMode::AtPoint, 0);
    const Vec2 slot = PlaceOf(0);
    // Undoes what SetUp made visible; the skill itself stays in its slot.
    TheHud().Controls().SkillGroup().SetVisible(false);
    Touch(TouchPhase::Began, slot);
    Touch(TouchPhase::Moved, slot + Vec2(0, 50));
    // A press that was taken would have put the knob under the finger, 50 above the slot.
    EXPECT_NE(Menu().StickPos(), slot + Vec2(0, 50));
    Touch(TouchPhase::Ended, slot);
}

}  // namespace
