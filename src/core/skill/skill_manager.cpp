/*
 * Records where each skill is defined, then builds one object per id and level when it is asked
 * for. Init fills an entry with a table row and a style; GetSkill checks the ranges and returns
 * the stored object, or has InstanceSkill build and store it. The tables must stay loaded after
 * Init, because a build reads its row again.
 */
#include "core/skill/skill_manager.h"

#include <algorithm>

#include "base/tab_file.h"
#include "core/core.h"
#include "core/skill/skill.h"
#include "core/skill/summon_skill.h"

KSkillManager g_SkillManager;

namespace {

// Of the ordinary and the state table.
constexpr int kLastRow = 2001;

// Null for a style that no class serves.
const KTabFile* TableOfStyle(int style) {
    switch (style) {
        case SKILL_SS_MISSLES:
        case SKILL_SS_MELEE:
        case SKILL_SS_INITIATIVE:
        case SKILL_SS_PASSIVITY:
        case SKILL_SS_NOCAST: return &g_OrdinSkillsSetting;
        case SKILL_SS_IB: return &g_IBSkillsSetting;
        case SKILL_SS_SUMMON: return &g_SummonSkillsSetting;
        default: return nullptr;
    }
}

std::unique_ptr<ISkill> ReadSkill(int style, const KTabFile& table, int row) {
    if (style == SKILL_SS_SUMMON) {
        auto summon = std::make_unique<KSummonSkill>();
        summon->GetInfoFromTabFile(table, row);
        return summon;
    }
    auto skill = std::make_unique<KSkill>();
    if (style == SKILL_SS_IB) {
        skill->GetInfoFromIBTabFile(table, row);
    } else {
        skill->GetInfoFromOrdinTabFile(table, row);
    }
    return skill;
}

// Whatever is not a summon skill is taken for a KSkill, with no test for null, so another ISkill
// class would need its own branch.
std::unique_ptr<ISkill> CopySkill(const ISkill& source) {
    if (const auto* summon = source.AsSummon()) return std::make_unique<KSummonSkill>(*summon);
    return std::make_unique<KSkill>(*source.AsOrdinary());
}

}  // namespace

bool KSkillManager::Init() {
    // Destroys the built objects, so pointers handed out earlier end here.
    for (Entry& entry : m_Entries) entry = {};

    for (int row = 2; row <= std::min(g_OrdinSkillsSetting.GetHeight(), kLastRow); ++row) {
        const int id = g_OrdinSkillsSetting.GetInteger(row, "SkillId", -1);
        const int style = g_OrdinSkillsSetting.GetInteger(row, "SkillStyle", -1);
        if (id > 0 && id < kFirstStateSkillId && style >= 0) m_Entries[id] = {.row = row, .style = style};
    }
    for (int row = 2; row <= std::min(g_IBSkillsSetting.GetHeight(), kLastRow); ++row) {
        const int id = g_IBSkillsSetting.GetInteger(row, "SkillId", -1);
        // Table ids 0 to 1999 become skill ids 2000 to 3999: id 5 goes to entry 2005.
        if (id < 0 || id >= kMaxSkillId - kFirstStateSkillId) continue;
        m_Entries[kFirstStateSkillId + id] = {.row = row, .style = SKILL_SS_IB};
    }
    for (int row = 2; row <= g_SummonSkillsSetting.GetHeight(); ++row) {
        const int id = g_SummonSkillsSetting.GetInteger(row, "id", -1);
        // Runs last and accepts 1 to 4000, so a summon skill replaces an ordinary or state skill
        // of the same id.
        if (id > 0 && id <= kMaxSkillId) m_Entries[id] = {.row = row, .style = SKILL_SS_SUMMON};
    }
    return true;
}

const ISkill* KSkillManager::GetSkill(int id, int level) {
    if (id < 1 || id > kMaxSkillId || level < 1 || level > kMaxSkillLevel) return nullptr;
    const auto& levels = m_Entries[id].levels;
    return !levels.empty() && levels[level] ? levels[level].get() : InstanceSkill(id, level);
}

const KSkill* KSkillManager::GetOrdinSkill(int id, int level) {
    const ISkill* skill = GetSkill(id, level);
    return skill ? skill->AsOrdinary() : nullptr;
}

const ISkill* KSkillManager::InstanceSkill(int id, int level) {
    Entry& entry = m_Entries[id];
    const KTabFile* table = TableOfStyle(entry.style);
    // An undefined entry has style 0, which does map to a table, so the row has to be tested too.
    if (entry.row == 0 || !table) return nullptr;

    std::unique_ptr<ISkill> skill;
    // Asked first for level 5, a skill is read from its row and gets 50 slots, slot 0 unused;
    // level 7 is then copied from level 5.
    if (entry.firstBuiltLevel == 0) {
        skill = ReadSkill(entry.style, *table, entry.row);
        entry.firstBuiltLevel = level;
        entry.levels.resize(kMaxSkillLevel + 1);
    } else {
        skill = CopySkill(*entry.levels[entry.firstBuiltLevel]);
    }
    // The caller's id is used because a state skill's row holds the id without the offset.
    skill->m_nId = id;
    skill->m_nLevel = level;
    skill->LoadSkillLevelData(*table, level, entry.row);
    entry.levels[level] = std::move(skill);
    return entry.levels[level].get();
}
