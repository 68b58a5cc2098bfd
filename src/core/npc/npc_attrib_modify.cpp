/*
 * Turns a magic attribute, a number with a few values, into a change of a character. ModifyAttrib
 * looks the number up in kHandlers, a table built from kSlots at compile time, and calls the
 * handler it finds. Most handlers are instances of a few templates that add the first value to a
 * field named by member pointers; those with rules of their own are plain functions. An attribute
 * is taken off by applying it with its values negated, so a handler has to give a sensible result
 * for both signs. The source skill matters only to the weapon handlers.
 */
#include "core/npc/npc_attrib_modify.h"

#include <array>
#include <cstdint>

#include "base/wrapping.h"
#include "core/magic_attrib.h"
#include "core/npc/npc.h"
#include "core/player/player.h"

namespace {

using Handler = void (*)(KNpc& npc, const KMagicAttrib& attrib, int source);

// The states of these two skills raise their weapon kind's bonuses in place of the general ones.
constexpr int kMeleeMasterySkill = 33;
constexpr int kRangedMasterySkill = 34;

// The middle of a cold range is this share of its minimum.
constexpr int kColdMiddlePercent = 30;

// Short names for the last link of a member path, so that a handler can be written as block, field
// and element.
constexpr auto kPhysics = &PerElement<int>::physics;
constexpr auto kFire = &PerElement<int>::fire;
constexpr auto kCold = &PerElement<int>::cold;
constexpr auto kLighting = &PerElement<int>::lighting;
constexpr auto kEarth = &PerElement<int>::earth;

// Adds the first value to the field that a chain of member pointers leads to.
template <auto... Path>
void Adds(KNpc& npc, const KMagicAttrib& attrib, int) {
    // The fold unrolls from the left: the path m_Cur, resist, fire becomes
    // ((npc.*m_Cur).*resist).*fire. A path of one link reaches a field of the record itself, such
    // as m_nLife.
    AddTo((npc.*....*Path), attrib.nValue[0]);
}

// Starts the path at the current values, which ResetDerivedValues overwrites with the base, so
// whatever was added this way has to be applied again after it.
template <auto... Path>
constexpr Handler Current = Adds<&NpcRecord::m_Cur, Path...>;

// Starts the path at the bonuses, which ResetDerivedValues empties.
template <auto... Path>
constexpr Handler Bonus = Adds<&NpcRecord::m_Bonus, Path...>;

// The percentage is taken from the base and not from the current value, so the order of attributes
// does not matter and percentages do not compound. With a base of 200, 10 percent adds 20 whether
// the current value is 200 or 250. Taking it off matches only while the base is the same as when
// it was put on.
template <int NpcValues::*Field>
void PercentOfBase(KNpc& npc, const KMagicAttrib& attrib, int) {
    AddTo(npc.m_Cur.*Field, PercentOf(npc.m_Base.*Field, attrib.nValue[0]));
}

// Both ends move by the same amount, so the width of the range stays: 5 to 9 with a value of 3
// becomes 8 to 12.
template <auto Block, auto Element>
void AddsDamage(KNpc& npc, const KMagicAttrib& attrib, int) {
    DamageRange& range = npc.*Block.*Element;
    AddTo(range.min, attrib.nValue[0]);
    AddTo(range.max, attrib.nValue[0]);
}

// Cold needs its own template because its range also carries a middle value, which has to follow
// the minimum after each change.
template <auto Block>
void AddsColdDamage(KNpc& npc, const KMagicAttrib& attrib, int source) {
    AddsDamage<Block, &PerElement<DamageRange>::cold>(npc, attrib, source);
    DamageRange& range = (npc.*Block).cold;
    // The middle is worked out afresh and not added to: a minimum of 10 gives 3. Once either end
    // is zero or less, the whole range is emptied, so no middle value outlives the damage it
    // belongs to.
    if (range.min > 0 && range.max > 0) {
        range.middle = PercentOf(range.min, kColdMiddlePercent);
    } else {
        range = {};
    }
}

// A fold over the comma operator, which runs the handlers from left to right with the same
// attribute and source.
template <Handler... Handlers>
void Each(KNpc& npc, const KMagicAttrib& attrib, int source) {
    (Handlers(npc, attrib, source), ...);
}

// The same field of each of the four magic elements; the physical one is left alone.
template <auto Block, auto Field>
constexpr Handler AllMagic = Each<Adds<Block, Field, kFire>, Adds<Block, Field, kCold>, Adds<Block, Field, kLighting>,
                                  Adds<Block, Field, kEarth>>;

// Wraps an ordinary handler; on a character other than the local player's own body the attribute
// has no effect.
template <Handler Apply>
void ForLocalPlayer(KNpc& npc, const KMagicAttrib& attrib, int source) {
    if (npc.IsPlayer()) Apply(npc, attrib, source);
}

// Calls a KPlayer method in place of adding to a field of the character. The index test comes
// before Player is used, because a player character that was not given a player index keeps 0.
template <auto Change>
void ChangesPlayer(KNpc& npc, const KMagicAttrib& attrib, int) {
    if (npc.IsKindPlayer() && npc.m_nPlayerIdx > 0) (Player[npc.m_nPlayerIdx].*Change)(attrib.nValue[0]);
}

// Current values.
constexpr Handler LifeV = Adds<&NpcRecord::m_nLife>;
// Like life above, mana and stamina are the amounts held now and not the maxima. The handlers do
// not clamp them to zero or to the maximum, and ResetDerivedValues leaves them as they are.
constexpr Handler ManaV = Adds<&NpcRecord::m_nMana>;
constexpr Handler StaminaV = Adds<&NpcRecord::m_nStamina>;
// Serves two attribute numbers, 30 and 150, which add up in the same field.
constexpr Handler ArmorDefenseV = Current<&NpcValues::evade>;
constexpr Handler ExDefenseV = Current<&NpcValues::exDefense>;
// The same field as ExDefenseV, so attributes 45 and 179 add up. The percentage form, 181, also
// lands there but is worked out from the base.
constexpr Handler AddExDefenseV = Current<&NpcValues::exDefense>;
constexpr Handler LifeMaxV = Current<&NpcValues::lifeMax>;
constexpr Handler LifeReplenishV = Current<&NpcValues::lifeReplenish>;
constexpr Handler ManaMaxV = Current<&NpcValues::manaMax>;
constexpr Handler ManaReplenishV = Current<&NpcValues::manaReplenish>;
constexpr Handler StaminaMaxV = Current<&NpcValues::staminaMax>;
constexpr Handler FastHitRecoverV = Current<&NpcValues::hitRecover>;
constexpr Handler AttackSpeedV = Current<&NpcValues::attackSpeed>;
constexpr Handler CastSpeedV = Current<&NpcValues::castSpeed>;
// A flat amount for the current rating whatever the source skill is; the percentage form further
// down does look at the source.
constexpr Handler AttackRatingEnhanceV = Current<&NpcValues::attackRating>;
constexpr Handler LifeMaxP = PercentOfBase<&NpcValues::lifeMax>;
constexpr Handler ManaMaxP = PercentOfBase<&NpcValues::manaMax>;
constexpr Handler StaminaMaxP = PercentOfBase<&NpcValues::staminaMax>;
constexpr Handler AddExDefenseP = PercentOfBase<&NpcValues::exDefense>;

// Plain bonuses.
constexpr Handler IgnoreDefenseP = Bonus<&NpcBonuses::ignoreDefensePercent>;
constexpr Handler BlessSummonP = Bonus<&NpcBonuses::blessSummonPercent>;
constexpr Handler FreezeTimeReduceP = Bonus<&NpcBonuses::freezeTimeReducePercent>;
constexpr Handler BurnTimeReduceP = Bonus<&NpcBonuses::burnTimeReducePercent>;
constexpr Handler StunTimeReduceP = Bonus<&NpcBonuses::stunTimeReducePercent>;
constexpr Handler VisionRadiusP = Bonus<&NpcBonuses::visionRadiusPercent>;
constexpr Handler MeleeDamageReturnV = Bonus<&NpcBonuses::meleeReturn>;
constexpr Handler MeleeDamageReturnP = Bonus<&NpcBonuses::meleeReturnPercent>;
constexpr Handler RangeDamageReturnV = Bonus<&NpcBonuses::rangeReturn>;
constexpr Handler RangeDamageReturnP = Bonus<&NpcBonuses::rangeReturnPercent>;
constexpr Handler AddPhysicsDamageV = Bonus<&NpcBonuses::physicsDamage>;
constexpr Handler ImmunityStunP = Bonus<&NpcBonuses::immunityStunPercent>;
constexpr Handler Damage2AddManaP = Bonus<&NpcBonuses::damageToManaPercent>;
constexpr Handler StealLifeP = Bonus<&NpcBonuses::stealLifePercent>;
constexpr Handler StealManaP = Bonus<&NpcBonuses::stealManaPercent>;
constexpr Handler DoWeakP = Bonus<&NpcBonuses::doWeakPercent>;
constexpr Handler ImmunityConfuseP = Bonus<&NpcBonuses::immunityConfusePercent>;
constexpr Handler StunEnhanceP = Bonus<&NpcBonuses::stunEnhancePercent>;
constexpr Handler ManaShieldP = Bonus<&NpcBonuses::manaShieldPercent>;
// Shares its field with ManaShieldP, so the percentages of attributes 149 and 217 add up.
constexpr Handler FixManaShieldP = Bonus<&NpcBonuses::manaShieldPercent>;
constexpr Handler FatallyStrikeEnhanceP = Bonus<&NpcBonuses::fatallyStrikePercent>;
constexpr Handler FatallyStrikeResP = Bonus<&NpcBonuses::fatallyStrikeResistPercent>;
constexpr Handler AddPhysicsMagicV = Bonus<&NpcBonuses::physicsMagic>;
constexpr Handler DynamicMagicShieldV = Bonus<&NpcBonuses::dynamicMagicShield>;
constexpr Handler StaticMagicShieldP = Bonus<&NpcBonuses::staticMagicShieldPercent>;
// This percentage and the one for life are only stored. Unlike those for the maxima, they are not
// worked into the current replenish values here.
constexpr Handler ManaReplenishP = Bonus<&NpcBonuses::manaReplenishPercent>;
constexpr Handler LifeReplenishP = Bonus<&NpcBonuses::lifeReplenishPercent>;
constexpr Handler SorbDamageP = Bonus<&NpcBonuses::sorbDamagePercent>;
constexpr Handler AdditionalHeal = Bonus<&NpcBonuses::additionalHeal>;
constexpr Handler IgnoreExDefence = Bonus<&NpcBonuses::ignoreExDefense>;
constexpr Handler AntiDoHurtP = Bonus<&NpcBonuses::antiDoHurtPercent>;
constexpr Handler BlockRate = Bonus<&NpcBonuses::blockRate>;
constexpr Handler EnhanceHitRate = Bonus<&NpcBonuses::enhanceHitRate>;
constexpr Handler ConfuseTimeReduceP = Bonus<&NpcBonuses::confuseTimeReducePercent>;
constexpr Handler PhysicsDeadlyStrikeDamageP = Bonus<&NpcBonuses::physicsDeadlyStrikeDamagePercent>;
constexpr Handler MagicDeadlyStrikeDamageP = Bonus<&NpcBonuses::magicDeadlyStrikeDamagePercent>;
constexpr Handler FiveElementsEnhanceV = Bonus<&NpcBonuses::fiveElementsEnhance>;
constexpr Handler FiveElementsResistV = Bonus<&NpcBonuses::fiveElementsResist>;
// Kept apart from the lucky strike percentages of the single elements, which attributes 318 to 322
// fill.
constexpr Handler LuckyStrikeP = Bonus<&NpcBonuses::anyLuckyStrikePercent>;
constexpr Handler MeleeDamageReturnManaP = Bonus<&NpcBonuses::meleeReturnManaPercent>;
constexpr Handler RangeDamageReturnManaP = Bonus<&NpcBonuses::rangeReturnManaPercent>;
constexpr Handler AntiBlockRate = Bonus<&NpcBonuses::antiBlockRate>;
constexpr Handler AntiEnhanceHitRate = Bonus<&NpcBonuses::antiEnhanceHitRate>;
constexpr Handler ManaToSkillEnhanceP = Bonus<&NpcBonuses::manaToSkillEnhancePercent>;
constexpr Handler AttackSlowHitRecover = Bonus<&NpcBonuses::slowHitRecover>;
constexpr Handler ModifyPkRate = Bonus<&NpcBonuses::pkRate>;
constexpr Handler DoHurtP = Bonus<&NpcBonuses::doHurtPercent>;
constexpr Handler StealLifeDefenceP = Bonus<&NpcBonuses::stealLifeDefencePercent>;
constexpr Handler StealManaDefenceP = Bonus<&NpcBonuses::stealManaDefencePercent>;
constexpr Handler ReturnResP = Bonus<&NpcBonuses::returnResistPercent>;
constexpr Handler RealDamageV = Bonus<&NpcBonuses::realDamage>;
constexpr Handler AddLifePotionEffectP = Bonus<&NpcBonuses::lifePotionPercent>;
constexpr Handler AddManaPotionEffectP = Bonus<&NpcBonuses::manaPotionPercent>;

// Values that exist once for each element.
constexpr Handler PhysicsresP = Current<&NpcValues::resist, kPhysics>;
constexpr Handler FireresP = Current<&NpcValues::resist, kFire>;
constexpr Handler ColdresP = Current<&NpcValues::resist, kCold>;
constexpr Handler LightingresP = Current<&NpcValues::resist, kLighting>;
constexpr Handler EarthResP = Current<&NpcValues::resist, kEarth>;
// Adds to the same fields as the single resistances: attribute 114 with 10 and 102 with 5 leave
// fire 15 higher, the other three magic elements 10 higher and the physical one unchanged.
constexpr Handler AllresP = AllMagic<&NpcRecord::m_Cur, &NpcValues::resist>;
// The limits are stored beside the resistances. No handler cuts a resistance down to its limit, so
// a current resistance may stand above it.
constexpr Handler PhysicsResMaxP = Current<&NpcValues::resistMax, kPhysics>;
constexpr Handler FireResMaxP = Current<&NpcValues::resistMax, kFire>;
constexpr Handler ColdResMaxP = Current<&NpcValues::resistMax, kCold>;
constexpr Handler LightingResMaxP = Current<&NpcValues::resistMax, kLighting>;
constexpr Handler EarthResMaxP = Current<&NpcValues::resistMax, kEarth>;
constexpr Handler AllResMaxP = AllMagic<&NpcRecord::m_Cur, &NpcValues::resistMax>;
// Each armor handler serves two numbers, one in 129 to 133 and one in 312 to 316. The elements
// come in a different order in the two groups, so one number cannot be worked out from the other
// by an offset.
constexpr Handler PhysicsArmorV = Bonus<&NpcBonuses::armor, kPhysics>;
constexpr Handler FireArmorV = Bonus<&NpcBonuses::armor, kFire>;
constexpr Handler ColdArmorV = Bonus<&NpcBonuses::armor, kCold>;
constexpr Handler LightingArmorV = Bonus<&NpcBonuses::armor, kLighting>;
constexpr Handler EarthArmorV = Bonus<&NpcBonuses::armor, kEarth>;
constexpr Handler FireEnhanceP = Bonus<&NpcBonuses::enhancePercent, kFire>;
constexpr Handler ColdEnhanceP = Bonus<&NpcBonuses::enhancePercent, kCold>;
constexpr Handler LightingEnhanceP = Bonus<&NpcBonuses::enhancePercent, kLighting>;
constexpr Handler EarthEnhanceP = Bonus<&NpcBonuses::enhancePercent, kEarth>;
constexpr Handler FireEffectEnhanceP = Bonus<&NpcBonuses::effectEnhancePercent, kFire>;
constexpr Handler LightingEffectEnhanceP = Bonus<&NpcBonuses::effectEnhancePercent, kLighting>;
constexpr Handler FireDeadlyStrike = Bonus<&NpcBonuses::deadlyStrike, kFire>;
constexpr Handler ColdDeadlyStrike = Bonus<&NpcBonuses::deadlyStrike, kCold>;
constexpr Handler LightDeadlyStrike = Bonus<&NpcBonuses::deadlyStrike, kLighting>;
constexpr Handler EarthDeadlyStrike = Bonus<&NpcBonuses::deadlyStrike, kEarth>;
// Fills the same fields as the four above: 198 with 5 and 199 with 3 come to 8 for fire and 5 for
// the others.
constexpr Handler AllMagicDeadlyStrike = AllMagic<&NpcRecord::m_Bonus, &NpcBonuses::deadlyStrike>;
constexpr Handler ReducePhysicsDeadlyStrike = Bonus<&NpcBonuses::reduceDeadlyStrike, kPhysics>;
constexpr Handler ReduceFireDeadlyStrike = Bonus<&NpcBonuses::reduceDeadlyStrike, kFire>;
constexpr Handler ReduceColdDeadlyStrike = Bonus<&NpcBonuses::reduceDeadlyStrike, kCold>;
constexpr Handler ReduceLightDeadlyStrike = Bonus<&NpcBonuses::reduceDeadlyStrike, kLighting>;
constexpr Handler ReduceEarthDeadlyStrike = Bonus<&NpcBonuses::reduceDeadlyStrike, kEarth>;
constexpr Handler ReduceMagicDeadlyStrike = AllMagic<&NpcRecord::m_Bonus, &NpcBonuses::reduceDeadlyStrike>;
constexpr Handler IgnorePhysicsResist = Bonus<&NpcBonuses::ignoreResist, kPhysics>;
constexpr Handler IgnoreFireResist = Bonus<&NpcBonuses::ignoreResist, kFire>;
constexpr Handler IgnoreColdResist = Bonus<&NpcBonuses::ignoreResist, kCold>;
constexpr Handler IgnoreLightResist = Bonus<&NpcBonuses::ignoreResist, kLighting>;
constexpr Handler IgnoreEarthResist = Bonus<&NpcBonuses::ignoreResist, kEarth>;
constexpr Handler IgnoreMagicResist = AllMagic<&NpcRecord::m_Bonus, &NpcBonuses::ignoreResist>;
constexpr Handler LuckyPhysicsStrikeP = Bonus<&NpcBonuses::luckyStrikePercent, kPhysics>;
constexpr Handler LuckyFireStrikeP = Bonus<&NpcBonuses::luckyStrikePercent, kFire>;
constexpr Handler LuckyColdStrikeP = Bonus<&NpcBonuses::luckyStrikePercent, kCold>;
constexpr Handler LuckyLightStrikeP = Bonus<&NpcBonuses::luckyStrikePercent, kLighting>;
constexpr Handler LuckyEarthStrikeP = Bonus<&NpcBonuses::luckyStrikePercent, kEarth>;
// There is no handler for the physical element of these ranges. Flat physical amounts go to the
// bonuses, through attributes 121 and 168, and the physical range itself survives
// ResetDerivedValues.
constexpr Handler AddFireDamageV = AddsDamage<&NpcRecord::m_Damage, &PerElement<DamageRange>::fire>;
constexpr Handler AddLightingDamageV = AddsDamage<&NpcRecord::m_Damage, &PerElement<DamageRange>::lighting>;
constexpr Handler AddEarthDamageV = AddsDamage<&NpcRecord::m_Damage, &PerElement<DamageRange>::earth>;
constexpr Handler AddColdDamageV = AddsColdDamage<&NpcRecord::m_Damage>;
// The same templates pointed at the other block. Attributes 169 to 172 change m_MagicDamage, while
// 122 to 124 and 177 change m_Damage, and neither group touches the other's ranges.
constexpr Handler AddFireMagicV = AddsDamage<&NpcRecord::m_MagicDamage, &PerElement<DamageRange>::fire>;
constexpr Handler AddLightingMagicV = AddsDamage<&NpcRecord::m_MagicDamage, &PerElement<DamageRange>::lighting>;
constexpr Handler AddEarthMagicV = AddsDamage<&NpcRecord::m_MagicDamage, &PerElement<DamageRange>::earth>;
constexpr Handler AddColdMagicV = AddsColdDamage<&NpcRecord::m_MagicDamage>;

// The local player only.
constexpr Handler LuckyV = ForLocalPlayer<Current<&NpcValues::luck>>;
constexpr Handler AddTakeWeight = ForLocalPlayer<Current<&NpcValues::carryWeight>>;
// The filter takes a finished handler as its template argument, so the value still lands in the
// bonuses and is cleared along with them.
constexpr Handler ExpEnhanceP = ForLocalPlayer<Bonus<&NpcBonuses::expPercent>>;
constexpr Handler SkillExpEnhanceP = ForLocalPlayer<Bonus<&NpcBonuses::skillExpPercent>>;
constexpr Handler StrengthV = ChangesPlayer<&KPlayer::ChangeCurStrength>;
constexpr Handler DexterityV = ChangesPlayer<&KPlayer::ChangeCurDexterity>;
constexpr Handler VitalityV = ChangesPlayer<&KPlayer::ChangeCurVitality>;
constexpr Handler EnergyV = ChangesPlayer<&KPlayer::ChangeCurEngergy>;
// Each of the four gets the full value: 5 raises strength, dexterity, vitality and energy by 5
// apiece.
constexpr Handler AddAllAttriButeV = Each<StrengthV, DexterityV, VitalityV, EnergyV>;

// Returns a reference, so that the caller adds in place. A source other than the two mastery
// skills, including the default 0 of KNpc::ModifyAttrib, goes to the general bonus.
WeaponBonus& WeaponBonusOf(KNpc& npc, int source) {
    if (source == kMeleeMasterySkill) return npc.m_Bonus.meleeWeapon;
    if (source == kRangedMasterySkill) return npc.m_Bonus.rangedWeapon;
    return npc.m_Bonus.anyWeapon;
}

// An attribute has to come off with the same source skill that it was put on with, or the amount
// leaves a different weapon bonus from the one it entered.
void AddPhysicsDamageP(KNpc& npc, const KMagicAttrib& attrib, int source) {
    AddTo(WeaponBonusOf(npc, source).physicsDamagePercent, attrib.nValue[0]);
}

void DeadlyStrikeEnhanceP(KNpc& npc, const KMagicAttrib& attrib, int source) {
    AddTo(WeaponBonusOf(npc, source).deadlyStrikePercent, attrib.nValue[0]);
}

void AttackRatingEnhanceP(KNpc& npc, const KMagicAttrib& attrib, int source) {
    const bool mastery = source == kMeleeMasterySkill || source == kRangedMasterySkill;
    // Without a mastery skill the rating goes straight into the current values and not into the
    // general weapon bonus, unlike the damage and deadly strike percentages above.
    int& rating = mastery ? WeaponBonusOf(npc, source).attackRating : npc.m_Cur.attackRating;
    // The share is of the base rating in both cases: a base of 200 and 15 percent add 30, either
    // to the weapon bonus or to the current rating.
    AddTo(rating, PercentOf(npc.m_Base.attackRating, attrib.nValue[0]));
}

void SlowMissleB(KNpc& npc, const KMagicAttrib& attrib, int) {
    // The flag takes part in the sum as 0 or 1: 0 + 1 is above zero and sets it, 1 - 1 is not and
    // clears it. The 64-bit sum cannot overflow for an extreme value.
    npc.m_Bonus.slowMissle = int64_t{npc.m_Bonus.slowMissle} + attrib.nValue[0] > 0;
}

// The bonus is kept in tenths, so that several small percentages add up and come off exactly.
int RaisedSpeed(int base, int16_t& tenths, int percent) {
    // With a base of 10, 5 percent is 5 tenths and the speed stays 10; a second 5 percent makes 10
    // tenths and the speed 11. Taking one off returns to 5 tenths and to 10.
    tenths = static_cast<int16_t>(WrappingAdd(tenths, PercentOf(WrappingMultiply(base, 10), percent)));
    // The speed is derived from the base and the whole sum each time, so the fraction dropped by
    // the division is not lost for later changes.
    return WrappingAdd(base, tenths / 10);
}

void FastWalkRunP(KNpc& npc, const KMagicAttrib& attrib, int) {
    // Walking and running have different bases and so keep separate tenths. The current speed is
    // assigned and not added to, so it has to be reset together with the tenths, as
    // ResetDerivedValues does.
    npc.m_Cur.walkSpeed = RaisedSpeed(npc.m_Base.walkSpeed, npc.m_Bonus.walkSpeedTenths, attrib.nValue[0]);
    npc.m_Cur.runSpeed = RaisedSpeed(npc.m_Base.runSpeed, npc.m_Bonus.runSpeedTenths, attrib.nValue[0]);
}

// Attribute 279 works exactly like 111 and adds to the same tenths.
constexpr Handler FastWalkRunLatentP = FastWalkRunP;

// The counter runs down by itself, so there is nothing to take back.
void WalkRunShadow(KNpc& npc, const KMagicAttrib& attrib, int) {
    // The amount is the second value, unlike in most handlers. A negated attribute fails the test
    // and leaves the counter running.
    if (attrib.nValue[1] > 0) AddTo(npc.m_Condition.afterImages, attrib.nValue[1]);
}

void ClearCD(KNpc& npc, const KMagicAttrib& attrib, int) {
    const int exception = attrib.nValue[0];
    // Running cooldowns are cleared only when the attribute is put on; a negated value skips this
    // and just switches the exception off below.
    if (exception > 0) npc.m_SkillList.ClearAllCDExcept();
    // Assigned and not added, so the latest attribute decides, and a value of zero or less stores
    // 0.
    npc.m_Bonus.noCooldownExcept = exception > 0 ? exception : 0;
}

void SkillReplace(KNpc& npc, const KMagicAttrib& attrib, int) {
    const int ids = attrib.nValue[0];
    // Two skill ids are packed into one value, the first in the upper 16 bits and the second in
    // the lower: 2162722 is 33 * 65536 + 34 and gives 33 and 34. A value of zero or less is
    // ignored, which keeps a negated pair from being unpacked into wrong ids.
    if (ids > 0) npc.m_SkillList.SkillReplace(ids >> 16, ids & 0xFFFF);
}

// Taking the attribute off negates the skill id along with the levels.
void AllSkillV(KNpc& npc, const KMagicAttrib& attrib, int) {
    // Only the id is turned positive again, while the levels keep their sign. Levels 2 for skill
    // 40 come off as -2 and -40, which becomes skill 40 with -2 levels.
    const int skillId = attrib.nValue[2] < 0 ? attrib.Negated().nValue[2] : attrib.nValue[2];
    npc.m_SkillList.AllSkillV(skillId, attrib.nValue[0]);
}

void TextColor(KNpc& npc, const KMagicAttrib& attrib, int) {
    // Assigned as a flag: a positive value turns it on, and zero or a negated value turns it off.
    // Characters that are not players are left alone.
    if (npc.IsKindPlayer()) npc.m_Bonus.textColor = attrib.nValue[0] > 0;
}

// One entry of the list below. The number is used directly as an index into kHandlers, so it must
// lie from 0 up to, but not including, magic::kIdCount.
struct Slot {
    int attribute;
    Handler handler;
};

// By number, because the server gives some numbers another meaning than their names in the data files have. The
// attributes missing here (potions, hiding, triggered skills and the like) are carried out by the server alone.
// clang-format off
constexpr Slot kSlots[] = {
    {30, ArmorDefenseV}, {45, ExDefenseV}, {58, IgnoreDefenseP}, {85, LifeMaxV}, {86, LifeMaxP}, {87, LifeV},
    {88, LifeReplenishV}, {89, ManaMaxV}, {90, ManaMaxP}, {91, ManaV}, {92, ManaReplenishV}, {93, StaminaMaxV},
    {94, StaminaMaxP}, {95, StaminaV}, {97, StrengthV}, {98, DexterityV}, {99, VitalityV}, {100, EnergyV},
    {101, BlessSummonP}, {102, FireresP}, {103, LightingresP}, {104, PhysicsresP}, {105, ColdresP},
    {106, FreezeTimeReduceP}, {107, BurnTimeReduceP}, {110, StunTimeReduceP}, {111, FastWalkRunP},
    {112, VisionRadiusP}, {113, FastHitRecoverV}, {114, AllresP}, {115, AttackSpeedV}, {116, CastSpeedV},
    {117, MeleeDamageReturnV}, {118, MeleeDamageReturnP}, {119, RangeDamageReturnV}, {120, RangeDamageReturnP},
    {121, AddPhysicsDamageV}, {122, AddFireDamageV}, {123, AddColdDamageV}, {124, AddLightingDamageV},
    {126, AddPhysicsDamageP}, {127, SlowMissleB}, {128, ImmunityStunP}, {129, PhysicsArmorV}, {130, ColdArmorV},
    {131, FireArmorV}, {132, EarthArmorV}, {133, LightingArmorV}, {134, Damage2AddManaP}, {135, LuckyV},
    {136, StealLifeP}, {137, StealManaP}, {139, AllSkillV}, {140, ClearCD}, {141, DoWeakP}, {142, ImmunityConfuseP},
    {146, DeadlyStrikeEnhanceP}, {147, StunEnhanceP}, {149, ManaShieldP}, {150, ArmorDefenseV},
    {152, FatallyStrikeEnhanceP}, {155, PhysicsResMaxP}, {156, ColdResMaxP}, {157, FireResMaxP},
    {158, LightingResMaxP}, {159, EarthResMaxP}, {160, AllResMaxP}, {161, ColdEnhanceP}, {162, FireEnhanceP},
    {163, LightingEnhanceP}, {164, FatallyStrikeResP}, {165, TextColor}, {166, AttackRatingEnhanceV},
    {167, AttackRatingEnhanceP}, {168, AddPhysicsMagicV}, {169, AddColdMagicV}, {170, AddFireMagicV},
    {171, AddLightingMagicV}, {172, AddEarthMagicV}, {173, EarthEnhanceP}, {174, DynamicMagicShieldV},
    {175, StaticMagicShieldP}, {176, EarthResP}, {177, AddEarthDamageV}, {178, ExpEnhanceP}, {179, AddExDefenseV},
    {181, AddExDefenseP}, {182, AddAllAttriButeV}, {186, AddTakeWeight}, {189, ManaReplenishP}, {190, LifeReplenishP},
    {193, SorbDamageP}, {198, AllMagicDeadlyStrike}, {199, FireDeadlyStrike}, {200, LightDeadlyStrike},
    {201, ColdDeadlyStrike}, {202, EarthDeadlyStrike}, {203, AdditionalHeal}, {204, ReducePhysicsDeadlyStrike},
    {205, ReduceMagicDeadlyStrike}, {206, ReduceFireDeadlyStrike}, {207, ReduceLightDeadlyStrike},
    {208, ReduceColdDeadlyStrike}, {209, ReduceEarthDeadlyStrike}, {210, IgnorePhysicsResist},
    {211, IgnoreMagicResist}, {212, IgnoreFireResist}, {213, IgnoreLightResist}, {214, IgnoreColdResist},
    {215, IgnoreEarthResist}, {216, IgnoreExDefence}, {217, FixManaShieldP}, {223, AntiDoHurtP}, {226, BlockRate},
    {227, EnhanceHitRate}, {228, LightingEffectEnhanceP}, {229, ConfuseTimeReduceP}, {230, FireEffectEnhanceP},
    {234, PhysicsDeadlyStrikeDamageP}, {235, MagicDeadlyStrikeDamageP}, {246, FiveElementsEnhanceV},
    {247, FiveElementsResistV}, {253, LuckyStrikeP}, {263, SkillExpEnhanceP}, {265, MeleeDamageReturnManaP},
    {266, RangeDamageReturnManaP}, {270, AntiBlockRate}, {271, AntiEnhanceHitRate}, {272, WalkRunShadow},
    {274, ManaToSkillEnhanceP}, {279, FastWalkRunLatentP}, {281, AttackSlowHitRecover}, {286, ModifyPkRate},
    {297, DoHurtP}, {308, SkillReplace}, {312, PhysicsArmorV}, {313, FireArmorV}, {314, LightingArmorV},
    {315, ColdArmorV}, {316, EarthArmorV}, {318, LuckyPhysicsStrikeP}, {319, LuckyFireStrikeP},
    {320, LuckyLightStrikeP}, {321, LuckyColdStrikeP}, {322, LuckyEarthStrikeP}, {323, StealLifeDefenceP},
    {324, StealManaDefenceP}, {325, ReturnResP}, {326, RealDamageV}, {327, AddLifePotionEffectP},
    {328, AddManaPotionEffectP},
};
// clang-format on

constexpr auto kHandlers = [] {
    // Starts with null handlers, so a number that kSlots does not list stays null and is skipped
    // by ModifyAttrib.
    std::array<Handler, magic::kIdCount> handlers{};
    // This runs during compilation, so a number outside the array stops the build and does not
    // write past the end. If a number were listed twice, the later entry would replace the earlier
    // one.
    for (const Slot& slot : kSlots) handlers[slot.attribute] = slot.handler;
    return handlers;
}();

}  // namespace

void KNpcAttribModify::ModifyAttrib(KNpc& npc, const KMagicAttrib& attrib, int sourceSkillId) const {
    // As an unsigned number a negative type becomes very large, -1 turning into 4294967295, so the
    // single upper bound below rejects it as well.
    const auto attribute = static_cast<uint32_t>(attrib.nAttribType);
    // A number without a handler, such as 108, is passed over silently and the character stays
    // unchanged.
    if (attribute < kHandlers.size() && kHandlers[attribute]) kHandlers[attribute](npc, attrib, sourceSkillId);
}
