/*
 * Checks how WalkMessages cuts a frame into messages, handing each to a callback until the frame
 * ends, a message cannot be sized or an order to switch servers turns up, which it returns
 * instead.
 */
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

#include "net/protocol/message_sizes.h"
#include "support/message_walk.h"
#include "support/wire.h"

namespace {

using support::Hex;
using support::Wire;

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes frame;
    for (const Bytes& part : parts) frame.insert(frame.end(), part.begin(), part.end());
    return frame;
}

TEST(MessageWalk, CutsAFrameIntoMessagesUpToTheFirstThatCannotBeSized) {
    // The length field counts itself but not the number before it: fb 0400 07 ff is 1 + 4 = 5
    // bytes, and 45 0200 has no body at all.
    const Bytes end = Hex("43"), ping = Hex("79 01020304"), bare = Hex("45 0200"), chat = Hex("fb 0400 07 ff");
    const Bytes unhandled = Wire(243, 721).Get();
    // Where a good message follows the bad one, it must not come out: the walk does not pick up
    // again. The switch order is one byte short of its 23, so it yields no order either.
    const struct {
        const char* what;
        Bytes frame;
        std::vector<Bytes> messages;
    } cases[] = {
        {"fixed and variable", Join({ping, chat, bare, unhandled, end}), {ping, chat, bare, unhandled, end}},
        {"below the table", Join({end, Hex("40 0200"), end}), {end}},
        {"above the table", Join({end, Hex("fd 0200"), end}), {end}},
        {"unknown number", Join({end, Hex("a0"), end}), {end}},
        {"cut fixed message", Join({end, Hex("79 010203")}), {end}},
        {"cut length field", Join({end, Hex("fb 04")}), {end}},
        {"length past the end", Join({end, Hex("fb 0500 07 ff")}), {end}},
        {"cut switch order", Join({end, Wire(0x35, 22).Get()}), {end}},
    };
    for (const auto& [what, frame, expected] : cases) {
        std::vector<Bytes> messages;
        const auto order = WalkMessages(frame, [&](ByteView one) { messages.emplace_back(one.begin(), one.end()); });
        EXPECT_EQ(messages, expected) << what;
        EXPECT_FALSE(order) << what;
    }
}

TEST(MessageWalk, StopsAtAnOrderToSwitchServers) {
    int dispatched = 0;
    const auto order =
        WalkMessages(Hex("43  35 000102030405060708090a0b0c0d0e0f 7f000002 f715  43"), [&](ByteView) { ++dispatched; });
    // Neither the order itself nor the message behind it reaches the callback.
    EXPECT_EQ(dispatched, 1);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->key.back(), 15);
    EXPECT_EQ(order->address, (std::array<uint8_t, 4>{127, 0, 0, 2}));
    // The port has its low byte first: f7 15 is 0x15f7, or 5623.
    EXPECT_EQ(int{order->port}, 5623);
}

}  // namespace
