/*
 * Runs the automatic play of the local player step by step and judges it by the packets it sends
 * and the targets it picks. A test fills in the settings, switches the play on, clears the
 * recorded packets and then advances the simulation; server answers are fed in as messages. One
 * fixture stands on the item fixture for potions, charms, teams, patrols and loot, the other on
 * the plain core with two attack skills for combat. Both share the recorded list m_sent, so when
 * it is cleared decides what a check sees.
 */
#include <gmock/gmock.h>

#include "core/autoplay/auto_play_settings.h"
#include "core/autoplay/player_ai.h"
#include "core/item/item_kinds.h"
#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/world/sub_world.h"
#include "net/protocol/npc_messages.h"
#include "net/protocol/object_messages.h"
#include "net/protocol/player_messages.h"
#include "net/protocol/team_messages.h"
#include "sample/ground_objects.h"
#include "sample/npc_ids.h"
#include "sample/skill_ids.h"
#include "support/item_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Starts each test with the player in fight mode and the item helpers at hand. The automatic play
// is left for the test to switch on, once its settings are in place.
class PlayerAI : public support::ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        Body().SetFightMode(true);
    }

    static AutoPlaySettings& Settings() { return LocalPlayer().m_cAI.Settings(); }
    static void SwitchOn() {
        if (!LocalPlayer().m_cAI.IsActiving()) LocalPlayer().m_cAI.SetActiving();
    }

    // Returns the ids of the items used since the last clearing, in the order sent. It then
    // empties the whole record, packets of other kinds included, so a test that also wants those
    // must read them first.
    std::vector<uint32_t> UsedItems() {
        std::vector<uint32_t> ids;
        // The field is copied to a temporary first, because push_back takes its argument by
        // reference.
        for (const UseItemPacket& use : Sent<UseItemPacket>()) ids.push_back(decltype(use.itemId){use.itemId});
        m_sent.clear();
        return ids;
    }
};

TEST_F(PlayerAI, DrinksWhileHurtAndKeepsBothCharmsGoing) {
    const int potion = Give(sample::kLifePotion, {POS_BAG, 0, 0}, {.count = 10});
    const int expCharm = Give(sample::kDoubleExpCharm, {POS_BAG, 1, 0}, {.count = 5});
    const int skillCharm = Give(sample::kDoubleSkillCharm, {POS_BAG, 2, 0}, {.count = 5});
    Settings().m_LifePotion = {.enabled = true, .percent = 50};
    Settings().m_bDoubleExp = Settings().m_bDoubleSkill = true;
    SwitchOn();
    m_sent.clear();

    // A quarter of full life lies below the 50 percent at which the potion is due.
    Body().m_nLife = Body().m_Cur.lifeMax / 4;
    Step();
    // Each charm has its own pause, so the second is not shut out by the first.
    EXPECT_THAT(UsedItems(), ElementsAre(Item[potion].m_dwID, Item[expCharm].m_dwID, Item[skillCharm].m_dwID));
    // One step later the life is still low, so the potion goes again, while both charms are in
    // their pause.
    Step();
    EXPECT_THAT(UsedItems(), ElementsAre(Item[potion].m_dwID));

    // Full life silences the potion, leaving the charms alone in the record. They stay quiet for
    // the first second and return once each within the five that follow.
    Body().m_nLife = Body().m_Cur.lifeMax;
    Step(kStepsPerSecond);
    EXPECT_THAT(UsedItems(), IsEmpty());
    Step(5 * kStepsPerSecond);
    EXPECT_THAT(UsedItems(), ElementsAre(Item[expCharm].m_dwID, Item[skillCharm].m_dwID));
}

// A mall potion, which the automatic play drinks as well.
TEST_F(PlayerAI, MallPotionsKeepThePortalScrollInTheBag) {
    constexpr sample::ItemKind kMallLifePotion{8, 28, 3};
    constexpr sample::ItemKind kMallManaPotion{8, 29, 4};
    const int lifePotions = Give(kMallLifePotion, {POS_BAG, 0, 0}, {.count = 10});
    ASSERT_NE(lifePotions, 0);
    ASSERT_NE(Give(kMallManaPotion, {POS_BAG, 1, 0}, {.count = 10}), 0);
    const int portal = Give(sample::kTownPortal, {POS_BAG, 2, 0}, {.count = 5});
    Settings().m_bPortalNoLifePotion = Settings().m_bPortalNoManaPotion = true;
    SwitchOn();
    m_sent.clear();

    // Six seconds outlast the pause between two scrolls, so an empty record means that the potions
    // held the scroll back, not that it was waiting.
    Step(6 * kStepsPerSecond);
    EXPECT_THAT(UsedItems(), IsEmpty());
    // One missing kind is enough: the mana potions are still in the bag. Two scrolls in six
    // seconds show that there is a pause between them as well.
    Take(lifePotions);
    Step(6 * kStepsPerSecond);
    EXPECT_THAT(UsedItems(), ElementsAre(Item[portal].m_dwID, Item[portal].m_dwID));
}

TEST_F(PlayerAI, AsksForATeamOnceUntilTheServerAnswersOrFiveSecondsPass) {
    Settings().m_bAutoInvite = true;
    SwitchOn();
    m_sent.clear();

    // A whole second of steps yields a single request, as the play waits for an answer instead of
    // asking at each step.
    Step(kStepsPerSecond);
    EXPECT_EQ(Sent<CreateTeamPacket>().size(), 1u);
    // The record isn't cleared here, so the 2 below is the first request plus one repeat after the
    // wait ran out.
    Step(5 * kStepsPerSecond);
    EXPECT_EQ(Sent<CreateTeamPacket>().size(), 2u);

    // Being put in a team answers the open request, and leaving it makes a new one necessary. Were
    // the old wait still running, the single step after this would send nothing.
    Receive(CreateTeamMessage{.teamId = 3});
    Step();
    Receive(LeaveTeamMessage{.npcId = Body().GetID()});
    m_sent.clear();
    Step();
    EXPECT_EQ(Sent<CreateTeamPacket>().size(), 1u);  // at once: the last request was answered
}

TEST_F(PlayerAI, PatrolsEveryPointThatIsLeftAfterADeletion) {
    const int map = CurrentWorld().m_nMapId;
    const MapPoint east{sample::town::kSpawn.x + 150, sample::town::kSpawn.y};
    const MapPoint north{sample::town::kSpawn.x, sample::town::kSpawn.y - 150};
    const MapPoint west{sample::town::kSpawn.x - 150, sample::town::kSpawn.y};
    for (const MapPoint point : {east, north, west}) Settings().AddPatrolPoint({map, point});
    // Empties the middle slot without moving the last one up. The patrol has to step over the gap,
    // and after west go back to the start of the list.
    Settings().m_nPatrolPoint[1] = {};
    Settings().m_bPatrol = true;
    SwitchOn();

    std::vector<MapPoint> visited;
    // The limit of 30 seconds lets the test fail, not hang, if the player gets stuck.
    for (int step = 0; step < 30 * kStepsPerSecond && visited.size() < 3; ++step) {
        Step();
        for (const MapPoint point : {east, north, west}) {
            // The points lie 150 from the spawn, so the player is near none of them at the start
            // or when crossing it. North is watched too: a visit to the deleted point would show
            // up in the list.
            const bool near = Distance(Body().GetMpsPos(), point) <= 50;
            // A point is noted on arrival and not again until another has been reached, however
            // many steps are spent beside it.
            if (near && (visited.empty() || visited.back() != point)) visited.push_back(point);
        }
    }
    EXPECT_THAT(visited, ElementsAre(east, west, east));
}

TEST_F(PlayerAI, CollectsWhatTheFiltersLetThrough) {
    // One object on the ground and what should become of it. The same weapon passes the magical
    // filter with quality 3 and fails it with quality 0, while the jewellery filter refuses it
    // even with quality 3 but lets a plain ring through.
    struct Case {
        int genre, detail, quality;
        EquipFilter filter;
        bool ownDrop, collected;
    };
    const Case cases[] = {
        {GENRE_EQUIPMENT, EQUIP_MELEE_WEAPON, 0, EquipFilter::All, false, true},
        {GENRE_EQUIPMENT, EQUIP_RING, 0, EquipFilter::Jewellery, false, true},
        {GENRE_EQUIPMENT, EQUIP_MELEE_WEAPON, 3, EquipFilter::Jewellery, false, false},
        {GENRE_EQUIPMENT, EQUIP_MELEE_WEAPON, 3, EquipFilter::Magical, false, true},
        {GENRE_EQUIPMENT, EQUIP_MELEE_WEAPON, 0, EquipFilter::Magical, false, false},
        {GENRE_EQUIPMENT, EQUIP_HORSE, 0, EquipFilter::Magical, false, true},  // whatever the filter
        {GENRE_MEDICINE, 0, 0, EquipFilter::All, false, false},                // never
        {GENRE_SKILL_BOOK, 0, 0, EquipFilter::All, false, true},
        {GENRE_EQUIPMENT, EQUIP_MELEE_WEAPON, 0, EquipFilter::All, true, false},  // what the player dropped
    };
    Settings().m_bPickEquip = Settings().m_bPickProps = true;
    SwitchOn();
    // Each on a cell of its own, within reach; the server takes none away, so what was picked up is tried again
    // until it is given up on.
    int id = 900;
    for (const Case& c : cases) {
        Settings().m_nEquipFilter = c.filter;
        // Worked out before id is raised, so the first object lies 40 from the player and each
        // later one a cell further along.
        const MapPoint at{Body().GetMpsPos().x + 40 + (id - 900) * kCellSize, Body().GetMpsPos().y};
        // Braced initialisers run in order: id is raised for objectId before itemId reads it, so
        // both are 901 for the first case.
        Receive(ObjectAddMessage{.objectId = ++id,
                                 .dataIndex = sample::kObjGearDrop,
                                 .x = at.x,
                                 .y = at.y,
                                 .itemId = id,
                                 .itemWidth = 1,
                                 .itemHeight = 1,
                                 .quality = static_cast<uint8_t>(c.quality),
                                 .genre = c.genre,
                                 .detail = c.detail,
                                 .owner = c.ownDrop ? static_cast<int32_t>(Body().GetID()) : 0});
        // Drops what was sent for earlier objects. They may still be tried again during this
        // second, which is why the check below looks for this object's id and not for any pick-up
        // at all.
        m_sent.clear();
        Step(kStepsPerSecond);
        const auto picks = Sent<PickUpObjPacket>();
        const bool picked = std::ranges::any_of(picks, [&](const PickUpObjPacket& p) { return p.objectId == id; });
        EXPECT_EQ(picked, c.collected) << "object " << id;
    }
}

}  // namespace

namespace {

// Puts the player in fight mode among the wolves' clearing of the wild map, with both attack
// skills at level 1. The skills come in as server messages, the way the client learns them in
// play. Enemies are spawned by the tests themselves.
class PlayerAIFight : public support::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        EnterWorld(sample::kWildMap, sample::wild::kWolfClearing);
        Body().SetFightMode(true);
        for (const int skill : {sample::kSkillSlash, sample::kSkillSpark}) {
            Receive(SkillLevelMessage{.skillId = skill, .level = 1});
        }
    }

    static AutoPlaySettings& Settings() { return LocalPlayer().m_cAI.Settings(); }

    // Returns the skills cast since the last clearing and empties the record, so calling it after
    // every step counts no cast twice.
    std::vector<int> Casts() {
        std::vector<int> skills;
        for (const SkillPacket& cast : Sent<SkillPacket>()) skills.push_back(decltype(cast.skillId){cast.skillId});
        m_sent.clear();
        return skills;
    }
};

TEST_F(PlayerAIFight, AlternatesTheTwoAttackSkills) {
    const MapPoint at = sample::wild::kWolfClearing;
    // With this much life the wolf outlasts the four casts; if it died, the play would have no
    // target left and the sequence would break off.
    const int wolf = Spawn({.settingIndex = sample::kNpcWolf, .at = {at.x + 40, at.y}, .life = 100000});
    // The order in the settings decides which skill opens: spark first, then slash, then over
    // again.
    Settings().m_nAttackSkill = {sample::kSkillSpark, sample::kSkillSlash};
    Settings().m_bAttackPlayer = Settings().m_bAttackMonster = true;
    LocalPlayer().m_cAI.SetActiving();
    m_sent.clear();

    std::vector<int> casts;
    for (int step = 0; step < 20 * kStepsPerSecond && casts.size() < 4; ++step) {
        Step();
        for (const int skill : Casts()) casts.push_back(skill);
    }
    EXPECT_EQ(LocalPlayer().m_cAI.m_nTargetNpc, wolf);
    EXPECT_THAT(casts, ElementsAre(sample::kSkillSpark, sample::kSkillSlash, sample::kSkillSpark, sample::kSkillSlash));
}

// A monster goes before any player, however near the player stands; unless players come first.
TEST_F(PlayerAIFight, ThePriorityDecidesBetweenAPlayerAndAMonster) {
    const MapPoint at = sample::wild::kWolfClearing;
    Body().SetCamp(static_cast<NPCCAMP>(1));
    // The outlaw stands at 40 and the wolf at 160, so a choice by distance alone would fall on the
    // outlaw both times the wolf is expected.
    const int outlaw = Spawn({.settingIndex = kMalePlayerTemplate,
                              .at = {at.x + 40, at.y},
                              .kind = KIND_PLAYER,
                              .camp = CAMP_OUTLAW,
                              .life = 100000});
    Npc[outlaw].SetFightMode(true);
    const int wolf = Spawn({.settingIndex = sample::kNpcWolf, .at = {at.x + 160, at.y}, .life = 100000});
    // If the two weren't enemies, the wolf would be chosen for want of another target and the test
    // would prove nothing about priority.
    ASSERT_EQ(NpcSet.GetRelation(LocalPlayer().m_nIndex, outlaw), RELATION_ENEMY);
    Settings().m_nAttackSkill = {sample::kSkillSpark, sample::kSkillSlash};
    Settings().m_bAttackPlayer = Settings().m_bAttackMonster = true;
    LocalPlayer().m_cAI.SetActiving();

    // Nearest comes back at the end to show that a target already held, alive and close by, is
    // given up when the priority changes.
    for (const auto& [priority, chosen] : {std::pair{TargetPriority::Nearest, wolf},
                                           {TargetPriority::PlayersFirst, outlaw},
                                           {TargetPriority::Nearest, wolf}}) {
        Settings().m_nTargetPriority = priority;
        Step(kStepsPerSecond);
        EXPECT_EQ(LocalPlayer().m_cAI.m_nTargetNpc, chosen) << static_cast<int>(priority);
    }
}

// The skill pad's lock toggles; its change button moves on to another enemy each time.
TEST_F(PlayerAIFight, TheLockTogglesAndTheChangeMovesOn) {
    const MapPoint at = sample::wild::kWolfClearing;
    const int near = Spawn({.settingIndex = sample::kNpcWolf, .at = {at.x + 60, at.y}});
    const int far = Spawn({.settingIndex = sample::kNpcWolf, .at = {at.x + 200, at.y}});
    KPlayerAI& ai = LocalPlayer().m_cAI;

    // With nothing locked or selected the nearest enemy is taken, the wolf at 60 and not the one
    // at 200. The automatic play stays off in this test, so the targets change through these calls
    // alone.
    ai.SetLockTarget(0);
    EXPECT_EQ(Body().m_Target.locked, near);
    EXPECT_EQ(ai.m_nTargetNpc, near);
    ai.SetLockTarget(0);
    EXPECT_EQ(Body().m_Target.locked, 0);
    EXPECT_EQ(ai.m_nTargetNpc, 0);
    // A selected enemy goes before a nearer one when the lock is set.
    Body().m_Target.selected = far;
    ai.SetLockTarget(0);
    EXPECT_EQ(Body().m_Target.locked, far);

    Settings().m_bAttackMonster = true;  // else the change finds no one
    // The far wolf is the selected one here, so the change moves to the near one, and the next
    // call comes back to the far one.
    ai.ChangeTarget(0);
    EXPECT_EQ(Body().m_Target.selected, near);
    ai.ChangeTarget(0);
    EXPECT_EQ(Body().m_Target.selected, far);
}

}  // namespace
