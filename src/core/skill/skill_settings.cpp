// How a skill gets its values: from its table row, then from its level script.
#include <algorithm>
#include <climits>
#include <cmath>

#include "base/file_path.h"
#include "base/format.h"
#include "base/string_util.h"
#include "base/tab_file.h"
#include "core/npc/npc_types.h"
#include "core/player/player_set.h"
#include "core/skill/skill.h"
#include "core/skill/skill_common.h"
#include "script/lua_script.h"

namespace {

constexpr size_t kMaxNameLength = 63;
constexpr size_t kMaxDescriptionLength = 255;
constexpr size_t kMaxLevelDescriptionLength = 511;
constexpr size_t kMaxLevelCellLength = 79;
// ParseString2MagicAttrib refuses further missile attributes once this many are held.
constexpr size_t kMaxMissleAttribs = 10;
// The columns are numbered from 1, so the last pair is LvlSetting10 and LvlData10.
constexpr int kLevelColumnCount = 10;
constexpr int kDefaultAttackRadius = 50;

// Columns stored as plain integers; another one needs just an entry here. Those that become an
// enum or a narrower integer are converted in GetInfoFromOrdinTabFile.
constexpr TabIntColumn<KSkillSettings> kNumberColumns[] = {
    {"EqtLimit", &KSkillSettings::equipLimit, kAnyWeapon},
    {"ChildSkillNum", &KSkillSettings::childCount},
    {"MisslesForm", &KSkillSettings::form},
    {"CharAnimId", &KSkillSettings::charAction},
    {"ChildSkillId", &KSkillSettings::childId},
    {"FlyEventTime", &KSkillSettings::flyEventPeriod},
    {"CostValue", &KSkillSettings::cost},
    {"TimePerCast", &KSkillSettings::timePerCast},
    {"Param1", &KSkillSettings::param1},
    {"Param2", &KSkillSettings::param2},
    {"ChildSkillLevel", &KSkillSettings::childLevel},
    {"EventSkillLevel", &KSkillSettings::eventLevel},
    {"MslsGenerateData", &KSkillSettings::generateStep},
    {"AttackRadius", &KSkillSettings::attackRadius, kDefaultAttackRadius},
    {"WaitTime", &KSkillSettings::waitTime},
    {"SkillType", &KSkillSettings::skillType},
};

struct FlagColumn {
    const char* name;
    bool KSkillSettings::*field;
};

// Any number but 0 in the cell sets the flag.
constexpr FlagColumn kFlagColumns[] = {
    {"IsPhysical", &KSkillSettings::physical},
    {"IsAura", &KSkillSettings::aura},
    {"IsUseAR", &KSkillSettings::useAttackRating},
    {"TargetOnly", &KSkillSettings::targetOnly},
    {"TargetEnemy", &KSkillSettings::targetEnemy},
    {"TargetAlly", &KSkillSettings::targetAlly},
    {"TargetObj", &KSkillSettings::targetObject},
    {"TargetSelf", &KSkillSettings::targetSelf},
    {"BaseSkill", &KSkillSettings::baseSkill},
    {"ByMissle", &KSkillSettings::byMissle},
    {"IsMelee", &KSkillSettings::melee},
    {"ClientSend", &KSkillSettings::clientSend},
    {"HeelAtParent", &KSkillSettings::heelAtParent},
    {"NeedShadow", &KSkillSettings::needShadow},
};

// An event takes two columns, a switch and the skill to cast. The names are lookup keys, so they
// have to match the table's spelling, as in "CollidSkillId".
struct EventColumns {
    const char* enabled;
    const char* skillId;
    KSkillSettings::Event KSkillSettings::*field;
};

constexpr EventColumns kEventColumns[] = {
    {"StartEvent", "StartSkillId", &KSkillSettings::startEvent},
    {"FlyEvent", "FlySkillId", &KSkillSettings::flyEvent},
    {"CollideEvent", "CollidSkillId", &KSkillSettings::collideEvent},
    {"VanishedEvent", "VanishedSkillId", &KSkillSettings::vanishEvent},
};

struct DamageSlot {
    int attribute;
    int slot;
};

// The order in which a description lists the damage attributes. Those that share a slot replace each other.
constexpr DamageSlot kDamageSlots[] = {
    {magic::attackrating_v, 0},  {magic::attackrating_p, 0},   {magic::ignoredefense_p, 1},
    {magic::deadlystrike_p, 2},  {magic::fatallystrike_p, 2},  {magic::magicdamage_v, 3},
    {magic::physicsdamage_v, 4}, {magic::physicsenhance_p, 4}, {magic::colddamage_v, 5},
    {magic::firedamage_v, 6},    {magic::lightingdamage_v, 7}, {magic::earthdamage_v, 8},
    {magic::stun_p, 9},          {magic::damage_reserve_2, 9},
};

// The begin and end ids are markers that bound two separate ranges and are not missile attributes
// themselves.
bool IsMissleAttrib(int id) {
    return (id > magic::missle_begin && id < magic::missle_end) ||
           (id > magic::missle_exp_begin && id < magic::missle_exp_end);
}

// The columns that the ordinary and the state table share.
KSkillSettings ReadCommonColumns(const KTabFile& table, int row) {
    // Fields that are not read here keep the defaults of KSkillSettings, which is all that a state
    // skill has for them.
    KSkillSettings settings;
    settings.name = table.GetString(row, "SkillName", {}, kMaxNameLength);
    settings.description = table.GetString(row, "SkillDesc", {}, kMaxDescriptionLength);
    settings.icon = table.GetString(row, "SkillIcon", kDefaultSkillIcon);
    settings.attrib = table.GetInteger(row, "Attrib");
    settings.stateSpecialId = table.GetInteger(row, "StateSpecialId");
    return settings;
}

// Nothing when the script answers with neither a number nor a text.
std::optional<std::string> AskLevelScript(KLuaScript& script, std::string_view setting, std::string_view data,
                                          int level) {
    script.CallFunction("GetSkillLevelData", 1, {setting, data, level});
    // The text is taken first and a finite number then replaces it. The number loses its fraction,
    // so 12.9 becomes "12", and is clamped first because converting a double outside the range of
    // int is undefined. NaN and infinity leave the text as it was.
    std::optional<std::string> answer = script.ResultText();
    if (const auto number = script.ResultNumber(); number && std::isfinite(*number)) {
        answer = std::to_string(static_cast<int>(std::clamp<double>(*number, INT_MIN, INT_MAX)));
    }
    // The call is closed after its result has been read; `answer` owns its text and does not
    // depend on the script any more.
    script.SafeCallEnd(0);
    return answer;
}

}  // namespace

bool KSkill::GetInfoFromOrdinTabFile(const KTabFile& table, int row) {
    if (row < 0) return false;

    // Replaces the settings as a whole, so nothing of an earlier row remains, and binds the
    // reference to the member: the reads below write straight into m_Settings.
    KSkillSettings& settings = m_Settings = ReadCommonColumns(table, row);
    ReadIntColumns(table, row, kNumberColumns, settings);
    for (const auto& column : kFlagColumns) settings.*column.field = table.GetInteger(row, column.name) != 0;
    for (const auto& event : kEventColumns) {
        settings.*event.field = {table.GetInteger(row, event.enabled) != 0, table.GetInteger(row, event.skillId)};
    }
    settings.requiredLevel = static_cast<uint16_t>(table.GetInteger(row, "ReqLevel"));
    // This form of conversion checks no range: a number without an enumerator is stored as it is,
    // here and in the enums below.
    settings.style = eSkillStyle{table.GetInteger(row, "SkillStyle")};
    settings.horseLimit = eHorseLimit{table.GetInteger(row, "HorseLimit")};
    settings.costType = NPCATTRIB{table.GetInteger(row, "SkillCostType")};
    settings.generate = eMisslesGenerate{table.GetInteger(row, "MslsGenerate")};
    settings.stopWhenMove = eStopWhenMove{table.GetInteger(row, "StopWhenMove")};
    settings.button = eSkillButton{table.GetInteger(row, "LRSkill")};
    settings.preCastSprite = table.GetString(row, "PreCastSpr");
    settings.maleSound = table.GetString(row, "ManCastSnd");
    settings.femaleSound = table.GetString(row, "FMCastSnd");

    // Takes the id from the row because the manager sets m_nId only after this method has
    // returned.
    m_bIsExp = PlayerSet.m_cLevelMagic.IsExpSkill(table.GetInteger(row, "SkillId"));
    return true;
}

// A state has just the shared columns. Its style is set by hand, as the style column is not read
// for it.
bool KSkill::GetInfoFromIBTabFile(const KTabFile& table, int row) {
    if (row < 0) return false;
    m_Settings = ReadCommonColumns(table, row);
    m_Settings.style = SKILL_SS_IB;
    return true;
}

bool KSkill::IsWeaponSkill() const { return std::ranges::count(kWeaponSkillOfClass, GetSkillId()) != 0; }

// Combines the target flags into bits, so a skill for enemies and allies gives RELATION_ENEMY |
// RELATION_ALLY. A skill that targets none of the three gives 0, and objects do not count.
int KSkill::GetRelationMask() const {
    return (IsTargetEnemy() ? RELATION_ENEMY : 0) | (IsTargetAlly() ? RELATION_ALLY : 0) |
           (IsTargetSelf() ? RELATION_SELF : 0);
}

// Runs after the columns have been read, since the script's values replace some of them. A skill
// without a script, or with one that fails to load, keeps its settings and has empty attribute
// lists.
void KSkill::LoadSkillLevelData(const KTabFile& table, int level, int row) {
    // The object may be a copy of another level, whose attributes must go before the early returns
    // below; otherwise this level would keep them or add its own to them.
    m_MissleAttribs.clear();
    m_DamageAttribs = {};
    m_nDamageAttribCount = 0;
    m_ImmediateAttribs.clear();
    m_StateAttribs.clear();

    const std::string_view scriptFile = table.GetValue(row, "LvlSetScript");
    if (scriptFile.empty()) return;

    g_SetFilePath("\\");
    KLuaScript script;
    if (!script.Init() || !script.Load(scriptFile)) return;

    for (int column = 1; column <= kLevelColumnCount; ++column) {
        const GameText setting = table.GetString(row, Format("LvlSetting%d", column), {}, kMaxLevelCellLength);
        const GameText data = table.GetString(row, Format("LvlData%d", column), {}, kMaxLevelCellLength);
        // A gap does not end the list: with columns 1 and 3 filled and 2 blank, column 3 is still
        // asked for.
        if (setting.empty()) continue;

        const auto values = AskLevelScript(script, setting, data, level);
        // An answer of neither kind ends the loading, and the columns after it are not asked for;
        // an empty text skips just its own column.
        if (!values) break;
        if (!values->empty()) ParseString2MagicAttrib(setting, *values);
    }
}

// Sends one script answer to its place: the level description, a setting, the missile list, or the
// immediate or state list. With "12,30,0" the values are 12, 30 and 0, and an attribute that gets
// as far as the last step goes to the state list, because 30 is not 0. False means an unknown name
// or a full list, and nothing is stored.
bool KSkill::ParseString2MagicAttrib(std::string_view name, std::string_view values) {
    KMagicAttrib attribute{.nAttribType = g_String2MagicID(name)};
    const int id = attribute.nAttribType;
    if (id == magic::none) return false;
    if (id == magic::skill_desc) {
        m_LevelDescription = values.substr(0, kMaxLevelDescriptionLength);
        return true;
    }

    for (int32_t& value : attribute.nValue) {
        value = VDM_StringGetInt(values);
        VDM_StringSkipSymbol(values, ',');
    }
    // An attribute handled here stops here, so it reaches no list and no description line.
    if (SetSkillValue(attribute)) return true;
    if (IsMissleAttrib(id)) {
        if (m_MissleAttribs.size() == kMaxMissleAttribs) return false;
        m_MissleAttribs.push_back(attribute);
        return true;
    }
    // A damage attribute goes on after it has its slot, so it also ends up in one of the two lists
    // below. One that is refused gets into neither.
    if (IsDamageAttrib(id) && !AddDamageAttrib(attribute)) return false;

    SetListedValue(attribute);
    // The second value is a duration, except for the fly event, where it is the period.
    const bool timed = attribute.nValue[1] != 0 && id != magic::skill_flyevent;
    (timed ? m_StateAttribs : m_ImmediateAttribs).push_back(attribute);
    return true;
}

// The attributes that only replace a column. False for any other.
bool KSkill::SetSkillValue(const KMagicAttrib& attribute) {
    const int value = attribute.nValue[0];
    switch (attribute.nAttribType) {
        case magic::skill_cost_v: m_Settings.cost = value; break;
        case magic::skill_costtype_v: m_Settings.costType = NPCATTRIB{value}; break;
        case magic::skill_mintimepercast_v: m_Settings.timePerCast = value; break;
        case magic::skill_misslenum_v: m_Settings.childCount = value; break;
        case magic::skill_misslesform_v: m_Settings.form = value; break;
        case magic::skill_param1_v: m_Settings.param1 = value; break;
        // Uses the second value, where the other settings here use the first.
        case magic::skill_param2_v: m_Settings.param2 = attribute.nValue[1]; break;
        case magic::skill_attackradius: m_Settings.attackRadius = value; break;
        case magic::skill_eventskilllevel: m_Settings.eventLevel = value; break;
        // Accepted without effect; returning true keeps them out of the attribute lists.
        case magic::skill_append1:
        case magic::skill_append2:
        case magic::skill_append3: break;
        default: return false;
    }
    return true;
}

// The count is of attributes accepted, not of slots in use: attackrating_v followed by
// attackrating_p counts as two, though the second overwrites the first in slot 0. A damage
// attribute without a slot is counted and accepted as well.
bool KSkill::AddDamageAttrib(const KMagicAttrib& attribute) {
    if (m_nDamageAttribCount == kDamageSlotCount) return false;
    ++m_nDamageAttribCount;
    const auto* place = std::ranges::find(kDamageSlots, attribute.nAttribType, &DamageSlot::attribute);
    if (place != std::end(kDamageSlots)) m_DamageAttribs[place->slot] = attribute;
    return true;
}

// The attributes that are listed in the description and also set a value.
void KSkill::SetListedValue(const KMagicAttrib& attribute) {
    const auto [a, b, c] = attribute.nValue;
    // For the events, the first value is the switch and the third the skill: "1,0,35" enables an
    // event that casts skill 35. Built for every attribute, but used by the event cases alone.
    const KSkillSettings::Event event = {.enabled = a != 0, .skillId = c};
    switch (attribute.nAttribType) {
        case magic::lifereplenish_v: m_nLifeValue = a; break;
        // Multiplies in 64 bits, as the product can exceed an int before the division: 50000000
        // times 50 is 2500000000, which ends as 250000000. The division drops any remainder.
        case magic::lifepotion_v: m_nLifeValue = static_cast<int>(int64_t{a} * b / 10); break;
        case magic::skill_collideevent: m_Settings.collideEvent = event; break;
        case magic::skill_vanishedevent: m_Settings.vanishEvent = event; break;
        case magic::skill_startevent: m_Settings.startEvent = event; break;
        case magic::skill_flyevent:
            // With "1,5,35" the event is enabled for skill 35 with a period of 5.
            m_Settings.flyEvent = event;
            m_Settings.flyEventPeriod = b;
            break;
        case magic::skill_bymissle: m_Settings.byMissle = a != 0; break;
        default: break;
    }
}
