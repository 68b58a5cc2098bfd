/*
 * Builds a grid of skill frames from a list read once from the core, and reports the outcome
 * through a callback. Each usable skill gets a button tagged with its one-based position in
 * m_Skills; a touch brings that tag to skillCallback, which finds the record again and passes it
 * to Finish. Closing without a choice goes through closePopLayer to the same Finish, where a flag
 * keeps the callback to a single call.
 */
#include "ui/autoplay/sort_skill.h"

#include <iterator>
#include <string>
#include <utility>

#include "base/string_util.h"
#include "core/core_shell.h"
#include "core/npc/npc.h"
#include "core/skill/skill_interface.h"
#include "core/skill/skill_manager.h"
#include "scene/sprite_frames.h"

namespace {

constexpr int kColumns = 6;
constexpr float kPitch = 82;
constexpr float kLeft = 14;
constexpr float kTop = 16;
constexpr Vec2 kIconCenter{35, 35};
constexpr float kIconSide = 59.5F;
constexpr Vec2 kLevelCorner{68, 2};
constexpr Color kLevelColor = kAmberColor;

constexpr ButtonLook kFrameLook{"ui/setup_auto/skill-frame.png", "ui/setup_auto/skill-frame-click.png"};

bool IsSkillId(int id) { return id >= 1 && id <= 3999; }

std::vector<KUiSkillData> ReadList(iCoreShell& shell, SORT_SKILL_KIND kind) {
    switch (kind) {
        case SORT_SKILL_LEFT: return shell.GetGameData(GD_LEFT_SKILLS);
        case SORT_SKILL_RIGHT: return shell.GetGameData(GD_RIGHT_SKILLS);
        case SORT_SKILL_ATTACK: return shell.GetGameData(GD_ATTACK_SKILLS);
        case SORT_SKILL_SUPPORT: return shell.GetGameData(GD_SUPPORT_SKILLS);
    }
    // Reached only with a value outside the enum; the grid then holds nothing but empty frames.
    return {};
}

engine::Picture IconOf(int skillId) {
    const ISkill* skill = g_SkillManager.GetSkill(skillId, 1);
    if (!skill || skill->GetSkillIcon().empty()) return {};
    return KGetIniData::getinidata_one(g_StrLower(skill->GetSkillIcon())).texture;
}

}  // namespace

KuiSortSkill::KuiSortSkill(iCoreShell& shell, SORT_SKILL_KIND kind, Callback callback)
    : KuiWindow(TouchPolicy::Modal), m_Shell(shell), m_nKind(kind), m_Callback(std::move(callback)) {
    addDialogData(AddBackground("ui/setup_auto/skill-bg.png"));
}

void KuiSortSkill::addDialogData(engine::Node& background) {
    m_Skills = ReadList(m_Shell, m_nKind);
    if (m_Skills.size() > kFrameCount) m_Skills.resize(kFrameCount);

    for (int i = 1; i <= kFrameCount; ++i) {
        // Tags start at 1, hence i - 1. Frame 8 is in column 1 of row 1: x is 82 + 14 = 96, and y
        // is 16 + 82 = 98 below the background's top.
        const Vec2 at{static_cast<float>((i - 1) % kColumns) * kPitch + kLeft,
                      background.Height() - kTop - static_cast<float>((i - 1) / kColumns) * kPitch};
        // Past the end of the list the id is 0, which IsSkillId refuses, so the frame stays empty.
        const int id = i <= std::ssize(m_Skills) ? m_Skills[i - 1].id : 0;
        if (!IsSkillId(id)) {
            // An empty frame takes the touch, so that a slip between two skills does not close the picker.
            AddButton(background, {.at = at, .anchor = kTopLeft, .look = kFrameLook}, [] {});
            continue;
        }
        const engine::Picture icon = IconOf(id);
        if (!icon) continue;

        auto& frame = AddButton(background, {.at = at, .anchor = kTopLeft, .look = kFrameLook, .tag = i},
                                [this](int tag) { skillCallback(tag); });
        auto& picture = frame.Add<engine::Sprite>({.at = kIconCenter}, icon);
        // Each side has its own scale, so an icon of any shape fills a square: one 119 wide is
        // scaled by 0.5 to 59.5.
        picture.SetScale(kIconSide / picture.Width(), kIconSide / picture.Height());
        auto& level = frame.Add<engine::Sprite>({.at = kLevelCorner, .anchor = kBottomRight, .z = 1},
                                                "ui/setup_auto/level-frame.png");
        AddLabel(level, {.text = std::to_string(m_Shell.GetPlayerNpc().m_SkillList.GetLevel(id)),
                         .at = level.GetSize().Center(),
                         .anchor = kCenter,
                         .look = {14, kLevelColor}});
    }
}

void KuiSortSkill::skillCallback(int tag) {
    if (tag < 1 || tag > std::ssize(m_Skills)) return;
    const KUiSkillData& record = m_Skills[tag - 1];
    if (!IsSkillId(record.id)) return;
    if (m_nKind == SORT_SKILL_ATTACK || m_nKind == SORT_SKILL_SUPPORT) Finish(record);
}

void KuiSortSkill::closePopLayer() { Finish(std::nullopt); }

void KuiSortSkill::Finish(const std::optional<KUiSkillData>& chosen) {
    // The flag is set before the callback runs, so a callback that closes the picker itself comes
    // back here and returns at once.
    if (std::exchange(m_bFinished, true)) return;
    if (m_Callback) m_Callback(chosen);
    // The base class must be named: the unqualified call would find this class's closePopLayer,
    // which leads back to Finish and stops at the flag, leaving the window open.
    KuiWindow::closePopLayer();
}

bool KuiSortSkill::OnTouchBegan(const engine::Touch&) {
    closePopLayer();
    return true;
}
