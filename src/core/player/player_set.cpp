/*
 * Fills the level tables, the skill table and the titles from tab files, and answers lookups in
 * them by class, level, skill id or title id. KPlayerSet::Init drives the work: it prepares the
 * player slots first and then loads the tables one after another. The getters read what that run
 * stored and change nothing, so before it they find only zeros and empty maps. Rows and columns of
 * the files count from 1, while the arrays and the title vector count from 0, hence the offsets in
 * the code.
 */
#include "core/player/player_set.h"

#include "base/encoded_text.h"
#include "base/string_util.h"
#include "base/tab_file.h"
#include "base/wrapping.h"
#include "core/player/player.h"
#include "engine/log.h"

KPlayerSet PlayerSet;

namespace {

constexpr bool IsClass(int playerClass) { return playerClass >= 0 && playerClass < kPlayerClassCount; }

}  // namespace

bool KLevelAdd::Init() {
    constexpr int kColumnsPerClass = 6;
    KTabFile gains, factors;
    if (!gains.Load("\\settings\\npc\\player\\level_add.txt")) return false;
    if (!factors.Load("\\settings\\npc\\player\\basenumcalc.txt")) return false;

    for (int playerClass = 0; playerClass < kPlayerClassCount; ++playerClass) {
        ClassTable& table = m_Classes[playerClass];
        for (int level = 1; level <= kMaxLevel; ++level) {
            for (int attribute = 0; attribute < kAttributeCount; ++attribute) {
                // Each class has a block of six columns, of which the first four are read. Class
                // 2, attribute 1 is column 2 * 6 + 1 + 1 = 14, and level 1 is in row 2.
                const int column = playerClass * kColumnsPerClass + attribute + 1;
                table.gains[level - 1][attribute] = gains.GetInteger(level + 1, column);
            }
        }
        for (int factor = 0; factor < kFactorCount; ++factor) {
            // Class 0 is in row 2 and factor 0 in column 2. The last argument is the fallback: 1
            // for the percent factors from kPhysicsMin on, 0 for those before it.
            table.factors[factor] = factors.GetInteger(playerClass + 2, factor + 2, factor >= kPhysicsMin ? 1 : 0);
        }
    }
    return true;
}

int KLevelAdd::Sum(Attribute attribute, int from, int to, int playerClass) const {
    // These checks keep `level - 1` inside the array. A `from` above `to` passes them, but the
    // loop then does not run and the sum stays 0.
    if (!IsClass(playerClass) || from < 1 || to > kMaxLevel) return 0;
    int sum = 0;
    for (int level = from; level <= to; ++level) AddTo(sum, m_Classes[playerClass].gains[level - 1][attribute]);
    return sum;
}

int KLevelAdd::Get(Factor factor, int playerClass) const {
    return IsClass(playerClass) ? m_Classes[playerClass].factors[factor] : 0;
}

bool KLevelMagic::Init() {
    constexpr std::string_view kLevel = "LEVEL";
    KTabFile table;
    if (!table.Load("\\settings\\npc\\player\\level_magic.txt")) return false;

    // Cleared only after the file has loaded, so a failed reload keeps the earlier skills.
    m_Skills.clear();
    for (int row = 2; row <= table.GetHeight(); ++row) {
        const auto id = table.FindInteger(row, 1);
        if (!id) continue;
        Skill skill{.parent = {table.GetInteger(row, "PARENTID"), table.GetInteger(row, "PARENTLEVEL")}};
        // The table's own search goes by prefix, and would take "LEVEL1" for "LEVEL" or "LEVEL12" for "LEVEL1".
        for (int column = 2; column <= table.GetWidth(); ++column) {
            const std::string_view name = table.GetValue(1, column);
            if (!name.starts_with(kLevel)) continue;
            const std::string_view number = name.substr(kLevel.size());
            // The rest of the name decides: "LEVEL" alone holds the required level, "LEVEL12" the
            // experience that reaches level 12, and a rest that is not a number is ignored.
            if (number.empty()) skill.requiredLevel = table.GetInteger(row, column);
            if (IsIntegerNumber(number)) skill.experience.emplace(ParseInteger(number), table.GetInteger(row, column));
        }
        // emplace keeps the entry that is already there, so the first of two rows with the same id
        // wins.
        m_Skills.emplace(*id, std::move(skill));
    }
    return true;
}

const KLevelMagic::Skill& KLevelMagic::Find(int skillId) const {
    // One shared empty skill stands for every unknown id, so the getters need no null check. It is
    // static because a reference to it is returned.
    static const Skill none;
    const auto found = m_Skills.find(skillId);
    return found == m_Skills.end() ? none : found->second;
}

int KLevelMagic::GetNextExp(int skillId, int level) const {
    const auto& experience = Find(skillId).experience;
    // The map is keyed by the level reached: the step from level 3 to 4 is under 4. The last level
    // has no next entry and gives 0.
    const auto found = experience.find(WrappingAdd(level, 1));
    return found == experience.end() ? 0 : found->second;
}

int KLevelMagic::GetReqLevel(int skillId) const { return Find(skillId).requiredLevel; }

KLevelMagic::Parent KLevelMagic::GetParent(int skillId) const { return Find(skillId).parent; }

bool KPlayerSet::Init() {
    // The slots come first, so that a missing table leaves them usable.
    for (int slot = 0; slot < MAX_PLAYER; ++slot) {
        KPlayer& player = Player[slot];
        player.Release();
        player.SetPlayerIndex(slot);
        player.m_cAI.Init();
        player.m_cPartner.Init(slot);
        player.m_ItemList.Init(slot);
    }
    // Stops at the first failure: without the level tables, neither the skills nor the titles are
    // loaded.
    return m_cLevelAdd.Init() && m_cLevelMagic.Init() && LoadTitles();
}

bool KPlayerSet::LoadTitles() {
    constexpr const char* kFile = "\\settings\\PlayerTitle.txt";
    constexpr int kDefaultColor = 0xFF00C8;
    enum Column { kName = 1, kPicture = 2, kColor = 4, kFirstExtra = 7, kSecondExtra = 8 };

    m_Titles.clear();
    KTabFile table;
    if (!table.Load(kFile)) {
        engine::Log("Can't load %s", kFile);
        return false;
    }
    for (int row = 2; row <= table.GetHeight(); ++row) {
        // Blank rows get an entry too, because a title's id is its position: row 2 is title 1, row
        // 3 is title 2. Skipping a row would shift all later ids.
        m_Titles.push_back({.name = table.GetString(row, kName),
                            .picture = table.GetString(row, kPicture),
                            .color = table.GetInteger(row, kColor, kDefaultColor),
                            .extra = {table.GetInteger(row, kFirstExtra), table.GetInteger(row, kSecondExtra)}});
    }
    if (m_Titles.empty()) engine::Log("%s is null!!", kFile);
    return !m_Titles.empty();
}

const KPlayerTitle* KPlayerSet::GetTitle(int id) const {
    // With three titles the valid ids are 1 to 3. The pointer leads into m_Titles, so it must not
    // be kept across another LoadTitles.
    return id > 0 && id <= std::ssize(m_Titles) ? &m_Titles[id - 1] : nullptr;
}
