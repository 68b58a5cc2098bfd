/*
 * Fills character templates from rows of the settings table and picks the type names that bodies
 * go by. A template is read the first time its index is asked for and then served from one shared
 * cache until the whole cache is released. The type names bypass that cache: those of templates
 * are looked up in the tables at each call, those of players are built in.
 */
#include "core/npc/npc_template.h"

#include <array>
#include <memory>

#include "base/game_text.h"
#include "base/tab_file.h"
#include "core/core.h"

namespace {

constexpr int kFirstRow = 2;
constexpr size_t kMaxTypeNameLength = 31;

constexpr TabIntColumn<KNpcTemplate> kColumns[] = {
    {"Kind", &KNpcTemplate::m_nKind},
    {"Camp", &KNpcTemplate::m_nCamp},
    {"Series", &KNpcTemplate::m_nSeries},
    {"HeadImage", &KNpcTemplate::m_nHeadImage},
    {"ClientOnly", &KNpcTemplate::m_nClientOnly},
    {"CorpseIdx", &KNpcTemplate::m_nCorpseIdx},
    {"DeathFrame", &KNpcTemplate::m_nDeathFrame, 12},
    {"WalkFrame", &KNpcTemplate::m_nWalkFrame, 15},
    {"RunFrame", &KNpcTemplate::m_nRunFrame, 15},
    {"HurtFrame", &KNpcTemplate::m_nHurtFrame, 10},
    {"WalkSpeed", &KNpcTemplate::m_nWalkSpeed, 5},
    {"AttackSpeed", &KNpcTemplate::m_nAttackSpeed, 20},
    {"CastSpeed", &KNpcTemplate::m_nCastSpeed, 20},
    {"RunSpeed", &KNpcTemplate::m_nRunSpeed, 10},
    {"StandFrame", &KNpcTemplate::m_nStandFrame, 15},
    {"StandFrame1", &KNpcTemplate::m_nStandFrame1, 15},
    {"ArmorType", &KNpcTemplate::m_nArmorType},
    {"HelmType", &KNpcTemplate::m_nHelmType},
    {"WeaponType", &KNpcTemplate::m_nWeaponType},
    {"HorseType", &KNpcTemplate::m_nHorseType, kNoHorse},
    {"RideHorse", &KNpcTemplate::m_nRideHorse},
    {"Stature", &KNpcTemplate::m_nStature},
    {"LifeBarType", &KNpcTemplate::m_nLifeBarType},
    {"ShowLifePercent", &KNpcTemplate::m_nShowLifePercent},
};

// Owns every template handed out, so a pointer from g_GetNpcTemplate dangles once the cache is
// released.
std::array<std::unique_ptr<KNpcTemplate>, MAX_NPC_TEMPLATE> g_pNpcTemplate;

bool IsTemplateIndex(int index) { return index >= 0 && index < MAX_NPC_TEMPLATE; }

}  // namespace

// Index 0 is row 2 and index 5 is row 7. The player bodies' indices, -1 and -2, have no row and
// leave the fields as they were.
void KNpcTemplate::InitNpcBaseData(int index) {
    if (index < 0) return;
    ReadIntColumns(g_NpcSetting, index + kFirstRow, kColumns, *this);
}

const KNpcTemplate* g_GetNpcTemplate(int index) {
    if (!IsTemplateIndex(index)) return nullptr;
    auto& cached = g_pNpcTemplate[index];
    // The object is kept whatever the read found, so a non-null result does not prove that the
    // table has such a row.
    if (!cached) {
        cached = std::make_unique<KNpcTemplate>();
        cached->InitNpcBaseData(index);
    }
    return cached.get();
}

void g_ReleaseNpcTemplates() { g_pNpcTemplate = {}; }

std::string g_GetNpcResType(int templateIndex) {
    const std::string_view fallback = g_NpcKindFile.GetValue(kFirstRow, "CharacterName");
    // With a table height of 10 the last index that passes is 8, which is row 10.
    const bool hasRow = templateIndex >= 0 && templateIndex <= g_NpcSetting.GetHeight() - kFirstRow;
    const std::string_view named = hasRow ? g_NpcSetting.GetValue(templateIndex + kFirstRow, "NpcResType") : "";
    return std::string((named.empty() ? fallback : named).substr(0, kMaxTypeNameLength));
}

std::string g_GetPlayerResType(bool male, int playerClass) {
    static const std::string kMale[kPlayerClassCount] = {"男甲士"_gbk, "男术士"_gbk, "男异人"_gbk};
    static const std::string kFemale[kPlayerClassCount] = {"女甲士"_gbk, "女术士"_gbk, "女异人"_gbk};
    if (playerClass < 0 || playerClass >= kPlayerClassCount) return {};
    return male ? kMale[playerClass] : kFemale[playerClass];
}
