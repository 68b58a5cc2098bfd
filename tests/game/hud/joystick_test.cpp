/*
 * Drives the walking stick with touches in the town scene and checks its knob, the target it walks
 * to and the packets that leave the client. A touch moves the knob during the director's frame;
 * the walk itself is sent by a separate call to onRun, which the tests make by hand.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "core/npc/npc.h"
#include "game/hud/hrocker.h"
#include "net/protocol/packet.h"
#include "support/map_scene.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;

constexpr Vec2 kHome{200, 125};
constexpr float kRadius = 71;

class JoyStickTest : public support::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        Visit(sample::kTownMap, sample::town::kSpawn);
        // The pictures are empty, so the stick's reach comes from the radius given here and not
        // from a picture's size.
        stick = &m_scene->Add<HRocker>(kHome, kRadius, engine::Picture(), engine::Picture());
        stick->SetCoreShell(g_pCoreShell);
        stick->SetPlayerScreenPos({640, 360});
        m_director->RunFrame();
        // Drops what entering the map sent, so that later checks see the stick's own packets.
        TakeSent();
    }

    void Touch(TouchPhase phase, Vec2 at) {
        m_director->InputTouch(phase, at);
        m_director->RunFrame();
    }

    HRocker* stick = nullptr;
};

TEST_F(JoyStickTest, StartsOnlyInsideItsCornerEdgesIncluded) {
    struct Case {
        Vec2 at;
        bool starts;
    };
    // The corner is twice the home position, 400 by 250, and a fraction past the edge still
    // counts: 250.9 starts a drag, 251 does not.
    for (const Case& touch :
         {Case{{400, 250}, true}, Case{{100, 250.9f}, true}, Case{{401, 100}, false}, Case{{100, 251}, false}}) {
        Touch(TouchPhase::Began, touch.at);
        EXPECT_EQ(stick->IsTouching(), touch.starts) << touch.at.x << ", " << touch.at.y;
        if (touch.starts) {
            // The stick's centre jumps to the finger, so a drag is measured from where it began.
            EXPECT_EQ(stick->Center(), touch.at);
        }
        Touch(TouchPhase::Ended, touch.at);
    }
}

TEST_F(JoyStickTest, WalksThreeKnobOffsetsFromTheCharacter) {
    Touch(TouchPhase::Began, kHome);
    // The finger goes 200 to the right but the knob stops at 71, so the target is 640 + 3 * 71 =
    // 853.
    Touch(TouchPhase::Moved, kHome + Vec2(200, 0));
    EXPECT_EQ(stick->StickPos(), kHome + Vec2(kRadius, 0));
    stick->onRun();
    EXPECT_EQ(stick->WalkTarget(), Vec2(853, 360));
    EXPECT_THAT(TakeSent(), testing::Not(testing::IsEmpty()));

    // Straight up is a smaller y in the view.
    Touch(TouchPhase::Moved, kHome + Vec2(0, 100));
    stick->onRun();
    EXPECT_EQ(stick->WalkTarget(), Vec2(640, 360 - 3 * kRadius));
}

TEST_F(JoyStickTest, FollowsOneFingerAtATime) {
    // Goes to the director directly, because both fingers must land within one frame.
    m_director->InputTouch(TouchPhase::Began, {150, 100}, 0);
    m_director->InputTouch(TouchPhase::Began, {300, 200}, 1);
    m_director->InputTouch(TouchPhase::Moved, {320, 220}, 1);
    m_director->RunFrame();
    EXPECT_EQ(stick->Center(), Vec2(150, 100));
    EXPECT_EQ(stick->StickPos(), Vec2(150, 100));
    m_director->InputTouch(TouchPhase::Ended, {320, 220}, 1);
    m_director->RunFrame();
    // Lifting the second finger must not end the first one's drag.
    EXPECT_TRUE(stick->IsTouching());
}

TEST_F(JoyStickTest, AKnobOnTheCentreSendsNothing) {
    Touch(TouchPhase::Began, kHome);
    stick->onRun();
    // With no offset there is no direction to walk in, so the target stays at its default.
    EXPECT_EQ(stick->WalkTarget(), Vec2());
    EXPECT_THAT(TakeSent(), testing::IsEmpty());
    EXPECT_FALSE(std::isnan(stick->getAngleSigned()));
}

TEST_F(JoyStickTest, LiftingOrLosingTheFingerBringsItHome) {
    // The press at 300, 200 has moved the centre too, so both centre and knob have to return.
    for (const TouchPhase end : {TouchPhase::Ended, TouchPhase::Cancelled}) {
        Touch(TouchPhase::Began, {300, 200});
        Touch(TouchPhase::Moved, {340, 200});
        Touch(end, {340, 200});
        EXPECT_FALSE(stick->IsTouching());
        EXPECT_EQ(stick->Center(), kHome);
        EXPECT_EQ(stick->StickPos(), kHome);
    }
}

TEST_F(JoyStickTest, WhileInactiveTakesNoTouchAndStopsADrag) {
    Touch(TouchPhase::Began, {300, 200});
    Touch(TouchPhase::Moved, {340, 200});
    stick->Inactive();
    m_director->RunFrame();
    EXPECT_FALSE(stick->IsTouching());
    EXPECT_FALSE(stick->isIn({300, 200}));
    // Lifts the finger that is still down, so that the next press starts a new touch.
    Touch(TouchPhase::Ended, {340, 200});

    Touch(TouchPhase::Began, {300, 200});
    EXPECT_FALSE(stick->IsTouching());
    Touch(TouchPhase::Ended, {300, 200});
    stick->Active();
    Touch(TouchPhase::Began, {300, 200});
    EXPECT_TRUE(stick->IsTouching());
}

}  // namespace
