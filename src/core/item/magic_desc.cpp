#include "core/item/magic_desc.h"

#include <string>

#include "base/format.h"
#include "base/wrapping.h"
#include "core/player/faction.h"
#include "core/skill/skill_manager.h"

KMagicDesc g_MagicDesc;

namespace {

constexpr size_t kMaxLength = 255;
// "#", a format letter, a value selector and a sign mode.
constexpr size_t kMarkerLength = 4;
constexpr double kStepsPerSecond = 18;

// Some attributes pack two numbers into one value.
int SelectValue(const KMagicAttrib& attrib, char selector) {
    switch (selector) {
        case '2':
        case '4': return attrib.nValue[1];
        case '3': return attrib.nValue[2];
        case '6': return attrib.nValue[2] / 256;
        case '7': return attrib.nValue[0] % 256;
        case '9': return attrib.nValue[2] % 256;
        case 'A': return attrib.nValue[0] / 256;
        default: return attrib.nValue[0];
    }
}

GameText NumberText(int value, char signMode) {
    const GameText number = std::to_string(value);
    if (value > 0 && signMode == '+') return '+' + number;
    if (value > 0 && signMode == '~') return '-' + number;
    return number;
}

GameText WeaponKindText(int kind) {
    if (kind == 0) return "Vũ khí ngắn"_tcvn;
    return kind == 1 ? "Vũ khí dài"_tcvn : GameText();
}

GameText SkillText(int skillId) {
    if (skillId <= 0) return "Kỹ năng vốn có"_tcvn;
    const ISkill* skill = g_SkillManager.GetSkill(skillId, 1);
    return skill ? t_sprintf("[ %s ]", skill->GetSkillName()) : "[ Chưa xác định ]"_tcvn;
}

GameText FormatValue(char format, int value, char signMode) {
    switch (format) {
        case 'd': return NumberText(value, signMode);
        case 'f': return Format("%0.2f", value / kStepsPerSecond);
        case 'b': return WeaponKindText(value);
        case 'x': return value == 0 ? "Nam" : "Nữ"_tcvn;
        case 'm':
        case 's': return g_Faction.GetName(value);
        case 'l': return SkillText(value);
        default: return {};
    }
}

}  // namespace

bool KMagicDesc::Init() { return m_IniFile.Load("\\settings\\MagicDesc.ini"); }

GameText KMagicDesc::GetDesc(const KMagicAttrib& attrib, bool collapse) const {
    const std::string_view name = g_MagicID2String(attrib.nAttribType).name;
    const GameText pattern = m_IniFile.GetString(collapse ? "CollapseType" : "FullPathType", name, {}, kMaxLength);

    GameText text;
    std::string_view rest = pattern;
    while (true) {
        const size_t marker = rest.find('#');
        text += rest.substr(0, marker);
        if (marker == std::string_view::npos || rest.size() - marker < kMarkerLength) break;

        const int value = SelectValue(attrib, rest[marker + 2]);
        text += FormatValue(rest[marker + 1], collapse ? WrappingSubtract(0, value) : value, rest[marker + 3]);
        rest.remove_prefix(marker + kMarkerLength);
    }
    return text.substr(0, kMaxLength);
}
