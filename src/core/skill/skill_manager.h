// The owner of all skill objects, each built from the skill tables when it is first asked for.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/skill/skill_interface.h"

class KSkillManager {
public:
    // Indexes the ordinary, state and summon skill tables, which must be loaded. Drops every object built before.
    bool Init();

    // Null for an id or a level out of range and for an id that no table defines.
    const ISkill* GetSkill(int id, int level);
    // The same, and null for a summon skill too.
    const KSkill* GetOrdinSkill(int id, int level);

private:
    struct Entry {
        int row = 0;  // 0: not defined
        int style = 0;
        int firstBuiltLevel = 0;
        std::vector<std::unique_ptr<ISkill>> levels;  // by level; empty until the skill is first asked for
    };

    const ISkill* InstanceSkill(int id, int level);

    std::array<Entry, kMaxSkillId + 1> m_Entries;
};

extern KSkillManager g_SkillManager;
