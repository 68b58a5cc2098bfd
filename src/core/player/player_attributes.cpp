// KPlayer: the entry sync, and the values that the body derives from points, equipment, states and meridians.
#include <algorithm>
#include <vector>

#include "base/wrapping.h"
#include "core/item/item.h"
#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/player/meridian.h"
#include "core/player/player.h"
#include "core/player/player_set.h"
#include "net/protocol/player_messages.h"

namespace {

constexpr int kBaseResistMax = 75;
// Characters of this class gain magic deadly strike from their energy.
constexpr int kMageClass = 1;
// Energy needed for one point of deadly strike.
constexpr int kEnergyPerDeadlyStrike = 20;

const KLevelAdd& Factors() { return PlayerSet.m_cLevelAdd; }

}  // namespace

// Starts the player's state over from the server's record. The body must already be in NpcSet:
// when the message is too short or the id is not found, the function returns before changing
// anything.
int KPlayer::SyncCurPlayer(ByteReader message) {
    const auto sync = message.Read<SyncCurPlayerMessage>();
    const int bodyIndex = sync ? NpcSet.SearchID(sync->npcId) : 0;
    if (bodyIndex == 0) return 0;

    m_ItemList.RemoveAll();
    m_ItemList.Init(kLocalPlayer);
    m_ItemList.SetMoney(sync->bagMoney, sync->storeMoney, 0);
    m_nEquipExpand = sync->bagExpansion;
    m_nExpandBox = sync->storeExpansion;
    // Taken only while still at its initial -1, so later syncs do not replace a platform already
    // known.
    if (m_nGamePlatform == -1) m_nGamePlatform = sync->platform;

    m_nStrength = sync->strength;
    m_nDexterity = sync->dexterity;
    m_nVitality = sync->vitality;
    m_nEngergy = sync->energy;
    m_nLucky = sync->luck;
    // The base points have to be in place first, and the current ones before SyncBody, which
    // computes damage from them.
    ResetCurrentPoints();
    m_nExp = sync->experience;
    m_nNextLevelExp = sync->nextLevelExperience;
    m_cFaction = {sync->faction, sync->firstFaction, sync->factionCount};

    m_BuyInfo = {};
    m_cMenuState.Release();
    m_cTrade.Release();
    m_cTask.Release();
    m_cPartner.Clear();
    m_nLockState = m_nEnchaseMode = 0;
    m_nLeftSkillID = m_nRightSkillID = m_nSelectedNpc = m_nSelectedObject = 0;
    m_bRunMode = true;

    // Must come before SyncBody, which reaches the character through Body() and would otherwise
    // fill in the previous body or slot 0.
    m_nIndex = bodyIndex;
    SyncBody(*sync);
    if (sync->keepAutoPlay == 0) m_cAI.Init();
    return m_nIndex;
}

void KPlayer::SyncBody(const SyncCurPlayerMessage& sync) {
    KNpc& body = Body();
    body.SetKind(KIND_PLAYER);
    body.m_nLevel = sync.level;
    body.m_nSex = sync.sex;
    body.m_nSeries = sync.series;
    body.SetPlayerIdx(kLocalPlayer);
    // The record is fetched, changed in one field and set again, which keeps its other fields.
    NpcPlayerInfo info = body.GetPlayerInfo();
    info.rebirths = sync.bodyValue;
    body.SetPlayerInfo(info);
    body.m_dwScriptId = 0;
    body.m_nGroup = -1;
    body.m_Chat = {};
    body.m_nSyncFrame = 0;

    NpcValues& base = body.m_Base;
    base.lifeMax = sync.lifeMax;
    base.staminaMax = sync.staminaMax;
    base.manaMax = sync.manaMax;
    base.lifeReplenish = base.manaReplenish = 0;
    base.carryWeight = sync.weightMax;
    base.luck = m_nLucky;
    // These four complete m_Base and must all run before RestoreNpcBaseInfo. The damage calls come
    // after it and work from the current strength and energy.
    SetBaseAttackRating();
    SetBaseEvade();
    SetBaseResistData();
    SetBaseSpeedAndRadius();
    body.RestoreNpcBaseInfo();
    SetFirstDamage();
    SetFirstMagic();
}

void KPlayer::ResetCurrentPoints() {
    m_nCurStrength = m_nStrength;
    m_nCurDexterity = m_nDexterity;
    m_nCurVitality = m_nVitality;
    m_nCurEngergy = m_nEngergy;
}

// Rebuilds instead of adjusting: effects and derived values are cleared and the current points
// return to the base points, then each source adds its share. Without the clearing, every call
// would count equipment and states once more. ReCalcStrike and SetNpcPhysicsDamage come after the
// sources because they read the current energy and strength, which the sources may have raised.
void KPlayer::UpdateCurData() {
    if (!IsNpcIndex(m_nIndex)) return;
    KNpc& body = Body();
    body.m_SkillList.ClearAttributeEffects();
    body.ResetDerivedValues();
    ResetCurrentPoints();

    ReCalcEquip();
    ReCalcSuite();
    body.ReCalcStateEffect();
    MERIDIANSET.UPDATEDATA(m_nPlayerIndex);
    ReCalcStrike();
    SetNpcPhysicsDamage();
    body.m_SkillList.DropLapsedGrants();
}

void KPlayer::ReCalcEquip() {
    for (int place = 0; place < PLACE_COUNT; ++place) {
        const int index = m_ItemList.GetEquipment(place);
        // An empty place holds index 0. Broken items give nothing, and a horse counts only while
        // the body is riding it.
        if (index == 0 || Item[index].IsBroken() || (place == PLACE_HORSE && !Body().m_Looks.riding)) continue;
        Item[index].ApplyMagicAttribToNPC(Body());
    }
}

// Each suite counts once, through the first place that holds a piece of it.
void KPlayer::ReCalcSuite() {
    std::vector<int> seen;
    for (int place = 0; place < PLACE_COUNT; ++place) {
        const KItem& item = Item[m_ItemList.GetEquipment(place)];
        if (item.m_nSuiteId == 0 || std::ranges::find(seen, item.m_nSuiteId) != seen.end()) continue;
        // The id is noted before the nature is checked, so the first piece found decides for the
        // whole suite. With four pieces of one suite worn, the bonus is applied once, not four
        // times.
        seen.push_back(item.m_nSuiteId);
        if (item.m_nNature == NATURE_SUITE) item.ApplySuiteAttribToNPC(Body(), m_ItemList.GetSuiteActiveByPlace(place));
    }
}

void KPlayer::ReCalcStrike() {
    if (Body().m_nClass != kMageClass) return;
    // Whole division, so a remainder gives nothing: 119 current energy adds 5, and 19 adds 0.
    Body().ModifyAttrib(
        {.nAttribType = magic::allmagicdeadlystrike, .nValue = {m_nCurEngergy / kEnergyPerDeadlyStrike}});
}

// No base value of the body depends on strength here; the physical damage follows from
// SetNpcPhysicsDamage at the end of UpdateCurData.
void KPlayer::AddBaseStrength(int points) {
    AddTo(m_nStrength, points);
    UpdateCurData();
}

void KPlayer::AddBaseDexterity(int points) {
    AddTo(m_nDexterity, points);
    // Both are computed from the whole of m_nDexterity, so they must follow the addition. They
    // also precede UpdateCurData, so that the rebuild works with the new base values.
    SetBaseAttackRating();
    SetBaseEvade();
    UpdateCurData();
}

void KPlayer::AddBaseVitality(int points) {
    AddTo(m_nVitality, points);
    // Only the new points are converted, because the base maximum came from the server as a total
    // and is not recomputed from vitality. At 8 life a point, 5 points would add 40.
    Body().AddBaseLifeMax(WrappingMultiply(points, Factors().GetLifePerConstitution(Body().m_nClass)));
    UpdateCurData();
}

void KPlayer::AddBaseEngergy(int points) {
    AddTo(m_nEngergy, points);
    Body().AddBaseManaMax(WrappingMultiply(points, Factors().GetManaPerIntellect(Body().m_nClass)));
    UpdateCurData();
}

// The ChangeCur functions must not call UpdateCurData: it resets the current points to the base
// points and would wipe out the change just made.
void KPlayer::ChangeCurStrength(int points) {
    AddTo(m_nCurStrength, points);
    SetNpcPhysicsDamage();
}

void KPlayer::ChangeCurDexterity(int points) {
    KNpc& body = Body();
    AddTo(m_nCurDexterity, points);
    // Adds the share of these points alone to the current values, leaving m_Base as it is.
    // Negative points take the same share away again.
    AddTo(body.m_Cur.attackRating, WrappingMultiply(points, Factors().GetAttackRatePerDexterity(body.m_nClass)));
    AddTo(body.m_Cur.evade, WrappingMultiply(points, Factors().GetDefencePerDexterity(body.m_nClass)));
    SetNpcPhysicsDamage();
}

void KPlayer::ChangeCurVitality(int points) {
    AddTo(m_nCurVitality, points);
    Body().AddCurLifeMax(WrappingMultiply(points, Factors().GetLifePerConstitution(Body().m_nClass)));
}

void KPlayer::ChangeCurEngergy(int points) {
    AddTo(m_nCurEngergy, points);
    Body().AddCurManaMax(WrappingMultiply(points, Factors().GetManaPerIntellect(Body().m_nClass)));
}

void KPlayer::AddWeightMax(int weight) {
    AddTo(Body().m_Base.carryWeight, weight);
    UpdateCurData();
}

void KPlayer::SetNpcPhysicsDamage() {
    KNpc& body = Body();
    // Starts from the weapon's damage each time and not from the body's last result, so repeated
    // calls do not pile up.
    DamageRange damage = m_ItemList.GetWeaponDamage();
    AddTo(damage.min, PercentOf(m_nCurStrength, Factors().GetBasePhysicsDamageMin(body.m_nClass)));
    AddTo(damage.max, PercentOf(m_nCurStrength, Factors().GetBasePhysicsDamageMax(body.m_nClass)));
    body.SetPhysicsDamage(damage.min, damage.max);
}

void KPlayer::SetFirstDamage() {
    Body().m_Damage = {};
    SetNpcPhysicsDamage();
}

void KPlayer::SetFirstMagic() {
    KNpc& body = Body();
    // Replaces the whole record; the parts not named here return to their defaults.
    body.m_MagicDamage = {.physics = {.min = PercentOf(m_nCurEngergy, Factors().GetBaseMagicDamageMin(body.m_nClass)),
                                      .max = PercentOf(m_nCurEngergy, Factors().GetBaseMagicDamageMax(body.m_nClass))}};
}

void KPlayer::SetBaseAttackRating() {
    Body().SetBaseAttackRating(WrappingMultiply(m_nDexterity, Factors().GetAttackRatePerDexterity(Body().m_nClass)));
}

void KPlayer::SetBaseEvade() {
    Body().SetBaseEvade(WrappingMultiply(m_nDexterity, Factors().GetDefencePerDexterity(Body().m_nClass)));
}

void KPlayer::SetBaseResistData() {
    // The task values hold only the bonus over the common limit: a stored 10 gives a limit of 85.
    // They are read at the moment of the call, so a bonus that changes later counts only after
    // another call, such as the one in s2cLevelUp.
    const auto limit = [this](int bonus) { return WrappingAdd(kBaseResistMax, m_cTask.GetSaveVal(bonus)); };
    NpcValues& base = Body().m_Base;
    // Base resistance starts from nothing, so what the body has of it comes from the sources that
    // UpdateCurData adds.
    base.resist = {};
    base.resistMax = {.physics = limit(task_value::kPhysicsResistMax),
                      .fire = limit(task_value::kFireResistMax),
                      .cold = limit(task_value::kColdResistMax),
                      .lighting = limit(task_value::kLightningResistMax),
                      .earth = limit(task_value::kEarthResistMax)};
}

void KPlayer::SetBaseSpeedAndRadius() {
    NpcValues& base = Body().m_Base;
    base.walkSpeed = 5;
    base.runSpeed = 10;
    base.attackSpeed = base.castSpeed = 0;
    base.visionRadius = 120;
    base.hitRecover = 6;
}
