/*
 * Delivers hand-built server messages about characters and checks what they do to the set of
 * characters, to the regions' lists and cell counts, and to the replies sent back. Arrival,
 * Position and Order build messages with usable defaults; a test chains further writes to replace
 * fields by byte offset, hands the result to Deliver and looks the character up by its id. Within
 * a test each message acts on what the earlier ones left, so their order matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <tuple>
#include <utility>

#include "core/npc/npc_set.h"
#include "sample/npc_ids.h"
#include "sample/skill_ids.h"
#include "support/message_fixture.h"
#include "support/null_render_bridge.h"

namespace {

using support::Hex;
using support::Wire;
using testing::ElementsAre;

class NpcMessages : public support::MessageFixture {
protected:
    static constexpr uint32_t kId = 500;
    static constexpr MapPoint kNear{kHere.x + 100, kHere.y + 100};
    static constexpr MapPoint kNextRegion{kHere.x + kRegionWidth, kHere.y};
    // Three regions over, where no region is loaded while the player stands at kHere.
    static constexpr MapPoint kUnloaded{kHere.x + 3 * kRegionWidth, kHere.y};

    // The id sits at offset 3 here, but at 1 in the other two builders. The name starts at 93,
    // right behind the fixed part, and gives the message its variable length.
    static Wire Arrival(MapPoint at, uint32_t id = kId) {
        return Wire::Variable(76, 93)
            .I32(3, id)
            .I16(7, 12)
            .I16(9, sample::kNpcWolf)
            .U8(11, CAMP_MONSTER)
            .I32(14, 60)
            .I32(18, 90)
            .U8(22, 5)
            .U8(23, 10)
            .I32(49, at.x)
            .I32(53, at.y)
            .Text(93, "Wolf");
    }
    static Wire Position(MapPoint at, int doing = DO_STAND) {
        return Wire(77, 70).I32(1, kId).I32(5, at.x).I32(9, at.y).I32(19, 30).I32(23, 95).U8(27, doing).U8(41, 5).U8(
            42, 10);
    }
    static Wire Order(int protocol, size_t size, uint32_t id = kId) { return Wire(protocol, size).I32(1, id); }

    // An unknown id yields index 0, so the character must have arrived before this is used.
    static KNpc& Other() { return Npc[NpcSet.SearchID(kId)]; }
    // The point must lie in a loaded region, since the pointer from GetRegion is used at once. The
    // same goes for ListedAt.
    static int Occupants(MapPoint at) {
        const RegionPosition place = CurrentWorld().Mps2Map(at.x, at.y);
        return CurrentWorld().GetRegion(place.region)->NpcsOnCell(place.cellX, place.cellY);
    }
    static int ListedAt(MapPoint at) {
        return CurrentWorld().GetRegion(CurrentWorld().Mps2Map(at.x, at.y).region)->SearchNpc(kId);
    }
};

TEST_F(NpcMessages, ACharacterArrivesMovesBetweenRegionsAndGoes) {
    Deliver(Arrival(kUnloaded));
    EXPECT_EQ(NpcSet.SearchID(kId), 0);

    // The long name takes the place of "Wolf" at 93 and is cut from 40 letters to 31.
    Deliver(Arrival(kNear)
                .U8(13, 2)
                .I32(24, 7)
                .I32(28, 8)
                .U8(47, KIND_COMPANION)
                .U8(48, 3)
                .I32(57, 16)
                .Text(61, "Lan")
                .Text(93, GameText(40, 'w')));
    const KNpc& npc = Other();
    EXPECT_EQ(std::tuple(npc.m_nLevel, npc.GetCamp(), npc.m_nSeries, npc.GetKind(), npc.GetMark(), npc.m_nDir),
              std::tuple(12, CAMP_MONSTER, 2, KIND_COMPANION, MARK_GOLD_BOSS, 16));
    EXPECT_EQ(std::tie(npc.m_nLife, npc.m_Cur.lifeMax, npc.m_Cur.attackSpeed, npc.m_Cur.castSpeed),
              std::tuple(60, 90, 7, 8));
    EXPECT_EQ(std::tie(npc.GetHostName(), npc.m_strName), std::tuple("Lan", GameText(31, 'w')));
    EXPECT_EQ(npc.GetMpsPos(), kNear);

    Deliver(Arrival(kNear, kId + 1));
    EXPECT_EQ(Occupants(kNear), 2);
    // A second arrival of a known id moves the character and keeps its index: it leaves the old
    // cell, where kId + 1 remains, and is counted and listed in the new region.
    Deliver(Arrival(kNextRegion));
    EXPECT_EQ(std::tuple(Occupants(kNear), Occupants(kNextRegion)), std::tuple(1, 1));
    EXPECT_EQ(ListedAt(kNextRegion), npc.m_nIndex);

    // Protocols 83 and 133 both remove a character, and both have to give back its cell as well.
    Deliver(Order(83, 5));
    Deliver(Order(133, 6, kId + 1));
    EXPECT_EQ(std::tuple(Occupants(kNear), Occupants(kNextRegion), ListedAt(kNextRegion)), std::tuple(0, 0, 0));
    EXPECT_EQ(std::tuple(NpcSet.SearchID(kId), NpcSet.SearchID(kId + 1)), std::tuple(0, 0));
}

TEST_F(NpcMessages, RemovingAStrangerChangesNothingAndRemovingThePlayerClearsTheSprites) {
    struct : support::NullRenderBridge {
        void FreeAllSprite() override { ++cleared; }
        int cleared = 0;
    } bridge;
    Deliver(Order(83, 5));
    EXPECT_EQ(bridge.cleared, 0);
    Deliver(Order(83, 5, kPlayerId));
    EXPECT_EQ(bridge.cleared, 1);
    EXPECT_TRUE(Body().IsOnMap());
}

TEST_F(NpcMessages, AnUnknownCharacterIsAskedForOnce) {
    Deliver(Position(kNear));
    Deliver(Position(kNear));
    // f4010000 is 500, the id, with its low byte first. The second position asks nothing more;
    // after message 134 the next one asks again.
    EXPECT_THAT(TakeSent(), ElementsAre(Hex("49 f4010000")));
    Deliver(Order(134, 5));
    Deliver(Position(kNear));
    EXPECT_EQ(TakeSent().size(), 1u);
}

TEST_F(NpcMessages, ThePositionMessageCorrectsByTheCharactersHistory) {
    Deliver(Arrival(kNear));
    KNpc& npc = Other();
    // A living character ignores a position that calls it dead: its life stays 60 and does not
    // become the 30 of the message.
    Deliver(Position(kNear, DO_DEATH));
    EXPECT_EQ(npc.m_nLife, 60);

    Deliver(Position({kNear.x + 50, kNear.y})
                .U8(13, 9)
                .I32(15, 4)
                .U8(40, 0x14)
                .I32(43, 11)
                .I32(47, 12)
                .U8(68, 6)
                .U8(69, 2));
    EXPECT_EQ(std::tie(npc.m_nLife, npc.m_Cur.lifeMax, npc.m_nLevel, npc.m_nGroup), std::tuple(30, 95, 9, 4));
    EXPECT_EQ(
        std::tie(npc.m_Condition.frozen, npc.m_Condition.stunned, npc.m_Condition.poisoned, npc.m_Condition.invisible),
        std::tuple(false, true, false, true));
    EXPECT_EQ(std::tie(npc.m_FrameCounts.playerCast, npc.m_StateGraphics.back(), npc.m_ObstacleMode),
              std::tuple(12, 6, OBSTACLE_MODE_MAP_ONLY));
    // A position that differs within the region is not applied at once but becomes an order to run
    // there. Testing one axis at a time shows that a difference in either is enough.
    const auto orderedTo = [&npc] { return std::tuple(npc.m_Command.cmd, npc.m_Command.p1, npc.m_Command.p2); };
    EXPECT_EQ(orderedTo(), std::tuple(DO_RUN, kNear.x + 50, kNear.y)) << "off in x only";
    Deliver(Position({kNear.x, kNear.y - 50}));
    EXPECT_EQ(orderedTo(), std::tuple(DO_RUN, kNear.x, kNear.y - 50)) << "off in y only";

    const MapPoint apart{kNear.x + 50, kNear.y - 50};
    Deliver(Position(apart));
    EXPECT_EQ(orderedTo(), std::tuple(DO_RUN, apart.x, apart.y));

    // With m_nDeathCount set, the same message places the character directly, and the cell counts
    // follow.
    npc.m_nDeathCount = 1;
    Deliver(Position(apart));
    EXPECT_EQ(std::tuple(npc.GetMpsPos(), Occupants(apart), Occupants(kNear)), std::tuple(apart, 1, 0));

    // Across a region border a running character is left where it is and a standing one is moved.
    // If the target region is not loaded, the character leaves the map but stays known, so a later
    // position can bring it back.
    Deliver(Position(kNextRegion, DO_RUN));
    EXPECT_EQ(npc.GetMpsPos(), apart);
    Deliver(Position(kUnloaded));
    EXPECT_FALSE(npc.IsOnMap());
    Deliver(Position(kNextRegion));
    EXPECT_EQ(std::tuple(ListedAt(kNextRegion), Occupants(kNextRegion), Occupants(apart)),
              std::tuple(npc.m_nIndex, 1, 0));
}

TEST_F(NpcMessages, ThePlayerIsPlacedOnlyWhenFarAway) {
    Deliver(Order(78, 17, kPlayerId).I32(5, kNextRegion.x).I32(9, kNextRegion.y));
    EXPECT_EQ(Body().GetMpsPos(), kHere);
    // Integer division cuts the point down to the corner of its cell, so that the position read
    // back can be compared exactly: with cells of 32, 100 would become 96.
    const MapPoint cell{kUnloaded.x / kCellSize * kCellSize, kUnloaded.y / kCellSize * kCellSize};
    Deliver(Order(78, 17, kPlayerId).I32(5, cell.x).I32(9, cell.y));
    EXPECT_EQ(Body().GetMpsPos(), cell);
    EXPECT_EQ(Occupants(cell), 1);
}

TEST_F(NpcMessages, BothPlayerMessagesSetTheLook) {
    Deliver(Arrival(kNear));
    const KNpc& npc = Other();
    const NpcLooks& looks = npc.m_Looks;
    const NpcPlayerInfo& info = npc.GetPlayerInfo();
    Deliver(Order(74, 88)
                .I32(5, 3)
                .I32(9, 7)
                .U8(13, 1)
                .U8(14, 2)
                .U8(15, 3)
                .I32(16, 0)
                .I32(20, -1)
                .I32(24, 4)
                .U8(28, 5)
                .I32(29, 6)
                .Text(33, "Guild")
                .U8(65, 2)
                .U8(66, 5)
                .U8(67, 44)
                .U8(68, 8)
                .I32(69, 9)
                .I16(78, 10)
                .I16(86, 11));
    EXPECT_EQ(std::tie(looks.helm, looks.armor, looks.weapon, looks.riding, looks.armorVariant, looks.tints.helm,
                       looks.tints.horse),
              std::tuple(1, 2, 3, true, 4, 10, 11));
    EXPECT_EQ(std::tie(info.teamId, info.pkTargetId, info.rank, info.title, info.guildName, info.guildValue,
                       info.pkValue, info.topServerRank),
              std::tuple(3, 7u, 5, 6, "Guild", 2, 8, 9));
    EXPECT_EQ(std::tuple(npc.GetKind(), npc.m_nLevel, npc.IsFightMode(), info.noFollowing, info.autoPlayPaused),
              std::tuple(KIND_PLAYER, 44, true, false, true));

    // The second message overwrites the guild too: the name goes back to empty and its value to
    // -1. looks and info are references, so these checks read the new values.
    Deliver(Order(75, 115).I32(16, -1).I32(28, 2).U8(64, 2).Text(65, "Cheap").U8(97, 8).U8(98, 45).I16(113, 12));
    EXPECT_EQ(std::tie(looks.riding, info.title, info.guildName, info.guildValue, info.stallTitle, info.hidden,
                       npc.m_nLevel, looks.tints.horse),
              std::tuple(false, 2, "", -1, "Cheap", true, 45, 12));
}

TEST_F(NpcMessages, MoveOrdersReachOthersAndThePlayerOnlyWhenConfused) {
    Deliver(Arrival(kNear));
    for (const auto& [protocol, doing] : {std::pair{84, DO_WALK}, {85, DO_RUN}, {86, DO_JUMP}}) {
        // The same order goes to both characters. The player's command must not follow it until
        // confusion is set below.
        for (const uint32_t id : {kId, kPlayerId}) Deliver(Order(protocol, 13, id).I32(5, 11).I32(9, 22));
        const NpcCommand& command = Other().m_Command;
        EXPECT_EQ(std::tie(command.cmd, command.p1, command.p2), std::tuple(doing, 11, 22));
        EXPECT_NE(Body().m_Command.cmd, doing);
    }
    Deliver(Order(122, 5));
    EXPECT_EQ(Other().m_Command.cmd, DO_STAND);

    Body().m_Condition.confusion = 10;
    Deliver(Order(84, 13, kPlayerId).I32(5, kNear.x).I32(9, kNear.y));
    EXPECT_EQ(Body().m_Command.cmd, DO_WALK);
}

TEST_F(NpcMessages, OtherOrdersActAtOnce) {
    Deliver(Arrival(kNear));
    KNpc& npc = Other();
    Deliver(Order(124, 17).I32(5, kNextRegion.x).I32(9, kNextRegion.y));
    EXPECT_EQ(npc.GetMpsPos(), kNextRegion);
    Deliver(Order(90, 17).I32(9, kNear.x).I32(13, kNear.y));
    EXPECT_EQ(npc.GetMpsPos(), kNear);
    Deliver(Order(123, 9).I32(5, 1));
    EXPECT_TRUE(npc.m_Looks.riding);
    Deliver(Order(116, 6).U8(5, 2));
    EXPECT_EQ(npc.GetMenuState(), 2);
    Deliver(Order(155, 5));
    EXPECT_EQ(Body().m_Target.direct, npc.m_nIndex);

    // These three are checked for the refreshed sync frame alone, so it is zeroed before each. The
    // last is built by hand because its id sits at offset 2.
    for (const Wire& order : {Order(89, 13).I32(9, 5), Order(114, 5), Wire(143, 6).U8(1, 1).I32(2, kId)}) {
        npc.m_nSyncFrame = 0;
        Deliver(order);
        EXPECT_EQ(npc.m_nSyncFrame, CurrentWorld().m_nFrame);
    }

    Deliver(Order(87, 18).I32(6, 9).I32(10, kNear.x).I32(14, kNear.y));
    EXPECT_EQ(std::tuple(npc.GetDoing(), npc.m_nFrames), std::tuple(DO_HURT, 9));
    Deliver(Order(88, 5));
    EXPECT_EQ(std::tuple(npc.GetDoing(), npc.m_nLife), std::tuple(DO_DEATH, 0));
    Deliver(Order(88, 5, kPlayerId));
    Step(60);
    ASSERT_TRUE(Body().IsDead());
    // For the player 133 brings him back to life, while for another character it is a removal. The
    // 60 steps before let the dying run out, until IsDead holds.
    Deliver(Order(133, 6, kPlayerId));
    Step();
    EXPECT_FALSE(Body().IsDead());
}

TEST_F(NpcMessages, SkillsAreCastByOthersAtTargetsThatAreHeld) {
    Deliver(Arrival({kHere.x + 40, kHere.y}));
    Body().SetFightMode(true);
    // The target travels as an id at offset 17 and is turned into an index on arrival, which is
    // why m_Dest.y is compared with m_nIndex below.
    const auto cast = [](int protocol, uint32_t caster, int skill, uint32_t target) {
        Deliver(Order(protocol, 21, caster).I32(5, skill).I32(9, 1).I32(13, -1).I32(17, target));
    };
    cast(91, kId, sample::kSkillBite, 999);
    cast(91, kPlayerId, sample::kSkillSlash, kId);
    EXPECT_EQ(std::tie(Other().m_nDeathCount, Body().m_nDeathCount), std::tuple(0, 0));

    cast(91, kId, sample::kSkillBite, kPlayerId);
    EXPECT_EQ(std::tie(Other().m_nActiveSkillId, Other().m_Dest.y), std::tuple(sample::kSkillBite, Body().m_nIndex));
    EXPECT_THAT(Other().GetDoing(), testing::AnyOf(DO_ATTACK, DO_MAGIC));

    Body().m_SkillList.Add(sample::kSkillFireball, 1);
    // Message 129 makes even the player cast, but without the action: he stays in DO_STAND while
    // the missile flies and the cooldown runs.
    cast(129, kPlayerId, sample::kSkillFireball, kId);
    EXPECT_EQ(Body().GetDoing(), DO_STAND);
    EXPECT_FALSE(CurrentWorld().GetRegion(Body().m_Place.region)->Missles().empty());
    EXPECT_GT(Body().m_SkillList.GetNextCastTime(sample::kSkillFireball), g_SubWorldSet.m_nLoopCount);
}

}  // namespace
