// A character's fighting values: those with a base value, and the bonuses that only attributes give.
#pragma once

#include <cstdint>

template <typename T>
struct PerElement {
    T physics{}, fire{}, cold{}, lighting{}, earth{};

    bool operator==(const PerElement&) const = default;
};

struct DamageRange {
    int min = 0, middle = 0, max = 0;

    bool operator==(const DamageRange&) const = default;
};

// Held twice: the base values, and the current ones that equipment and states have changed.
struct NpcValues {
    int lifeMax = 100, lifeReplenish = 0;
    int manaMax = 100, manaReplenish = 0;
    int staminaMax = 100;
    int attackRating = 100;
    int evade = 10;
    int exDefense = 0;
    PerElement<int> resist, resistMax;
    int attackSpeed = 0, castSpeed = 0;  // bonuses, in tenths of a frame
    int visionRadius = 0;
    int hitRecover = 0;
    int carryWeight = 0;
    int luck = 0;
    int jumpReach = 40;                                // the longest jump, in steps
    int jumpSpeed = 12, walkSpeed = 6, runSpeed = 10;  // map units a step

    bool operator==(const NpcValues&) const = default;
};

// Bonuses that exist once in general and once for each weapon mastery.
struct WeaponBonus {
    int physicsDamagePercent = 0;
    int deadlyStrikePercent = 0;
    int attackRating = 0;  // masteries only: the general bonus goes straight into the current attack rating

    bool operator==(const WeaponBonus&) const = default;
};

// All zero on a character without equipment and states. The client only shows most of them; the server does the sums.
struct NpcBonuses {
    // Attack.
    WeaponBonus anyWeapon, meleeWeapon, rangedWeapon;
    int physicsDamage = 0, physicsMagic = 0, realDamage = 0;
    PerElement<int> enhancePercent, effectEnhancePercent;
    PerElement<int> deadlyStrike, ignoreResist, luckyStrikePercent;
    int anyLuckyStrikePercent = 0;
    int physicsDeadlyStrikeDamagePercent = 0, magicDeadlyStrikeDamagePercent = 0;
    int fatallyStrikePercent = 0;
    int ignoreDefensePercent = 0, ignoreExDefense = 0;
    int stealLifePercent = 0, stealManaPercent = 0;
    int enhanceHitRate = 0, antiBlockRate = 0;
    int doHurtPercent = 0, doWeakPercent = 0, stunEnhancePercent = 0, slowHitRecover = 0;
    int fiveElementsEnhance = 0, manaToSkillEnhancePercent = 0, blessSummonPercent = 0;

    // Defence.
    PerElement<int> armor, reduceDeadlyStrike;
    int manaShieldPercent = 0, dynamicMagicShield = 0, staticMagicShieldPercent = 0, sorbDamagePercent = 0;
    int meleeReturn = 0, meleeReturnPercent = 0, meleeReturnManaPercent = 0;
    int rangeReturn = 0, rangeReturnPercent = 0, rangeReturnManaPercent = 0;
    int returnResistPercent = 0, damageToManaPercent = 0;
    int fatallyStrikeResistPercent = 0, fiveElementsResist = 0;
    int stealLifeDefencePercent = 0, stealManaDefencePercent = 0;
    int blockRate = 0, antiEnhanceHitRate = 0, antiDoHurtPercent = 0;
    int freezeTimeReducePercent = 0, stunTimeReducePercent = 0, burnTimeReducePercent = 0;
    int confuseTimeReducePercent = 0, immunityStunPercent = 0, immunityConfusePercent = 0;
    bool slowMissle = false;
    int missleCollisionPercent = 0;

    // Recovery and the rest.
    int lifeReplenishPercent = 0, manaReplenishPercent = 0;
    int lifePotionPercent = 0, manaPotionPercent = 0, additionalHeal = 0;
    int16_t walkSpeedTenths = 0, runSpeedTenths = 0;
    int visionRadiusPercent = 0;
    int expPercent = 0, skillExpPercent = 0;
    int pkRate = 0;
    int noCooldownExcept = 0;  // while positive, only the skill of this id has a cooldown
    bool textColor = false;

    bool operator==(const NpcBonuses&) const = default;
};
