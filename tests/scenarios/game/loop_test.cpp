// The frame loop: how the server's frames are walked, and the scene's own windows that count game time.
#include <gmock/gmock.h>

#include "base/byte_reader.h"
#include "core/core_shell.h"
#include "core/world/sub_world.h"
#include "engine/clock.h"
#include "game/game_world.h"
#include "game/scene_windows.h"
#include "game/window_stack.h"
#include "net/protocol/player_messages.h"
#include "net/protocol/script_messages.h"
#include "net/protocol/world_messages.h"
#include "sample/map_ids.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/talk.h"
#include "support/scenario.h"
#include "ui/base/input_pad.h"
#include "ui/login/progress_bar.h"
#include "ui/login/trans_scene.h"

namespace {

constexpr uint16_t kFirstTask = 3000;
// A message that the client only steps over, with a length of its own: the number, a u16 and that many bytes.
constexpr uint8_t kSteppedOver[] = {0x41, 0x04, 0x00, 0x23, 0x01, 0x23, 0x01};

// The tests put task values into chosen places of the server's frames and read them back from the
// client. A value that arrived shows that the walk reached its message, and a 0 that it did not.
class Loop : public support::Scenario {
protected:
    void EnterWorld() {
        EnterGame();
        WaitUntilGone(OfType<KuiTransScene>());
    }

    // In the frame that is being put together.
    void AddTaskValue(int n) {
        // The value is 100 + n, so it is never the 0 of a task that was not set, and it tells
        // which message set it: message 3 gives task 3003 the value 103.
        Session().Send(TaskValueMessage{.value = 100 + n, .taskId = static_cast<uint16_t>(kFirstTask + n)});
    }
    int TaskValue(int n) const { return g_pCoreShell->GetTaskValue(kFirstTask + n); }
};

TEST_F(Loop, AFrameIsWalkedMessageByMessageAndAStrayByteLosesOnlyTheRestOfItsFrame) {
    EnterWorld();
    AddTaskValue(0);
    Session().Send(ByteView(kSteppedOver, 5));  // its u16 says 4 bytes follow
    AddTaskValue(1);
    Session().Send(Bytes{0x40});
    AddTaskValue(2);
    Session().EndFrame();
    AddTaskValue(3);
    Session().Send(Bytes{0xFD});
    AddTaskValue(4);
    Session().EndFrame();
    AddTaskValue(5);
    // The frame with value 5 is not ended by hand; it goes out while the frames run. Values 2 and
    // 4 stand behind a stray byte and stay 0, while 3 and 5 open the frames after it and arrive.
    RunFrames(3);
    EXPECT_THAT((std::vector{TaskValue(0), TaskValue(1), TaskValue(2), TaskValue(3), TaskValue(4), TaskValue(5)}),
                testing::ElementsAre(100, 101, 0, 103, 0, 105));
}

TEST_F(Loop, AMessageThatRunsPastItsFrameIsNotHandedOn) {
    EnterWorld();
    AddTaskValue(0);
    Session().Send(ByteView(kSteppedOver).first(3));  // promises 4 bytes and has none
    Session().EndFrame();
    // Goes into the next frame, which has to be read from its own start, whatever the broken one
    // promised.
    AddTaskValue(1);
    RunFrames(3);
    EXPECT_EQ(TaskValue(0), 100);
    EXPECT_EQ(TaskValue(1), 101);
}

TEST_F(Loop, TheSwitchMessageEndsItsFrame) {
    EnterWorld();
    AddTaskValue(0);
    // Without an address the client stays on this server, so the values can still be read. Value 1
    // stands behind this message in the same frame and is lost; value 2 comes in the next frame
    // and arrives.
    Session().Send(SwitchGameServerMessage{.key = {}, .address = {}, .port = 0});
    AddTaskValue(1);
    Session().EndFrame();
    AddTaskValue(2);
    RunFrames(3);
    EXPECT_EQ(TaskValue(0), 100);
    EXPECT_EQ(TaskValue(1), 0);
    EXPECT_EQ(TaskValue(2), 102);
}

TEST_F(Loop, AFloodOfMessagesIsTakenOverSeveralFramesWholeAndInOrder) {
    EnterWorld();
    // Each message takes 7 bytes, and the highest task number is 3000 + 8999 = 11'999, which still
    // fits its 16 bits.
    constexpr int kFlood = 9'000;  // one frame of 63,000 bytes
    for (int n = 0; n < kFlood; ++n) AddTaskValue(n);
    Session().Send(TaskValueMessage{.value = 1, .taskId = kFirstTask});  // the last word on the first
    RunFrames(2);
    // The first message has been taken and the last has not, so the flood is spread over frames
    // and starts at its front.
    EXPECT_EQ(TaskValue(0), 100);
    EXPECT_EQ(TaskValue(kFlood - 1), 0) << "the whole flood was taken in one frame";
    RunFrames(3);
    int taken = 0;
    // Starts at 1 because the closing message gave task 0 a second value. That value, 1, must be
    // the one that remains; messages taken out of order could leave 100.
    for (int n = 1; n < kFlood; ++n) taken += TaskValue(n) == 100 + n;
    EXPECT_EQ(taken, kFlood - 1);
    EXPECT_EQ(TaskValue(0), 1);
}

TEST_F(Loop, TheTimedBarFollowsTheLogicAndANewOneReplacesIt) {
    EnterWorld();
    g_pGameWorld->Scene().OpenProgressBar("Đang đào"_tcvn, 36);
    EXPECT_TRUE(Shows("Đang đào"));
    const uint32_t start = g_SubWorldSet.m_nLoopCount;
    WaitUntil([&] { return g_SubWorldSet.m_nLoopCount > start; }, 1000);
    RunFrames();
    EXPECT_GE(Find<KuiProgressBar>().Percent(), 3);
    Screenshot("progress-bar");

    g_pGameWorld->Scene().OpenProgressBar("Đang câu"_tcvn, 36);
    RunFrames();
    EXPECT_EQ(Count(OfType<KuiProgressBar>()), 1);
    EXPECT_TRUE(Shows("Đang câu"));
    const int64_t opened = engine::clock::Milliseconds();
    WaitUntilGone(OfType<KuiProgressBar>(), 3000);
    // A length of 36 lasts two seconds, 18 to the second. The new bar must run its full time,
    // whatever was left of the one it replaced.
    EXPECT_NEAR(engine::clock::Milliseconds() - opened, 2000, 150);
    EXPECT_FALSE(g_pGameWorld->Windows().IsOpen(WindowTag::ProgressBar));
}

TEST_F(Loop, TheServersQuestionIsAnsweredThroughTheTextPad) {
    EnterWorld();
    sandbox::Talk::Show(Session(), ScriptAction::kStringBox, "Tên của thú cưng?", -1);
    WaitFor(OfType<KuiGetString>(), 2000);
    EXPECT_TRUE(g_pGameWorld->Windows().IsTouchBlocked());
    EXPECT_TRUE(Shows("Tên của thú cưng?"));
    Fill("Nhập nội dung", "Mèo Mun");
    Tap("Xác nhận");
    EXPECT_FALSE(g_pGameWorld->Windows().IsTouchBlocked());
    // The tap on the confirm button sends one reply, in the game's own encoding rather than the
    // UTF-8 that was typed, hence the converted text in the comparison.
    const auto replies = Received<TextCmdPacket>();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(FieldText(replies.front().text), "Mèo Mun"_tcvn);
}

TEST_F(Loop, AChangeOfMapClosesTheWindowsThatMustNotOutliveIt) {
    EnterWorld();
    g_pGameWorld->Scene().OpenStringBox("Tên?"_tcvn, -1);
    // At 18 to the second, 360 lasts 20 seconds, so the bar cannot have run out by itself when the
    // map changes.
    g_pGameWorld->Scene().OpenProgressBar("Đang đào"_tcvn, 360);
    RunFrames();
    Server().EnterMap(Session(), sample::kWildMap.id, sample::wild::kSpawn);
    WaitFor(OfType<KuiTransScene>());
    EXPECT_FALSE(Shows<KuiGetString>());
    EXPECT_FALSE(Shows<KuiProgressBar>());
    WaitUntilGone(OfType<KuiTransScene>());
    // No confirm tap closed this pad, so the change of map itself has to lift the block on
    // touches, or the new map would take no taps.
    EXPECT_FALSE(g_pGameWorld->Windows().IsTouchBlocked());
}

}  // namespace
