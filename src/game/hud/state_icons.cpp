/*
 * Turns the player's state list into a row of icons with countdown labels, and finds the icon
 * under a point of the screen. Show hides every child, then walks the list and reveals one sprite
 * for each state that has a picture; IconOf finds the sprite by its skill id or makes it, so
 * sprites are reused between calls. IconAt reads the tags and positions that Show left behind, so
 * it answers for the row as last shown.
 */
#include "game/hud/state_icons.h"

#include "base/format.h"
#include "base/string_util.h"
#include "core/npc/npc.h"
#include "core/skill/skill_manager.h"
#include "engine/clock.h"
#include "engine/sprite.h"
#include "scene/geometry.h"
#include "ui/base/vocabulary.h"

namespace {

constexpr float kIconStep = 45;

constexpr Color kTimeColor{227, 224, 167};
constexpr float kTimeTextSize = 18;
constexpr std::string_view kTimeKey = "skill_text";

constexpr int kStepsPerMinute = 60 * kStepsPerSecond;
constexpr int kStepsPerHour = 60 * kStepsPerMinute;
constexpr int kStepsPerDay = 24 * kStepsPerHour;

// Only states that stand for something the player did or suffered get an icon.
bool HasIcon(const ISkill& skill) {
    const eSkillStyle style = skill.GetSkillStyle();
    return style == SKILL_SS_MISSLES || style == SKILL_SS_INITIATIVE || style == SKILL_SS_IB;
}

// A time below kStateLastsForever is the negated wall-clock second at which the state ends: -1000
// read at second 990 leaves 10 seconds, turned into steps. Widening before the negation keeps the
// lowest int from overflowing. The result is negative once the end has passed, which StateTimeText
// shows as "1s".
int StepsLeft(const KStateNode& state) {
    if (state.m_nTime >= kStateLastsForever) return state.m_nTime;
    return static_cast<int>((-int64_t{state.m_nTime} - engine::clock::WallSeconds()) * kStepsPerSecond);
}

}  // namespace

DisplayText StateTimeText(int steps) {
    if (steps < kStepsPerSecond + 1) return "1s";
    // Days are tested before hours because a day's steps would pass the hour test too. The count
    // is the whole units plus one, so 90 seconds reads "2m".
    if (steps > kStepsPerDay - 1) return Format("%dd", steps / kStepsPerDay + 1);
    if (steps > kStepsPerHour - 1) return Format("%dh", steps / kStepsPerHour + 1);
    if (steps < kStepsPerMinute) return Format("%ds", steps / kStepsPerSecond + 1);
    return Format("%dm", steps / kStepsPerMinute + 1);
}

StateIcons::StateIcons() { SetPosition({37, VisibleSize().height - 120}); }

engine::Sprite& StateIcons::IconOf(int skillId, const engine::Picture& picture) {
    for (const auto& child : Children()) {
        auto* icon = dynamic_cast<engine::Sprite*>(child.get());
        // The marker is told apart by its address, since it is a sprite among the same children.
        if (icon && icon != m_pExpandStateSprite && icon->Tag() == skillId) return *icon;
    }
    auto& icon = Add<engine::Sprite>({.tag = skillId}, picture);
    // The label is a child of the icon, so it moves and hides with it. Show finds it again by its
    // name.
    const Size size = icon.GetSize();
    AddLabel(icon, {.at = {0, -size.height},
                    .look = OutlinedText(kTimeTextSize, kTimeColor),
                    .box = size,
                    .align = Align::Center,
                    .verticalAlign = VerticalAlign::Center})
        .SetName(kTimeKey);
    return icon;
}

void StateIcons::Show(const KNpc& player) {
    for (const auto& child : Children()) child->SetVisible(false);

    const auto& states = player.m_StateList;
    int shown = 0;
    for (size_t entry = 0; entry < states.size(); ++entry) {
        const KStateNode& state = states[entry];
        // The id and the level are checked first, so the skill manager is asked only for pairs
        // within its limits.
        const bool known = state.m_nSkillId >= 1 && state.m_nSkillId <= kMaxSkillId && state.m_nLevel >= 1 &&
                           state.m_nLevel <= kMaxSkillLevel;
        const ISkill* skill = known ? g_SkillManager.GetSkill(state.m_nSkillId, state.m_nLevel) : nullptr;
        const engine::Picture picture =
            skill && HasIcon(*skill) ? SprPicture(g_StrLower(skill->GetSkillIcon())) : engine::Picture();
        if (picture) {
            engine::Sprite& icon = IconOf(state.m_nSkillId, picture);
            icon.SetVisible(true);
            // Set again on a reused icon, because the sprite is keyed by id alone while the skill
            // is looked up by id and level.
            icon.SetPicture(picture);
            // Placed by icons shown, not by list entry, so a state without an icon leaves no gap:
            // the third icon stands at 90.
            icon.SetPosition({static_cast<float>(shown) * kIconStep, 0});
            if (auto* time = icon.FindByName<engine::Label>(kTimeKey)) time->SetText(StateTimeText(StepsLeft(state)));
            ++shown;
        }
        // Five entries with icons fill the row without a marker. With a sixth entry, whether or
        // not it has an icon, the marker goes to 5 * 45 = 225.
        if (entry + 1 < states.size() && shown >= kShownIcons) {
            if (!m_pExpandStateSprite) {
                m_pExpandStateSprite =
                    &AddPicture(*this, "ui/game_play/control/expand_skill_state.png", {}, engine::kCenter);
            }
            m_pExpandStateSprite->SetVisible(true);
            m_pExpandStateSprite->SetPosition({static_cast<float>(shown) * kIconStep, 0});
            break;
        }
    }
}

std::optional<StateIcons::Hit> StateIcons::IconAt(Vec2 point) const {
    const auto children = Children();
    // Walked from the last child, so the later one wins where two icons overlap.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const engine::Node& icon = **child;
        if (!icon.IsVisible() || &icon == m_pExpandStateSprite) continue;
        const Size size{icon.Width() * icon.ScaleX(), icon.Height() * icon.ScaleY()};
        const Vec2 center = ToWorld(icon.Position());
        const Rect rect{{center.x - size.width / 2, center.y - size.height / 2}, size};
        if (rect.Contains(point)) return Hit{icon.Tag(), rect};
    }
    return std::nullopt;
}
