// KuiSkill: the description of the chosen skill, with its name, kind, levels, effects and the rules of its use.
#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string>

#include "base/encoded_text.h"
#include "base/format.h"
#include "core/core_shell.h"
#include "core/npc/npc.h"
#include "core/skill/skill.h"
#include "core/skill/skill_list.h"
#include "core/skill/skill_manager.h"
#include "core/skill/summon_skill.h"
#include "engine/widgets/list_view.h"
#include "ui/misc/skill_window.h"

namespace {

// Lookup takes the first row with an equal key, so rows may stand in any order, but a second row
// with the same key would never be reached.
struct TextOf {
    int key;
    DisplayView text;
};

// Keyed by what GetAttribType returns. Several types share one text, such as 2 and 55. A type
// without a row gives an empty text, and addFightSkillDesc then leaves out the whole line, the
// melee or ranged note included.
constexpr TextOf kAttribLines[] = {
    {1, "Thuộc tính: Kỹ năng tấn công vật lý"},
    {2, "Thuộc tính: Kỹ năng bùa pháp"},
    {55, "Thuộc tính: Kỹ năng bùa pháp"},
    {3, "Thuộc tính: Tấn công Vật lý"},
    {11, "Thuộc tính: Hỗ trợ bị động"},
    {12, "Thuộc tính: Chủ động hỗ trợ"},
    {13, "Thuộc tính: Kỹ năng hỗ trợ"},
    {23, "Thuộc tính: Kỹ năng hỗ trợ"},
    {21, "Thuộc tính: Hỗ trợ phòng ngự bị động"},
    {22, "Thuộc tính: Chủ động hỗ trợ phòng ngự"},
    {31, "Thuộc tính: Hỗ trợ chiến đấu bị động"},
    {32, "Thuộc tính: Chủ động hỗ trợ chiến đấu"},
    {33, "Thuộc tính: Hỗ trợ chiến đấu"},
    {41, "Thuộc tính: Tăng tính chủ động"},
    {42, "Thuộc tính: Tăng tính chủ động"},
    {43, "Thuộc tính: Tăng tính chủ động"},
    {51, "Thuộc tính: Phục hồi thuộc tính bị động"},
    {52, "Thuộc tính: Chủ động Phục hồi thuộc tính"},
    {53, "Thuộc tính: Phục hồi thuộc tính"},
    {54, "Thuộc tính: Kỹ năng chiến đấu Tiên thuật"},
    {56, "Thuộc tính: Kỹ năng ném Tuyết"},
    {57, "Thuộc tính: Kỹ năng Quỷ"},
    {58, "Thuộc tính: Kỹ năng bắt Quỷ"},
    {60, "Thuộc tính: Kỹ năng thiên phú"},
};

// Keyed by what GetEquipLimit returns. The key -1 is a real rule here, bare hands, so it cannot
// serve as a mark for "no rule".
constexpr TextOf kWeaponRules[] = {
    {-1, "Chỉ dùng với: Tay không"},      {0, "Chỉ dùng với: Binh khí ngắn"},   {1, "Chỉ dùng với: Binh khí dài"},
    {2, "Chỉ dùng với: Bảo kiếm hệ lôi"}, {3, "Chỉ dùng với: Bảo kiếm hệ thổ"}, {4, "Chỉ dùng với: Bảo kiếm hệ băng"},
    {5, "Chỉ dùng với: Bảo kiếm hệ hỏa"}, {100, "Chỉ dùng với: Phi Tiêu"},      {101, "Chỉ dùng với: Phi Đao"},
    {102, "Chỉ dùng với: Tụ Tiễn"},       {103, "Chỉ dùng với: Pháp khí"},
};

// An unknown key gives an empty text rather than an error; both callers test for that and add no
// line.
DisplayView Lookup(std::span<const TextOf> table, int key) {
    const auto found = std::ranges::find(table, key, &TextOf::key);
    return found == table.end() ? DisplayView() : found->text;
}

// The descriptions take one id fewer.
bool IsDescribedId(int id) { return id >= 1 && id < kMaxSkillId; }

// The learnt level, and in brackets the levels added on top of it where there are any.
GameText CurrentLevelLine(int current, int added) {
    // Level 5 with 2 added reads "Cấp hiện tại: 5 (2)"; with nothing added it reads "Cấp hiện tại:
    // 5".
    return added != 0 ? t_sprintf("Cấp hiện tại: %d (%d)"_tcvn, current, added)
                      : t_sprintf("Cấp hiện tại: %d"_tcvn, current);
}

}  // namespace

// The styles are taken out while the text is still in the game's encoding, and only then is it
// converted for display. Text that is already a DisplayView goes straight to addDescLabel.
void KuiSkill::addDescItem(std::string_view gameText, Color color, float size, float gap) {
    addDescLabel(tcvn2utf8(TClearStyleInEncodedText(gameText)), color, size, gap);
}

void KuiSkill::addDescLabel(DisplayView text, Color color, float size, float gap) {
    const float width = m_pDescList->Width();
    // Built before its row, because the row's height is taken from the finished label.
    auto label = std::make_unique<engine::Label>(
        text, TextLook{size, color}.Style({.box = {width - 32, 0}, .align = Align::Center}));
    const float height = label->Height() + gap;
    auto& block = m_pDescList->AddItem<engine::Layout>(Size{width, height});
    // The label is placed by its centre, so that the whole gap falls above it. A label 30 high
    // with a gap of 16 gets a row of 46 and its centre at 23 - 8 = 15: it covers 0 to 30 and
    // leaves 30 to 46 free.
    auto& placed = block.Adopt(std::move(label), {.at = {width / 2, std::floor(height / 2) - std::floor(gap / 2)}});
    placed.SetAnchor(kCenter);
}

// The id is checked before the list is emptied: with no valid selection, such as the initial -1,
// the old description stays. A level above the maximum is found after that, so it leaves the list
// empty.
std::optional<KuiSkill::DescribedLevels> KuiSkill::BeginSkillDesc() {
    const int id = m_nSelectedSkill;
    if (!IsDescribedId(id)) return std::nullopt;
    m_pDescList->RemoveAllItems();
    const KSkillList& skills = m_Shell.GetPlayerNpc().m_SkillList;
    const int current = skills.GetCurrentLevel(id);
    if (current > kMaxSkillLevel) return std::nullopt;
    return DescribedLevels{id, current, skills.GetAddLevel(id)};
}

// Builds the list from top to bottom in the order of the calls, since addDescLabel appends. Parts
// that do not apply to the skill add no row.
void KuiSkill::addFightSkillDesc() {
    const auto levels = BeginSkillDesc();
    if (!levels) return;
    const auto [id, current, added] = *levels;
    // An unlearnt skill has level 0, so its name, description and limits are read from level 1. At
    // level 0 `now` is null and `next` is level 1; at the highest level `next` is null and the
    // part on the next level is left out.
    const ISkill* main = g_SkillManager.GetSkill(id, std::max(current, 1));
    const ISkill* now = current >= 1 ? main : nullptr;
    const ISkill* next = current < kMaxSkillLevel ? g_SkillManager.GetSkill(id, current + 1) : nullptr;
    if (!main) return;

    addDescItem(main->GetSkillName(), kAmberColor, 24, 16);
    addDescItem(main->GetSkillDesc(), kInkColor, 22, 16);
    DisplayText attribute(Lookup(kAttribLines, main->GetAttribType()));
    if (!attribute.empty()) {
        const int style = main->GetSkillStyle();
        // Styles other than 0 and 1, and auras, get no note on melee or ranged use.
        if ((style == 0 || style == 1) && !main->IsAura())
            attribute += main->IsMelee() ? DisplayView("\n(Cận chiến)") : DisplayView("\n(Đánh xa)");
        addDescLabel(attribute, engine::kYellow, 22, 16);
    }
    addDescItem(CurrentLevelLine(current, added) + "\n", engine::kGreen, 22, 8);

    // Null for an unlearnt skill as well as for one that is not an ordinary skill; either way the
    // present effects are left out.
    const KSkill* ordinaryNow = now ? now->AsOrdinary() : nullptr;
    if (ordinaryNow) {
        GameText effects;
        ordinaryNow->GetDescAboutLevel(id, effects, false);
        if (!effects.empty()) addDescItem(TEncodeText(effects), kInkColor, 22, 0);
    }
    if (main->GetHorseLimit() == HORSE_LIMIT_ON_FOOT) {
        addDescItem(TEncodeText("Trong lúc cưỡi ngựa không thể thi triển"_tcvn) + "\n", kInkColor, 22, 0);
    } else if (main->GetHorseLimit() == HORSE_LIMIT_RIDING) {
        addDescItem(TEncodeText("Trong lúc cưỡi ngựa mới có thể thi triển"_tcvn) + "\n", kInkColor, 22, 0);
    }
    // The unrestricted case is tested before the lookup, and a limit without a row in kWeaponRules
    // adds nothing.
    if (main->GetEquipLimit() != kAnyWeapon) {
        const DisplayView rule = Lookup(kWeaponRules, main->GetEquipLimit());
        if (!rule.empty()) addDescLabel(DisplayText(rule) + "\n", kInkColor, 22, 0);
    }
    if (const KSkill* ordinaryNext = next ? next->AsOrdinary() : nullptr) {
        // The buffer already holds the heading when it is passed on, unlike `effects` above, which
        // starts empty and is tested before it is shown.
        GameText text = "Cấp kế\n"_tcvn;
        ordinaryNext->GetDescAboutLevel(id, text, true);
        addDescItem(TEncodeText(text), {224, 69, 0}, 22, 0);
    }
}

// Follows addFightSkillDesc in its opening lines, but with a fixed attribute text and no limits or
// next level.
void KuiSkill::addSummonSkillDesc() {
    const auto levels = BeginSkillDesc();
    if (!levels) return;
    const auto [id, current, added] = *levels;
    const ISkill* skill = g_SkillManager.GetSkill(id, std::max(current, 1));
    if (!skill) return;

    addDescItem(skill->GetSkillName(), kAmberColor, 24, 16);
    addDescItem(skill->GetSkillDesc(), kInkColor, 22, 16);
    addDescItem("Thuộc tính: Kỹ năng hô hoán"_tcvn, engine::kYellow, 22, 16);
    addDescItem(CurrentLevelLine(current, added), engine::kGreen, 22, 8);
    if (const KSummonSkill* summon = skill->AsSummon()) {
        GameText details;
        // Gets the real level, which is 0 for an unlearnt skill, although the name and description
        // above came from level 1.
        summon->GetDesc(id, current, details);
        if (!details.empty()) addDescItem(TEncodeText(details), kInkColor, 22, 0);
    }
}
