// What all players share: the gains by level and class, the skills that level by experience, and the titles.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/game_text.h"
#include "core/npc/npc_types.h"

// Every getter gives 0 for a class or a range of levels that does not exist.
class KLevelAdd {
public:
    static constexpr int kMaxLevel = 200;

    bool Init();

    // The points gained over the levels `from` to `to`, both included.
    int GetStrengthPerLevel(int from, int to, int playerClass) const { return Sum(kStrength, from, to, playerClass); }
    int GetDexterityPerLevel(int from, int to, int playerClass) const { return Sum(kDexterity, from, to, playerClass); }
    int GetConstitutionPerLevel(int from, int to, int playerClass) const {
        return Sum(kVitality, from, to, playerClass);
    }
    int GetIntellectPerLevel(int from, int to, int playerClass) const { return Sum(kEnergy, from, to, playerClass); }

    int GetLifePerConstitution(int playerClass) const { return Get(kLife, playerClass); }
    int GetManaPerIntellect(int playerClass) const { return Get(kMana, playerClass); }
    int GetAttackRatePerDexterity(int playerClass) const { return Get(kAttackRate, playerClass); }
    int GetDefencePerDexterity(int playerClass) const { return Get(kDefence, playerClass); }
    // Percent of strength.
    int GetBasePhysicsDamageMin(int playerClass) const { return Get(kPhysicsMin, playerClass); }
    int GetBasePhysicsDamageMax(int playerClass) const { return Get(kPhysicsMax, playerClass); }
    // Percent of energy.
    int GetBaseMagicDamageMin(int playerClass) const { return Get(kMagicMin, playerClass); }
    int GetBaseMagicDamageMax(int playerClass) const { return Get(kMagicMax, playerClass); }

private:
    // Both in the order of the tables' columns.
    enum Attribute { kStrength, kDexterity, kVitality, kEnergy, kAttributeCount };
    enum Factor { kLife, kMana, kAttackRate, kDefence, kPhysicsMin, kPhysicsMax, kMagicMin, kMagicMax, kFactorCount };

    struct ClassTable {
        std::array<std::array<int, kAttributeCount>, kMaxLevel> gains{};
        std::array<int, kFactorCount> factors{};
    };

    int Sum(Attribute attribute, int from, int to, int playerClass) const;
    int Get(Factor factor, int playerClass) const;

    std::array<ClassTable, kPlayerClassCount> m_Classes;
};

// Every getter gives 0 for what the table lacks.
class KLevelMagic {
public:
    // The skill, and its level, that must be learned first.
    struct Parent {
        int id = 0;
        int level = 0;
    };

    bool Init();

    bool IsExpSkill(int skillId) const { return m_Skills.contains(skillId); }
    // The experience that takes the skill from `level` to the next one.
    int GetNextExp(int skillId, int level) const;
    // The player level that the skill needs.
    int GetReqLevel(int skillId) const;
    Parent GetParent(int skillId) const;

private:
    struct Skill {
        int requiredLevel = 0;
        Parent parent;
        std::map<int, int> experience;  // by the level that it reaches
    };

    const Skill& Find(int skillId) const;

    std::map<int, Skill> m_Skills;
};

struct KPlayerTitle {
    GameText name;
    std::string picture;  // empty for a title shown as text
    int color = 0;        // 0xRRGGBB
    std::array<int, 2> extra{};
};

class KPlayerSet {
public:
    // Loads the tables and sets up both player slots.
    bool Init();

    // Null for 0 and for an id without a title.
    const KPlayerTitle* GetTitle(int id) const;

    KLevelAdd m_cLevelAdd;
    KLevelMagic m_cLevelMagic;

private:
    bool LoadTitles();

    std::vector<KPlayerTitle> m_Titles;  // title 1 first
};

extern KPlayerSet PlayerSet;
