/*
 * Exercises the small building blocks of the base library: byte readers and writers, timers,
 * random numbers, index and node lists, scratch memory and polygons. The cases sit at the edges,
 * where sizes wrap, a clock overflows, an index is given back twice or a pool runs out. Tests that
 * depend on time freeze the engine clock and move it by hand, which makes their results exact. The
 * random generators and the session seed hold state between calls, so in those tests each check
 * depends on the calls before it.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/byte_writer.h"
#include "base/link_array.h"
#include "base/linked_list.h"
#include "base/memory_block.h"
#include "base/polygon.h"
#include "base/random.h"
#include "base/timer.h"
#include "engine/clock.h"

namespace {

using testing::ElementsAre;

TEST(ByteStreams, AFailedReadConsumesNothing) {
    // Ten bytes: 01 02, then "abc" with its zero, "x" with its zero, and "yz" without one.
    const Bytes bytes =
        ByteWriter().Write<uint16_t>(0x0201).WriteField("abcdef", 4).WriteCString("x").WriteText("yz").Take();
    ByteReader reader(bytes);
    EXPECT_EQ(reader.Read<uint16_t>(), 0x0201);
    // Four times SIZE_MAX / 4 + 2 wraps round to 4, so a check made after the multiplication would
    // let the array through. Offset 11 is one past the end position of 10.
    EXPECT_FALSE(reader.ReadBytes(SIZE_MAX) || reader.ReadArray<uint32_t>(SIZE_MAX / 4 + 2) || reader.Seek(11));
    EXPECT_FALSE(reader.BytesAt(SIZE_MAX, 2));
    EXPECT_EQ(reader.ReadText(4), "abc");
    EXPECT_EQ(reader.ReadCString(), "x");
    // Two bytes are left, too few for this read. It must leave them in place, as the next two
    // lines still need them.
    EXPECT_FALSE(reader.Read<uint32_t>());
    // A copy of the reader does this read, so the position of reader itself stays put. The end of
    // the data stands in for the missing zero.
    EXPECT_EQ(ByteReader(reader).ReadCString(), "yz");
    // 'y' is 0x79 and 'z' is 0x7A, lowest byte first; the two bytes that are lacking count as
    // zero.
    EXPECT_EQ(reader.ReadPadded<uint32_t>(), 0x7A79u);
    EXPECT_TRUE(reader.AtEnd());

    char field[3] = {'a', 'b', 'c'};
    // A field filled to its last byte has no terminator, so its length must bound the read.
    // Writing does reserve that byte, hence "wx" below.
    EXPECT_EQ(FieldText(field), "abc");
    SetFieldText(field, "wxyz");
    EXPECT_THAT(field, ElementsAre('w', 'x', '\0'));
}

TEST(Clocks, TheTimerRestartsWhenItsTimeHasPassed) {
    engine::clock::Freeze();
    KTimer timer;
    timer.Start();
    // 9999 microseconds are still short of ten milliseconds; one more completes them.
    engine::clock::AdvanceMicroseconds(9999);
    EXPECT_FALSE(timer.Passed(10));
    engine::clock::AdvanceMicroseconds(1);
    EXPECT_TRUE(timer.Passed(10));
    EXPECT_EQ(timer.GetElapse(), 0u);
}

TEST(Clocks, AnimationsAdvanceAcrossTheWrap) {
    engine::clock::Freeze();
    // Moves the clock to the last value before it wraps, whatever it showed when frozen. 350
    // milliseconds later it reads 349.
    engine::clock::Advance(UINT32_MAX - IR_UpdateTime());
    const uint32_t start = IR_UpdateTime();
    engine::clock::Advance(350);
    EXPECT_EQ(IR_UpdateTime(), 349u);

    uint32_t last = start;
    int frame = 0;
    // 350 milliseconds hold three whole frames. last moves on by 300, which wraps to 299, and the
    // 50 left over count towards the next frame.
    IR_NextFrame(frame, 4, 100, last);
    EXPECT_EQ(std::pair(frame, last), std::pair(3, 299u));
    last = start;
    frame = 2;
    // Frame 2 plus three passes the end of the four frames, so the animation begins again at 0 and
    // last becomes the present time, 349, without a remainder.
    IR_NextFrame(frame, 4, 100, last);
    EXPECT_EQ(std::pair(frame, last), std::pair(0, 349u));
}

TEST(Random, TheItemGeneratorMatchesTheServer) {
    g_RandomGenSeed(42);
    EXPECT_EQ(g_RandomGen(100), 7);
    EXPECT_EQ(g_RandomGen(0), 0);
    // 192407 % 100 is 7, the first draw, so the call with a range of 0 returned without a step. A
    // step there would put every later item out of line with the server.
    EXPECT_EQ(g_GetRandomGenSeed(), 192407u);
    EXPECT_EQ(g_RandomGen(100), 12);

    std::vector<int> counts(3);
    // at() throws should a draw fall outside 0 to 2. About 100 draws per value are expected, so 50
    // is a loose bound.
    for (int draw = 0; draw < 300; ++draw) ++counts.at(g_Random(3));
    EXPECT_THAT(counts, testing::Each(testing::Gt(50)));
}

TEST(Random, OrdinaryChanceStartsOnlyWhereItIsStarted) {
    const auto draws = [] {
        std::vector<int> drawn;
        for (int draw = 0; draw < 8; ++draw) drawn.push_back(g_Random(1000));
        return drawn;
    };
    g_RandomStart(3);
    const std::vector<int> started = draws();
    g_RandomStart(3);
    // Seeding the item generator must not restart g_Random: the draws after it equal those of the
    // first run.
    g_RandomSeed(42);
    EXPECT_EQ(draws(), started);

    engine::clock::Freeze();
    const uint32_t now = g_SessionSeed();
    engine::clock::Advance(5000);
    EXPECT_EQ(g_SessionSeed(), now + 5);
    g_PinSessionSeed(7);
    engine::clock::Advance(5000);
    EXPECT_EQ(g_SessionSeed(), 7u);
    // The seed follows the clock in seconds. Pinning hides that without stopping it, so the value
    // released here includes both advances of five seconds.
    g_PinSessionSeed(std::nullopt);
    EXPECT_EQ(g_SessionSeed(), now + 10);
}

TEST(Lists, AnIndexGivenBackIsHandedOutNext) {
    KLinkArray list;
    list.InitFull(4);
    const auto walk = [&] {
        std::vector<int> indices;
        for (const int index : list) indices.push_back(index);
        return indices;
    };
    // A list for 4 has the indices 1 to 3. Here 0, 4 and -1 lie outside, while 1 and 3 are already
    // in the list, and none of the five changes it.
    for (const int ignored : {0, 1, 3, 4, -1}) list.Insert(ignored);
    EXPECT_THAT(walk(), ElementsAre(1, 2, 3));
    // The second 2 is no longer in the list; removing it again must not lower the count twice.
    for (const int index : {2, 2, 0, 9}) list.Remove(index);
    EXPECT_EQ(list.GetCount(), 2);
    list.Insert(2);
    EXPECT_THAT(walk(), ElementsAre(2, 1, 3));
    // Removes the index the loop stands on, so the iterator may not depend on that entry's link
    // once the body has run.
    for (const int index : list) list.Remove(index);
    EXPECT_EQ(list.GetCount() + list.GetFirst() + list.GetPrev(0), 0);
}

TEST(Lists, ANodeLeavesItsListWhenDestroyed) {
    KNodeList list;
    KNode first, last;
    {
        // Destroyed at the end of this block while still linked between its neighbours. Its
        // destructor has to join first to last, or both would point at dead memory.
        KNode middle;
        list.AddTail(middle);
        list.AddTail(last);
        list.AddHead(first);
        EXPECT_EQ(list.GetHead()->GetNext(), &middle);
    }
    EXPECT_EQ(first.GetNext(), &last);
    EXPECT_EQ(last.GetNext(), nullptr);
}

TEST(Memory, ScratchPiecesAreAlignedAndForeignPointersIgnored) {
    KMemStack stack;
    // Three bytes leave the next free place unaligned, so the following piece has to be moved up
    // to a boundary.
    stack.Push(3);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(stack.Push(8)) % alignof(std::max_align_t), 0u);
    // Each piece takes a chunk of its own, and with the one already open that makes 250. After
    // that even a single byte is refused with null.
    for (int chunk = 2; chunk <= 250; ++chunk) ASSERT_TRUE(stack.Push(100'000));
    EXPECT_FALSE(stack.Push(1));
    stack.FreeAllChunks();
    EXPECT_EQ(stack.GetStackSize(), 0u);

    std::vector<char> foreign(1);
    // The vector still owns this memory and frees it later, so releasing it here would free it
    // twice.
    g_MemFree(foreign.data());
}

TEST(Polygon, ContainsItsOutlineEitherWayRound) {
    KPolygon square{4, {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}};
    for (int pass = 0; pass < 2; ++pass) {
        for (const POINT point : {POINT{5, 5}, {0, 5}, {10, 10}}) EXPECT_TRUE(square.IsPointInPolygon(point));
        EXPECT_FALSE(square.IsPointInPolygon({11, 5}));
        // Turns the winding round for the second pass. The array has room for more than four
        // vertices, so just the used ones are reversed.
        std::reverse(square.vertices.begin(), square.vertices.begin() + square.count);
    }
    EXPECT_TRUE(KPolygon().IsPointInPolygon({7, 7}));
    // The mean of the corners in whole numbers: x is (0 + 3 + 3) / 3 = 2 and y is (0 + 0 + 3) / 3
    // = 1.
    EXPECT_EQ((KPolygon{3, {{{0, 0}, {3, 0}, {3, 3}}}}.GetCenterPos()), (POINT{2, 1}));
}

}  // namespace
