/*
 * Builds a box that describes one state of the player, once, in the constructor; nothing refreshes
 * it afterwards. The content is stacked from the bottom up, attribute lines first, then the
 * skill's description, then the title, because each part's position depends on the height of those
 * below it. The box is sized when all parts are known, and only then placed beside the icon and
 * given its border.
 */
#include "ui/misc/state_desc.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/encoded_text.h"
#include "base/format.h"
#include "base/string_util.h"
#include "core/core_shell.h"
#include "core/item/magic_desc.h"
#include "core/npc/npc.h"
#include "core/skill/skill_manager.h"
#include "engine/layer.h"
#include "ui/base/border_light.h"

namespace {

constexpr Size kFirstSize{300, 200};
constexpr float kMargin = 10;
// Attributes of this type are passed over without a line, as are entries of type 0.
constexpr int kUnshownAttribute = 59;
constexpr Color kBorderColor{130, 100, 32};
constexpr char kDefaultIcon[] = "\\spr\\item\\defaultitem.spr";

// The width is fixed at that of the first box and the height left at 0; callers read the resulting
// height to place the next part.
engine::Label& AddText(engine::Node& parent, std::string_view gameText, float size, Color color = engine::kWhite) {
    return AddLabel(parent, {.text = tcvn2utf8(gameText),
                             .look = {size, color},
                             .box = {kFirstSize.width, 0},
                             .align = Align::Center,
                             .z = 1});
}

}  // namespace

KuiStateDesc::KuiStateDesc(iCoreShell& shell, int skillId, const Rect& icon)
    : KuiWindow(TouchPolicy::Menu), m_Shell(shell) {
    const Size visible = VisibleSize();
    m_pBox = &Add<engine::ColorLayer>({.at = {visible.width / 2, visible.height / 2}}, engine::Rgba{41, 44, 41, 192},
                                      kFirstSize);
    addStateDesc(skillId, icon);
    // Must follow addStateDesc, since the border is made to the size that the box has at this
    // moment.
    m_pBox->Add<BorderLight>({.at = {0, 0}, .z = 2}, kBorderColor, false, m_pBox->GetSize());
}

// Returns early when the state is not in force, its id or level is out of range, or the skill is
// unknown. The box then stays in the middle of the screen, empty.
void KuiStateDesc::addStateDesc(int skillId, const Rect& icon) {
    const KStateNode* state = m_Shell.GetPlayerNpc().GetSkillStateNode(skillId);
    if (!state || state->m_nSkillId < 1 || state->m_nSkillId > kMaxSkillId) return;
    if (state->m_nLevel < 1 || state->m_nLevel > kMaxSkillLevel) return;
    const ISkill* skill = g_SkillManager.GetSkill(state->m_nSkillId, state->m_nLevel);
    if (!skill) return;
    auto& box = *m_pBox;

    engine::Sprite* picture = nullptr;
    const std::string iconFile = g_StrLower(skill->GetSkillIcon());
    if (!iconFile.empty()) {
        engine::Picture frame = SprPicture(iconFile);
        // A missing icon file falls back to the default one; if that fails too, the text starts at
        // the plain margin.
        if (!frame) frame = SprPicture(kDefaultIcon);
        if (frame) picture = &box.Add<engine::Sprite>({.anchor = kCenter, .z = 1}, frame);
    }
    // An icon 48 wide covers 10 to 58, and the text starts at 78, which leaves 20 between them.
    const float x0 = picture ? picture->Width() + 30 : kMargin;

    // A state in force keeps its values negated, so it reads in the collapsed form.
    const bool collapse = !state->m_bPaused;
    auto& block = box.Add<engine::Node>({.at = {x0, 0}, .anchor = kBottomLeft, .z = 1});
    int cursor = 0;
    for (const KMagicAttrib& attrib : state->m_Attribs) {
        if (attrib.nAttribType == 0 || attrib.nAttribType == kUnshownAttribute) continue;
        const GameText text = g_MagicDesc.GetDesc(attrib, collapse);
        if (text.empty()) continue;
        auto& line = AddText(block, TClearStyleInEncodedText(TEncodeText(text)), 12);
        cursor -= static_cast<int>(line.Height() + 1);
        line.SetAnchor(kBottomLeft);
        line.SetPosition({0, static_cast<float>(cursor)});
    }
    block.SetSize({kFirstSize.width, static_cast<float>(-cursor)});
    block.SetPosition({x0, static_cast<float>(-cursor + 10)});

    auto& description = AddText(box, skill->GetSkillDesc(), 12);
    const float y1 = block.Height() + 11;
    description.SetAnchor(kBottomLeft);
    description.SetPosition({x0, y1});

    auto& title =
        AddText(box, t_sprintf("%s cấp %d"_tcvn, skill->GetSkillName(), state->m_nLevel), 16, engine::kYellow);
    const float y2 = y1 + description.Height() + 1;
    title.SetAnchor(kBottomLeft);
    title.SetPosition({x0, y2});

    Size size{kFirstSize.width + x0, y2 + title.Height() + 1};
    if (picture) {
        // Short text must not cut off the icon, which needs 10 free above and below.
        size.height = std::max(size.height, picture->Height() + 20);
        picture->SetPosition({picture->Width() / 2 + kMargin, size.height - picture->Height() / 2 - kMargin});
    }
    box.SetSize(size);

    // The box starts level with the icon's lower edge and moves down if it would pass the top. On
    // a screen 640 high, a box of 100 at 600 goes to 530. Near the left edge x stops at 0, so the
    // box may then cover the icon.
    float y = icon.y;
    if (y + size.height > VisibleSize().height) y = VisibleSize().height - size.height - kMargin;
    const float x = std::max(0.0f, icon.x - size.width);
    box.SetPosition({std::trunc(x), std::trunc(y)});
}
