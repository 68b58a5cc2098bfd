/*
 * Tests the pool of characters: how slots are given, freed and used again, who is hidden or
 * forgotten, how two characters stand to each other, and how characters are found by touch, cell
 * or distance. A character is named by its slot, which a later one may take over, or by its id,
 * and 0 stands for nobody in both searches and failed calls. Relations come from kind, camp, fight
 * mode and mark, and then from duels, teams, hosts and death. Much of this changes as the world
 * steps, so several tests count steps exactly.
 */
#include "core/options.h"
#include "core/ui_records.h"
#include "npc_fixture.h"

namespace {

using NpcSetTest = NpcTest;

TEST_F(NpcSetTest, ReusesAFreedSlotFirstAndRefusesWhatItCannotPlace) {
    KNpc& wolf = Put(sample::kNpcWolf, At(64, 0));
    Put(sample::kNpcBoar, At(64, 0));
    const int slot = wolf.m_nIndex;
    const uint32_t id = wolf.GetID();
    Body().m_Target.npc = slot;
    NpcSet.Remove(slot);
    // The second call finds an empty slot and must change nothing: the boar on the same cell is
    // still counted.
    NpcSet.Remove(slot);
    EXPECT_EQ(NpcSet.SearchID(id), 0);
    EXPECT_EQ(CountOnCell(At(64, 0)), 1);

    const int elder = PackNpcTemplate(sample::kNpcElder, 7);
    const auto [x, y] = At(64, 0);
    // These three calls differ in one argument each from the one that succeeds below. They must
    // not use up the slot either, as that call still gets it.
    EXPECT_EQ(NpcSet.Add(elder, 0, 1, x, y), 0);
    EXPECT_EQ(NpcSet.Add(elder, 0, 0, x + 5000, y), 0);
    EXPECT_EQ(NpcSet.Add(elder, 0, 0, x, y, true), 0);
    EXPECT_EQ(NpcSet.Add(elder, 0, 0, x, y), slot);
    EXPECT_EQ(Npc[slot].GetKind(), KIND_DIALOGER);
    EXPECT_EQ(Npc[slot].m_nLevel, 7);
    // The target is kept as a slot number, so without clearing it the player would now be aiming
    // at the elder.
    EXPECT_EQ(Body().m_Target.npc, 0);

    int added = 0;
    while (NpcSet.Add(elder, 0, 0, x, y) != 0) ++added;
    // Slot 0 is not given out, as 0 means failure, and the player, the boar and the elder hold
    // three more.
    EXPECT_EQ(added, MAX_NPC - 4);
}

TEST_F(NpcSetTest, WhatTheServerIsSilentAboutIsHiddenAndThenForgotten) {
    KNpc& wolf = Put(sample::kNpcWolf, At(64, 0));
    const uint32_t id = wolf.GetID();
    // From here on the fixture no longer keeps the characters fresh, so their silence starts to
    // count.
    m_keepNpcsSynced = false;
    NpcSet.InsertNpcRequest(77);
    Step(100);
    EXPECT_TRUE(NpcSet.IsNpcRequestExist(77));
    // The request is dropped by step 120. The wolf is still on the map then, leaves it at step
    // 121, and keeps its slot through step 1000 until step 1001 frees it. The player's own body is
    // exempt.
    Step(20);
    EXPECT_FALSE(NpcSet.IsNpcRequestExist(77));
    EXPECT_TRUE(wolf.IsOnMap());
    Step(1);
    EXPECT_FALSE(wolf.IsOnMap());
    EXPECT_EQ(CountOnCell(At(64, 0)), 0);
    Step(879);
    EXPECT_NE(NpcSet.SearchID(id), 0);
    Step(1);
    EXPECT_EQ(NpcSet.SearchID(id), 0);
    EXPECT_TRUE(Body().IsOnMap());
}

TEST_F(NpcSetTest, CharactersComeBackWithTheirRegionButNotOnAnotherMap) {
    KNpc& wolf = Put(sample::kNpcWolf, At(64, 0));
    const MapPoint home = At(0, 0), far = At(3 * kRegionWidth, 0);
    // The player's move replaces the loaded regions, which takes the wolf off the map but leaves
    // it in the pool with its position, so that it can return.
    Body().SetPos(far.x, far.y);
    EXPECT_FALSE(wolf.IsOnMap());
    Body().SetPos(home.x, home.y);
    EXPECT_EQ(wolf.GetMpsPos(), At(64, 0));
    EXPECT_EQ(CountOnCell(At(64, 0)), 1);

    // The region id is the one of home, so the map alone differs; a character put back by region
    // id only would turn up on the wrong map.
    CurrentWorld().LoadMapC(sample::kWildMap.id, 2, RegionIdAt(home.x, home.y), 0, 0, true);
    EXPECT_FALSE(wolf.IsOnMap());
    EXPECT_FALSE(Body().IsOnMap());
}

TEST_F(NpcSetTest, RelationsFollowKindsCampsAndFightMode) {
    struct Side {
        NPCKIND kind;
        int camp;
        bool fights = true;
        NPCMARK mark = MARK_NONE;
    };
    // Players of different camps need fight mode on both sides to be enemies. Against a monster
    // the player's own mode counts: with it off there is no relation, while the monster's may be
    // off. Camp 13 is hostile even to itself, yet allied with camp 0.
    const struct {
        Side a, b;
        NPC_RELATION expected;
    } cases[] = {
        {{KIND_PLAYER, 1}, {KIND_PLAYER, 2}, RELATION_ENEMY},
        {{KIND_PLAYER, 1}, {KIND_PLAYER, 2, false}, RELATION_NONE},
        {{KIND_PLAYER, 1}, {KIND_PLAYER, 1}, RELATION_ALLY},
        {{KIND_PLAYER, 8}, {KIND_PLAYER, 8}, RELATION_ALLY},
        {{KIND_PLAYER, 8}, {KIND_PLAYER, 2}, RELATION_NONE},
        {{KIND_PLAYER, 13}, {KIND_PLAYER, 8}, RELATION_ENEMY},
        {{KIND_PLAYER, 13}, {KIND_PLAYER, 13}, RELATION_ENEMY},
        {{KIND_PLAYER, 13}, {KIND_PLAYER, 0}, RELATION_ALLY},
        {{KIND_PLAYER, 0}, {KIND_NORMAL, 5, false}, RELATION_ENEMY},
        {{KIND_PLAYER, 0, false}, {KIND_NORMAL, 5}, RELATION_NONE},
        {{KIND_PLAYER, 8}, {KIND_NORMAL, 5}, RELATION_ENEMY},
        {{KIND_PLAYER, 8}, {KIND_NORMAL, 5, true, MARK_GUARD}, RELATION_NONE},
        {{KIND_PLAYER, 0}, {KIND_NORMAL, 6}, RELATION_NONE},
        {{KIND_PLAYER, 1}, {KIND_DIALOGER, 6}, RELATION_SPECIAL},
        {{KIND_PLAYER, 1}, {KIND_DIALOGER, 7}, RELATION_NONE},
        {{KIND_PLAYER, 1}, {KIND_BYSTANDER, 5}, RELATION_NONE},
        {{KIND_PLAYER, 1}, {KIND_NORMAL, 14}, RELATION_NONE},
        {{KIND_NORMAL, 5, false}, {KIND_NORMAL, 2, false}, RELATION_ENEMY},
    };
    const auto become = [](KNpc& npc, const Side& side) {
        npc.SetKind(side.kind);
        npc.SetCamp(static_cast<NPCCAMP>(side.camp));
        npc.SetFightMode(side.fights);
        npc.SetMark(side.mark);
    };
    KNpc& b = PutPlayer(At(64, 0));
    // Runs the table with the local player's body and then with another player as the first side,
    // and asks in both directions, since the answer must not depend on who asks.
    for (KNpc* a : {&Body(), &PutPlayer(At(-64, 0))}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(&c - cases);
            become(*a, c.a);
            become(b, c.b);
            EXPECT_EQ(NpcSet.GetRelation(a->m_nIndex, b.m_nIndex), c.expected);
            EXPECT_EQ(NpcSet.GetRelation(b.m_nIndex, a->m_nIndex), c.expected);
        }
    }
}

// A monster's questions about the characters around it are answered from what the pool keeps of each slot, which
// must follow the slot's character through death and a new occupant.
TEST_F(NpcSetTest, RelationsFollowASlotThroughDeathAndANewOccupant) {
    KNpc& wolf = Put(sample::kNpcWolf, At(-64, 0));
    KNpc& other = PutPlayer(At(64, 0));
    const int slot = other.m_nIndex;
    // Asks by slot, so that the same question goes first to the player and later to the boar that
    // takes its place.
    const auto relation = [&] { return NpcSet.GetRelation(wolf.m_nIndex, slot); };
    other.SetFightMode(true);
    EXPECT_EQ(relation(), RELATION_ENEMY);
    // Death ends the relation without a change of kind or camp, and standing up again brings it
    // back.
    other.ProcNetCommand(DO_DEATH);
    EXPECT_EQ(relation(), RELATION_NONE);
    other.DoStand(false);
    EXPECT_EQ(relation(), RELATION_ENEMY);

    NpcSet.Remove(slot);
    // The boar has to get the very slot that was freed, or the checks below would say nothing
    // about a value left over from the player.
    ASSERT_EQ(Put(sample::kNpcBoar, At(64, 0)).m_nIndex, slot);
    EXPECT_EQ(relation(), RELATION_ALLY);
    Npc[slot].SetCamp(CAMP_NEUTRAL);
    EXPECT_EQ(relation(), RELATION_NONE);
}

TEST_F(NpcSetTest, AGuardSparesThePeacefulCampUnlessItIsTheLocalPlayersBody) {
    KNpc& peaceful = PutPlayer(At(64, 0));
    peaceful.SetCamp(CAMP_PEACEFUL);
    peaceful.SetFightMode(true);
    for (KNpc* guard : {&Body(), &PutPlayer(At(-64, 0))}) {
        guard->SetKind(KIND_NORMAL);
        guard->SetCamp(CAMP_MONSTER);
        guard->SetMark(MARK_GUARD);
        // The mark protects the peaceful camp from an ordinary guard, but the local player's body
        // stays an enemy although it has the same mark.
        const NPC_RELATION expected = guard == &Body() ? RELATION_ENEMY : RELATION_NONE;
        EXPECT_EQ(NpcSet.GetRelation(guard->m_nIndex, peaceful.m_nIndex), expected);
        EXPECT_EQ(NpcSet.GetRelation(peaceful.m_nIndex, guard->m_nIndex), expected);
    }
}

TEST_F(NpcSetTest, ADuelWithTheLocalPlayerCountsFromBothSides) {
    KNpc& other = PutPlayer(At(64, 0));
    const auto relation = [](const KNpc& a, const KNpc& b) { return NpcSet.GetRelation(a.m_nIndex, b.m_nIndex); };
    // Makes sure that the two start as allies, so that the change below comes from the duel.
    ASSERT_EQ(relation(other, Body()), RELATION_ALLY);
    // The duel is recorded with the local player alone; the other side has no entry of its own and
    // must still give the same answer.
    LocalPlayer().m_cPK.m_dwExerciseID = other.GetID();
    EXPECT_EQ(relation(Body(), other), RELATION_ENEMY);
    EXPECT_EQ(relation(other, Body()), RELATION_ENEMY);
}

TEST_F(NpcSetTest, DuelsOverruleTeamsAndCompanionsAnswerForTheirHosts) {
    KNpc& other = PutPlayer(At(64, 0));
    KNpc& hound = Put(sample::kNpcHound, At(-64, 0));
    const auto relationTo = [](const KNpc& npc) { return NpcSet.GetRelation(Body().m_nIndex, npc.m_nIndex); };
    Body().m_strName = "An";
    other.m_strName = "Binh";
    for (KNpc* npc : {&Body(), &other}) {
        npc->SetCamp(CAMP_OUTLAW);
        npc->SetFightMode(true);
    }

    hound.SetHostName("An");
    // The companion is tied to its host by name. With the player's name it counts as the player,
    // and with the other's it takes over the relation to that one.
    EXPECT_EQ(relationTo(hound), RELATION_SELF);
    EXPECT_EQ(NpcSet.FindNpcOwner(sample::kNpcHound, "An", KIND_COMPANION), hound.m_nIndex);
    hound.SetHostName("Binh");
    EXPECT_EQ(relationTo(hound), RELATION_ENEMY);

    for (KNpc* npc : {&Body(), &other}) {
        NpcPlayerInfo info = npc->GetPlayerInfo();
        info.teamId = 3;
        npc->SetPlayerInfo(info);
    }
    // Being in the same team outweighs the camp, which made them enemies a moment ago, and the
    // hound follows its host in this.
    EXPECT_EQ(relationTo(hound), RELATION_ALLY);
    // A quarter of full life is below the 50 asked for, so the team mate qualifies for a cure.
    other.m_nLife = other.m_Cur.lifeMax / 4;
    EXPECT_EQ(NpcSet.GetAroundPlayerForCure(50), other.m_nIndex);

    LocalPlayer().m_cPK.m_dwExerciseID = other.GetID();
    // The order of the rules: the duel beats the team, so the mate is no longer offered for a cure
    // though still hurt, and death beats the duel.
    EXPECT_EQ(relationTo(other), RELATION_ENEMY);
    EXPECT_EQ(NpcSet.GetAroundPlayerForCure(50), 0);
    other.ProcNetCommand(DO_DEATH);
    EXPECT_EQ(relationTo(other), RELATION_NONE);
}

TEST_F(NpcSetTest, ATouchPicksTheCharacterNearestToIt) {
    KNpc& elder = Put(sample::kNpcElder, At(100, 0));
    KNpc& smith = Put(sample::kNpcSmith, At(130, 0));
    Put(sample::kNpcHen, At(110, 0));
    const auto touch = [](MapPoint point, int mask = RELATION_ALL) {
        const MapPoint view = CurrentWorld().GetLocalPositionByMps(point.x, point.y);
        return NpcSet.SearchNpcAt(view.x, view.y, mask, 40);
    };
    // Between 100 and 130 the touch at 110 is 10 from the elder and 20 from the smith, and at 120
    // it is the other way round. The hen right under the first touch is passed over.
    EXPECT_EQ(touch(At(110, -100)), elder.m_nIndex);
    EXPECT_EQ(touch(At(120, -100)), smith.m_nIndex);
    EXPECT_EQ(touch(At(120, -100), RELATION_ENEMY), 0);
    // At 170 the smith is exactly 40 away, which is already out of reach. Touches too high above
    // the elder or below its feet find nobody either.
    EXPECT_EQ(touch(At(170, -100)), 0);
    EXPECT_EQ(touch(At(100, -190)), 0);
    EXPECT_EQ(touch(At(100, 10)), 0);
    EXPECT_EQ(touch(At(0, -50)), Body().m_nIndex);
    EXPECT_EQ(touch(At(0, -50), RELATION_ALL & ~RELATION_SELF), 0);
}

TEST_F(NpcSetTest, ACellKnowsWhoIsLeftOnIt) {
    KNpc& first = Put(sample::kNpcElder, At(64, 0));
    KNpc& second = Put(sample::kNpcSmith, At(64, 0));
    // Copies the place before the elder leaves, so the later questions still go to the old cell.
    const auto find = [place = first.m_Place](int mask) {
        return CurrentWorld().m_Region[place.region].FindNpc(place.cellX, place.cellY, Body().m_nIndex, mask);
    };
    EXPECT_EQ(find(RELATION_SPECIAL), first.m_nIndex);
    first.MoveNpc(At(128, 0).x, At(128, 0).y);
    EXPECT_EQ(find(RELATION_SPECIAL), second.m_nIndex);
    EXPECT_EQ(find(RELATION_ENEMY), 0);
}

TEST_F(NpcSetTest, ListsThePlayersAroundWithinTheBuffer) {
    KNpc& mate = PutPlayer(At(64, 0));
    KNpc& hidden = PutPlayer(At(96, 0));
    NpcPlayerInfo info = hidden.GetPlayerInfo();
    info.hidden = true;
    hidden.SetPlayerInfo(info);
    KNpc& stranger = PutPlayer(At(128, 0));
    Put(sample::kNpcWolf, At(-64, 0));
    // The mate goes into member slot 4, so the search has to look beyond the first slots.
    g_Team[0].m_nMember[4] = static_cast<int>(mate.GetID());

    KUiPlayerItem items[2];
    // An empty buffer still gives the full number, while a buffer of two limits both the entries
    // and the result. For an invitation the mate, already in the team, and the hidden player drop
    // out.
    EXPECT_EQ(NpcSet.GetAroundPlayer({}), 3);
    EXPECT_EQ(NpcSet.GetAroundPlayer(items), 2);
    ASSERT_EQ(NpcSet.GetAroundPlayerForTeamInvite(items), 1);
    EXPECT_EQ(items[0].id, stranger.GetID());
}

TEST_F(NpcSetTest, ThePlayerLimitKeepsTheNearestAndIsCapped) {
    std::vector<int> players;
    // Added in order of distance, 15 units apart, so the first entries are the nearest and i <
    // shown tells who has to be visible.
    for (int i = 1; i <= 12; ++i) players.push_back(PutPlayer(At(15 * i, 0)).m_nIndex);
    // The numbers fit one player for every ten of the option: 5 gives none, which means no limit,
    // 30 gives 3, and 1000 is capped at 10.
    for (const auto& [option, shown] : {std::pair{5, 12u}, {30, 3u}, {1000, 10u}}) {
        SetCoreOption(OPTION_PLAYERS_SHOWN, option);
        // The choice is not made when the option is set, so a second of steps has to pass before
        // it can be checked.
        Step(kStepsPerSecond);
        for (size_t i = 0; i < players.size(); ++i) EXPECT_EQ(NpcSet.IsPlayerShown(players[i]), i < shown) << option;
    }
}

}  // namespace
