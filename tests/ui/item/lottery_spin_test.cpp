// The lottery wheel's run, frame by frame.
#include <gmock/gmock.h>

#include <vector>

#include "ui/item/lottery_spin.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

struct Move {
    int frame;
    int slot;

    bool operator==(const Move&) const = default;
};

// The frames on which the marker moved, and where to, until the wheel is done or the frames run out.
struct Trace {
    std::vector<Move> moves;
    int doneAt = 0;
    int doneCount = 0;
};

Trace Advance(KTreasureSpin& spin, int frames, int& frame) {
    Trace run;
    for (int i = 0; i < frames; ++i) {
        ++frame;
        const int before = spin.Slot();
        if (spin.Advance()) {
            run.doneAt = frame;
            ++run.doneCount;
        }
        if (spin.Slot() != before) run.moves.push_back({frame, spin.Slot()});
    }
    return run;
}

std::vector<int> Gaps(const std::vector<Move>& moves, int from) {
    std::vector<int> gaps;
    for (const Move& move : moves) {
        gaps.push_back(move.frame - from);
        from = move.frame;
    }
    return gaps;
}

TEST(LotterySpin, SpeedsUpOverFiftyFiveFramesAndOnlyThenTakesTheStop) {
    KTreasureSpin spin;
    spin.Start(7);
    int frame = 0;

    const Trace speedUp = Advance(spin, 54, frame);
    EXPECT_THAT(Gaps(speedUp.moves, 0), ElementsAre(10, 9, 8, 7, 6, 5, 4, 3, 2));
    EXPECT_FALSE(spin.Stop());
    EXPECT_EQ(spin.Phase(), KTreasureSpin::SPIN_RUNNING);

    const Trace last = Advance(spin, 1, frame);
    EXPECT_THAT(last.moves, ElementsAre(Move{55, 10}));
    EXPECT_TRUE(spin.CanStop());

    // From then on one slot a frame, round and round.
    const Trace fullSpeed = Advance(spin, 5, frame);
    EXPECT_THAT(fullSpeed.moves, ElementsAre(Move{56, 11}, Move{57, 0}, Move{58, 1}, Move{59, 2}, Move{60, 3}));
}

TEST(LotterySpin, TargetZeroRunsOnToItThenMakesOneSlowTurnBackToIt) {
    KTreasureSpin spin;
    spin.Start(0);
    int frame = 0;
    Advance(spin, 60, frame);  // at full speed, on slot 3
    ASSERT_EQ(spin.Slot(), 3);
    ASSERT_TRUE(spin.Stop());
    EXPECT_FALSE(spin.CanStop());

    const Trace toTarget = Advance(spin, 9, frame);  // slots 4 to 11 and 0
    ASSERT_EQ(toTarget.moves.back(), (Move{69, 0}));
    EXPECT_EQ(std::ssize(toTarget.moves), 9);

    const Trace rest = Advance(spin, 200, frame);
    std::vector<int> slots;
    for (const Move& move : rest.moves) slots.push_back(move.slot);
    EXPECT_THAT(slots, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0));
    // A frame to turn into the slow run, then gaps of 1, 1, 2, 3 ... 11 frames.
    EXPECT_THAT(Gaps(rest.moves, 70), ElementsAre(1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    // It rests 12 frames, is set onto the draw and is done 10 frames later, once.
    EXPECT_EQ(rest.doneAt, rest.moves.back().frame + 12 + 10);
    EXPECT_EQ(rest.doneCount, 1);
    EXPECT_EQ(spin.Slot(), 0);
}

TEST(LotterySpin, ComesToRestOnEveryDrawnSlot) {
    for (const int target : {0, 5, 11}) {
        KTreasureSpin spin;
        spin.Start(target);
        int frame = 0;
        Advance(spin, 70, frame);
        ASSERT_TRUE(spin.Stop());
        const Trace run = Advance(spin, 400, frame);
        EXPECT_EQ(run.doneCount, 1) << target;
        EXPECT_EQ(spin.Slot(), target);
    }
}

// The server's draw cannot be met: the wheel gives up after one turn and still ends.
TEST(LotterySpin, ADrawOffTheWheelEndsAfterOneMoreTurn) {
    for (const int target : {-1, 12, 1000}) {
        KTreasureSpin spin;
        spin.Start(target);
        int frame = 0;
        Advance(spin, 60, frame);
        ASSERT_TRUE(spin.Stop());
        const Trace run = Advance(spin, 400, frame);
        EXPECT_EQ(run.doneCount, 1) << target;
        EXPECT_GE(spin.Slot(), 0);
        EXPECT_LT(spin.Slot(), KTreasureSpin::kSlotCount);
    }
}

TEST(LotterySpin, AWheelThatNeverStartedStandsStill) {
    KTreasureSpin spin;
    int frame = 0;
    const Trace run = Advance(spin, 100, frame);
    EXPECT_TRUE(run.moves.empty());
    EXPECT_EQ(run.doneCount, 0);
    EXPECT_FALSE(spin.Stop());
}

TEST(LotterySpin, ARestartBeginsAgainFromSlotZero) {
    KTreasureSpin spin;
    spin.Start(4);
    int frame = 0;
    Advance(spin, 70, frame);
    spin.Stop();
    Advance(spin, 3, frame);
    spin.Start(9);
    EXPECT_EQ(spin.Slot(), 0);
    EXPECT_EQ(spin.Phase(), KTreasureSpin::SPIN_RUNNING);
    EXPECT_FALSE(spin.CanStop());
    EXPECT_EQ(spin.Target(), 9);
}

}  // namespace
