// The queries about characters: the character sheet, skills, titles and who is around.
#include <algorithm>
#include <array>
#include <string>

#include "base/format.h"
#include "base/tab_file.h"
#include "core/core.h"
#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/player/meridian.h"
#include "core/player/player.h"
#include "core/shell/handlers.h"

namespace {

// The reference is const, so the queries can read the character but not change it. It is fetched
// anew on each use.
const KNpc& Body() { return LocalPlayer().Body(); }

// Saved task values hold more than quest progress: reputation, blessing, meridian levels and the
// lock password are all read through here by number.
int TaskValue(int id) { return LocalPlayer().m_cTask.GetSaveVal(id); }

// The own character is found by the player's index without a search; any other id is searched for.
// The index check turns a failed search into null, which callers must test before using the
// result. The pointer leads into the Npc array, so use it at once and do not keep it.
const KNpc* FindNpc(uint32_t npcId) {
    const int index = npcId == kOwnCharacter ? LocalPlayer().m_nIndex : NpcSet.SearchID(npcId);
    return IsNpcIndex(index) ? &Npc[index] : nullptr;
}

// The general bonuses together with those of the mastery of the weapon in hand.
WeaponBonus BonusWithWeapon() {
    const NpcBonuses& bonus = Body().m_Bonus;
    const int weapon = LocalPlayer().m_ItemList.GetWeaponType();
    // Only the mastery that matches the weapon counts, and any other weapon type adds nothing.
    // With 20 percent for all weapons and 15 for melee, a melee weapon gives 35 and bare hands
    // give 20.
    const WeaponBonus mastery = weapon == EQUIP_MELEE_WEAPON   ? bonus.meleeWeapon
                                : weapon == EQUIP_RANGE_WEAPON ? bonus.rangedWeapon
                                                               : WeaponBonus();
    // The attack rating comes from the mastery alone; GetAttributeInfo adds it to the character's
    // current rating.
    return {.physicsDamagePercent = bonus.anyWeapon.physicsDamagePercent + mastery.physicsDamagePercent,
            .deadlyStrikePercent = bonus.anyWeapon.deadlyStrikePercent + mastery.deadlyStrikePercent,
            .attackRating = mastery.attackRating};
}

KUiRoleBaseInfo GetBaseInfo(uint32_t npcId) {
    // The faction number is known only for the own character, so others report kNone and are
    // described by factionName, which comes from their class.
    const int faction = npcId == kOwnCharacter ? LocalPlayer().GetFactionNo() : KPlayerFaction::kNone;
    const KNpc* npc = FindNpc(npcId);
    // Even without a character the record carries the faction worked out above; its other fields
    // keep their defaults.
    if (!npc) return {.faction = faction};

    const NpcPlayerInfo& info = npc->GetPlayerInfo();
    // Designated initializers must follow the order in which the record declares its fields, so a
    // new field has to go in its proper place. Rank 0 means no rank and gives an empty text
    // without a lookup; rank 3 looks up "3" under RANKSTR.
    return {.name = npc->m_strName,
            .secondName = info.guildName,
            .rankText = info.rank == 0 ? GameText() : g_RankTabSetting.GetString(std::to_string(info.rank), "RANKSTR"),
            .factionName = g_Faction.GetName(npc->m_nClass),
            .faction = faction,
            .level = npc->m_nLevel,
            .playerClass = npc->m_nClass,
            .camp = npc->GetCamp(),
            .title = info.title,
            .topServerRank = info.topServerRank};
}

KUiRoleRuntimeInfo GetRuntimeInfo() {
    const KPlayer& player = LocalPlayer();
    const KNpc& body = Body();
    // The maxima come from the current values in m_Cur, the amounts left from the character
    // itself, and experience and run mode from the player. Sitting is not stored but derived from
    // what the character is doing.
    return {.lifeMax = body.m_Cur.lifeMax,
            .life = body.m_nLife,
            .manaMax = body.m_Cur.manaMax,
            .mana = body.m_nMana,
            .staminaMax = body.m_Cur.staminaMax,
            .stamina = body.m_nStamina,
            .nextLevelExperience = player.m_nNextLevelExp,
            .experience = player.m_nExp,
            .running = player.m_bRunMode,
            .sitting = body.GetDoing() == DO_SIT};
}

KUiDamageRange Shown(const DamageRange& range) { return {range.min, range.max}; }

KUiRoleAttributeInfo GetAttributeInfo() {
    const KPlayer& player = LocalPlayer();
    const KNpc& body = Body();
    const NpcValues& now = body.m_Cur;
    const WeaponBonus weapon = BonusWithWeapon();
    // Each resistance is capped at its own maximum: 90 with a maximum of 75 shows 75, while 40
    // shows 40. A rating of 240 with a mastery bonus of 30 shows 270. The move speed is that of
    // the present mode, so it changes when running is toggled.
    return {.playerClass = body.m_nClass,
            .money = player.m_ItemList.GetEquipmentMoney(),
            .level = body.m_nLevel,
            .fortune = player.m_ItemList.GetPlayerFortune(),
            .strength = player.m_nCurStrength,
            .dexterity = player.m_nCurDexterity,
            .vitality = player.m_nCurVitality,
            .energy = player.m_nCurEngergy,
            .leftDamage = Shown(player.GetEchoDamage(ECHO_LEFT_SKILL)),
            .rightDamage = Shown(player.GetEchoDamage(ECHO_RIGHT_SKILL)),
            .attackRating = now.attackRating + weapon.attackRating,
            .evade = now.evade,
            .moveSpeed = player.m_bRunMode ? now.runSpeed : now.walkSpeed,
            .attackSpeed = now.attackSpeed,
            .castSpeed = now.castSpeed,
            .criticalRate = weapon.deadlyStrikePercent,
            .iceDamage = Shown(player.GetEchoDamage2(ECHO_COLD)),
            .lightningDamage = Shown(player.GetEchoDamage2(ECHO_LIGHTNING)),
            .fireDamage = Shown(player.GetEchoDamage2(ECHO_FIRE)),
            .earthDamage = Shown(player.GetEchoDamage2(ECHO_EARTH)),
            .defence = now.exDefense,
            .iceResist = std::min(now.resist.cold, now.resistMax.cold),
            .lightningResist = std::min(now.resist.lighting, now.resistMax.lighting),
            .fireResist = std::min(now.resist.fire, now.resistMax.fire),
            .earthResist = std::min(now.resist.earth, now.resistMax.earth),
            .pkValue = player.m_cPK.m_nPKValue,
            .reputation = TaskValue(task_value::kReputation),
            .blessing = TaskValue(task_value::kBlessing),
            .luck = now.luck,
            .rank = body.GetPlayerInfo().topServerRank};
}

// The flag only decides whether a percent sign follows; the value is already in the unit to be
// shown and is not scaled again.
struct AttributeRow {
    int64_t value;
    bool percent;
};

// A row's position is the number by which the window asks for it, so inserting or reordering rows
// changes what the sheet shows beside each label.
std::array<AttributeRow, kAttributeTextCount> GetAttributeRows() {
    constexpr bool kPercent = true;
    constexpr bool kPlain = false;
    // Rows with this value still have to be present, as they keep the later rows at their numbers.
    // They appear as "0" or "0%".
    constexpr int kUnknown = 0;  // the client is not told
    const NpcValues& now = Body().m_Cur;
    const NpcBonuses& bonus = Body().m_Bonus;
    const WeaponBonus weapon = BonusWithWeapon();
    // There must be exactly kAttributeTextCount rows: more do not compile, and missing ones would
    // silently become plain zeros at the end. Run speed is widened to 64 bits before it is
    // multiplied, so a speed of 12 gives 120 and is shown as "120%". The last four rows are
    // consecutive task values.
    return {{
        {weapon.physicsDamagePercent, kPercent},
        {now.attackRating, kPlain},
        {kUnknown, kPlain},  // longer hurt time of the target
        {bonus.effectEnhancePercent.cold, kPlain},
        {bonus.ignoreExDefense, kPlain},
        {weapon.deadlyStrikePercent, kPercent},
        {bonus.physicsDeadlyStrikeDamagePercent, kPercent},
        {bonus.deadlyStrike.lighting, kPercent},
        {bonus.deadlyStrike.earth, kPercent},
        {bonus.deadlyStrike.fire, kPercent},
        {bonus.deadlyStrike.cold, kPercent},
        {bonus.magicDeadlyStrikeDamagePercent, kPercent},
        {bonus.ignoreResist.lighting, kPercent},
        {bonus.ignoreResist.earth, kPercent},
        {bonus.ignoreResist.fire, kPercent},
        {bonus.ignoreResist.cold, kPercent},
        {bonus.sorbDamagePercent, kPercent},
        {now.evade, kPlain},
        {now.hitRecover, kPlain},
        {bonus.freezeTimeReducePercent, kPercent},
        {bonus.armor.physics, kPlain},
        {bonus.manaShieldPercent, kPercent},
        {kUnknown, kPercent},  // lower chance of a critical hit taken
        {bonus.reduceDeadlyStrike.physics, kPercent},
        {kUnknown, kPercent},                       // the same for magic
        {bonus.reduceDeadlyStrike.fire, kPercent},  // stands for all four elements
        {bonus.armor.lighting, kPlain},
        {bonus.armor.earth, kPlain},
        {bonus.armor.fire, kPlain},
        {bonus.armor.cold, kPlain},
        {int64_t{now.runSpeed} * 10, kPercent},
        {now.lifeReplenish, kPlain},
        {now.manaReplenish, kPlain},
        {kUnknown, kPercent},  // lower damage from players
        {kUnknown, kPercent},  // and from monsters
        {bonus.damageToManaPercent, kPercent},
        {TaskValue(task_value::kFirstSheetAttribute), kPlain},
        {TaskValue(task_value::kFirstSheetAttribute + 1), kPlain},
        {TaskValue(task_value::kFirstSheetAttribute + 2), kPlain},
        {TaskValue(task_value::kFirstSheetAttribute + 3), kPlain},
    }};
}

GameText GetAttributeText(int row) {
    // The check precedes the indexing, which has none of its own. Valid rows are 0 to 39; others
    // give an empty text.
    if (row < 0 || row >= kAttributeTextCount) return {};
    // The whole table is built for each row asked for, so every answer reflects the values of that
    // moment.
    const AttributeRow attribute = GetAttributeRows()[row];
    // The doubled percent sign prints as one, so 12 becomes "12%" in a percent row and "12" in a
    // plain one.
    return t_sprintf(attribute.percent ? "%d%%" : "%d", attribute.value);
}

void AddCharacterQueries(QueryHandlers& handlers) {
    handlers.On(GD_ROLE_BASE_INFO, GetBaseInfo);
    handlers.On(GD_NPC_HAS_STALL, [](uint32_t npcId) {
        const KNpc* npc = FindNpc(npcId);
        // A character counts as having a stall when its stall title is not empty. The null test
        // must come first, and an unknown character has none.
        return npc && !npc->GetPlayerInfo().stallTitle.empty();
    });
    handlers.On(GD_NPC_IS_MALE, [](uint32_t npcId) {
        const KNpc* npc = FindNpc(npcId);
        // Sex is told by comparing the character's template with the male player's, so every other
        // template counts as not male.
        return !npc || npc->m_nSettingIdx == kMalePlayerTemplate;
    });
    handlers.On(GD_NPC_SERIES, [](uint32_t npcId) {
        const KNpc* npc = FindNpc(npcId);
        return npc ? npc->m_nClass : 1;
    });
    handlers.On(GD_AROUND_PLAYERS, [] {
        return CollectRecords<KUiPlayerItem>([](auto& players) { return NpcSet.GetAroundPlayer(players); });
    });
    handlers.On(GD_AROUND_PLAYERS_FOR_TEAM, [] {
        return CollectRecords<KUiPlayerItem>(
            [](auto& players) { return NpcSet.GetAroundPlayerForTeamInvite(players); });
    });
}

void AddSkillQueries(QueryHandlers& handlers) {
    handlers.On(GD_SKILL_LIST, [](int type) { return Body().m_SkillList.GetSkillSortList(type); });
    handlers.On(GD_LEFT_SKILLS, [] { return Body().m_SkillList.GetLeftSkillSortList(); });
    handlers.On(GD_RIGHT_SKILLS, [] { return Body().m_SkillList.GetRightSkillSortList(); });
    handlers.On(GD_ATTACK_SKILLS, [] { return Body().m_SkillList.GetAttackSkillSortList(); });
    handlers.On(GD_SUPPORT_SKILLS, [] { return Body().m_SkillList.GetSupportSkillSortList(); });
}

void AddProgressQueries(QueryHandlers& handlers) {
    handlers.On(GD_ACTIVE_TITLE, [] { return LocalPlayer().GetActiveTitle(); });
    handlers.On(GD_TITLE_INDEX, [](int slot) { return LocalPlayer().GetTitleIndex(slot); });
    handlers.On(GD_TITLE_TIME, [](int titleId) { return LocalPlayer().GetTitleTime(titleId); });
    handlers.On(GD_TITLE_NAME, [](int titleId) { return LocalPlayer().GetTitleName(titleId); });

    handlers.On(GD_TASK_VALUE_209, [] { return TaskValue(task_value::kMeridianEnergy); });
    handlers.On(GD_TASK_VALUES_210, [](int line) {
        return line >= 0 && line < kMeridianLineCount ? TaskValue(task_value::kFirstMeridianLevel + line) : 0;
    });
    // The map is filled through a reference and then returned by value. The codes header only
    // declares its type, so this handler needs the full definition from the meridian header.
    handlers.On(GD_MERIDIAN_MAP, [](int line) {
        KMERIDIANMAP map;
        MERIDIANSET.GETMERIDIANMAP(map, line);
        return map;
    });
}

}  // namespace

// Handlers read the state when a query arrives and keep nothing between calls. Each result is
// converted to the type its code declares before it is packed, which the unpacking relies on, so a
// handler may return anything convertible to that type.
void AddPlayerQueries(QueryHandlers& handlers) {
    AddCharacterQueries(handlers);
    AddSkillQueries(handlers);
    AddProgressQueries(handlers);

    handlers.On(GD_RUNTIME_INFO, GetRuntimeInfo);
    handlers.On(GD_ATTRIBUTE_INFO, GetAttributeInfo);
    handlers.On(GD_ATTRIBUTE_TEXT, GetAttributeText);
    handlers.On(GD_PARTNER_INFO, [] { return LocalPlayer().m_cPartner.m_Info; });
    handlers.On(GD_AMOUNT_LIMIT, [] { return LocalPlayer().GetExtPoint(0); });
    // A stored password value of 0 means that none is set. Only a caller that passes true gets -1
    // for that; with false, or once a password exists, the actual lock state is returned.
    handlers.On(GD_LOCK_STATE, [](bool needsPassword) {
        return needsPassword && TaskValue(task_value::kLockPassword) == 0 ? -1 : LocalPlayer().GetLockState();
    });
}
