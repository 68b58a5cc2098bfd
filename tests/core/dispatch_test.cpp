/*
 * Checks how incoming messages reach their handlers, first one at a time and then as whole frames.
 * The first test sends every possible message number and watches the item lock, which a handled
 * message releases. The second joins several messages into one frame and walks it through the
 * shell, then reads task values and sent pings to see how far the walk came.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "core/core_shell.h"
#include "net/protocol/message_sizes.h"
#include "support/message_fixture.h"
#include "support/message_walk.h"

namespace {

using support::Hex;
using support::Wire;
using testing::ElementsAre;
using testing::IsEmpty;
using Dispatch = support::MessageFixture;

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes frame;
    for (const Bytes& part : parts) frame.insert(frame.end(), part.begin(), part.end());
    return frame;
}

// Drops the last byte, which makes a message one byte shorter than its layout. The message must
// not be empty.
Bytes Cut(Bytes message) {
    message.pop_back();
    return message;
}

// The numbers that have a handler, even one that changes nothing: each of them is the answer to an item request.
std::set<int> HandledNumbers() {
    // 67 to 158 are 92 numbers; without the three skipped below 89 are left, and these five make
    // 94.
    std::set<int> numbers{240, 241, 250, 251, 252};
    for (int number = 67; number <= 158; ++number) {
        if (number != 71 && number != 72 && number != 136) numbers.insert(number);
    }
    return numbers;
}

TEST_F(Dispatch, EveryHandledNumberAndOnlyThoseReleaseTheItemLock) {
    const std::set<int> handled = HandledNumbers();
    ASSERT_EQ(handled.size(), 94u);
    for (int number = 0; number <= 255; ++number) {
        // Locked anew for each number, since the handled number before it has released the lock.
        LocalPlayer().m_ItemList.LockOperation();
        // Too short for any layout but the bare ones, which is all the lock needs.
        Receive(Bytes{static_cast<uint8_t>(number)});
        EXPECT_EQ(!LocalPlayer().m_ItemList.IsLockOperation(), handled.contains(number)) << number;
    }
    // 255 has no handler, so the loop ends with the lock held.
    LocalPlayer().m_ItemList.UnlockOperation();
}

// The game scene's walk over one frame, through the shell, as the frame pass runs it.
void ReceiveFrame(const Bytes& frame) {
    WalkMessages(frame, [](ByteView message) { g_pCoreShell->NetMsgCallbackFunc(message); });
}

TEST_F(Dispatch, AFrameOfMixedMessagesAppliesEachUpToTheFirstThatCannotBeTaken) {
    const auto taskValue = [](int id, int value) { return Wire(150, 7).I32(1, value).I16(5, id).Get(); };
    const auto ping = [](int value) { return Wire(121, 5).I32(1, value).Get(); };
    // Messages without a handler are skipped by their size, fixed as for 136 or read from the
    // message: 41 0600 is followed by four bytes, as the 6 counts the length field too. A number
    // without a known size ends the walk, because the start of the next message cannot be found.
    // What came before it stays applied.
    const struct {
        const char* what;
        Bytes frame;
        std::vector<int> values;  // of tasks 1, 2 and 3 afterwards
        int pings;
    } cases[] = {
        {"passed over by their sizes",
         Join({taskValue(1, 11), Wire(136, 39).Get(), Wire(242, 61).Get(), Wire(243, 721).Get(),
               Hex("41 0600 01020304"), Hex("9f 0200"), taskValue(2, 22), ping(5), taskValue(3, 33)}),
         {11, 22, 33},
         1},
        {"an unknown number drops the rest", Join({taskValue(1, 11), Hex("a0 00"), taskValue(2, 22)}), {11, 0, 0}, 0},
        {"a number above the table", Join({ping(1), Hex("f5"), taskValue(2, 22)}), {0, 0, 0}, 1},
        {"a message cut short", Join({taskValue(1, 11), ping(2), Cut(taskValue(2, 22))}), {11, 0, 0}, 1},
        {"a length past the end", Join({taskValue(3, 33), Hex("fb 0900 07 ff")}), {0, 0, 33}, 0},
    };
    for (const auto& [what, frame, values, pings] : cases) {
        // Task values and sent packets outlast a case, so both are cleared before the next frame.
        for (const int task : {1, 2, 3}) LocalPlayer().m_cTask.SetSaveVal(task, 0);
        TakeSent();
        ReceiveFrame(frame);
        std::vector<int> got;
        for (const int task : {1, 2, 3}) got.push_back(LocalPlayer().m_cTask.GetSaveVal(task));
        EXPECT_EQ(got, values) << what;
        EXPECT_EQ(Sent<PingPacket>().size(), static_cast<size_t>(pings)) << what;
    }
}

}  // namespace
