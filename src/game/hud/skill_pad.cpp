/*
 * Holds the skills that the player has put on the pad, shows them page by page and sends the
 * matching requests to the core. A skill enters a slot through SetSubSkillInfo, which picks a slot
 * if none is named and lets PlaceAt build the menu item; turning the page places every filled slot
 * again. The slots keep copies of level and next cast time, which SubSkillChanged renews and
 * UpdateSubSkill draws. KuiMyMenu, the child that holds the items, finds a pressed item's slot by
 * its tag and casts at a chosen point through customSkillAttack.
 */
#include "game/hud/skill_pad.h"

#include <cstdio>

#include "base/string_util.h"
#include "core/core_shell.h"
#include "core/npc/npc.h"
#include "core/skill/skill_manager.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/menu.h"
#include "game/game_world.h"
#include "game/hud/skill_pad_menu.h"
#include "game/paint/map_view.h"
#include "game/system_messages.h"
#include "game/window_stack.h"
#include "scene/geometry.h"
#include "ui/base/vocabulary.h"

namespace {

constexpr Color kCoolingTint{166, 166, 166};
constexpr float kCooldownTextSize = 14;
constexpr int kCooldownTextZ = 100;
constexpr int kAuraSlot = 1;
constexpr int kFirstFreeSlot = 2;
constexpr int kMainSlot = 0;
constexpr float kMainIconWidth = 107;
constexpr float kIconWidth = 76;
// Items of the hidden page are parked here, outside the view, and not removed, so their cooldown
// labels go on being updated.
constexpr Vec2 kOffPage{-1000, 1000};
constexpr float kAttackRangeUnit = 370;  // map units that the range picture covers at scale 1
constexpr float kAimScale = 0.4f;

// A slot's place in its page, from the screen's right edge.
constexpr Vec2 kSlotPlaces[kSlotsPerPage] = {
    {-93, 140}, {-71, 268}, {-166, 268}, {-220, 176}, {-220, 78}, {-311, 176}, {-311, 78},
};

struct PadButton {
    int tag;
    std::string_view picture;
    float x, y;  // x from the right edge
};

constexpr PadButton kButtons[] = {
    {kLockTargetTag, "ui/game_play/skills/khoa-target.png", -434, 239},
    {kChangeTargetTag, "ui/game_play/skills/doi-target.png", -362, 239},
    {kSkillPageTag, "ui/game_play/skills/doi-vo-cong.png", -289, 239},
};

struct Backdrop {
    std::string_view picture;
    float x, y;  // x from the right edge
};

constexpr Backdrop kBackdrops[] = {
    {"ui/game_play/skills/main_skill_bg.png", -162, 65}, {"ui/game_play/skills/skill_bg.png", -108, 225},
    {"ui/game_play/skills/skill_bg.png", -205, 225},     {"ui/game_play/skills/skill_bg.png", -259, 133},
    {"ui/game_play/skills/skill_bg.png", -259, 35},      {"ui/game_play/skills/skill_bg.png", -349, 133},
    {"ui/game_play/skills/skill_bg.png", -349, 35},
};

bool IsSlot(int slot) { return slot >= 0 && slot < kSkillSlotCount; }
// Id 0 marks an empty slot, so valid ids start at 1.
bool IsSkill(int skillId) { return skillId >= 1 && skillId < kMaxSkillId; }

}  // namespace

SkillPad::SkillPad(iCoreShell& shell, KGameWorld& world) : m_Shell(shell), m_World(world) {
    for (const Backdrop& backdrop : kBackdrops) {
        AddPicture(*this, backdrop.picture, {VisibleSize().width + backdrop.x, backdrop.y});
    }
    BuildButtons();
    m_pSkillPadMenu = &Add<KuiMyMenu>({.at = {0, 0}}, shell, *this);

    // Both marks belong to a layer of the map and not to the pad, so they are held through
    // handles, which the setters below test before each use.
    engine::Node& range = world.Map().AttackRangeLayer();
    auto& rangeSprite =
        range.Add<engine::Sprite>({.at = VisibleSize().Center(), .z = 1}, SprPicture("\\spr\\Ui4\\zorvellipse.spr"));
    rangeSprite.SetVisible(false);
    m_pAttackRangeSprite = rangeSprite;
    auto& aim = range.Add<engine::Sprite>({.at = {0, 0}, .z = 2}, engine::Picture("useskill_d.png"));
    aim.SetScale(kAimScale);
    aim.SetVisible(false);
    m_pAimSprite = aim;
}

void SkillPad::BuildButtons() {
    for (const PadButton& layout : kButtons) {
        auto& button = Add<engine::Button>(
            {.at = {VisibleSize().width + layout.x, layout.y}, .anchor = kBottomLeft, .tag = layout.tag},
            engine::ButtonPictures{layout.picture, layout.picture});
        button.onTap = [this, tag = layout.tag] {
            if (!g_pCoreShell || !g_pGameWorld) return;
            // The page may be turned over a window; the target buttons wait until it closes.
            if (tag == kSkillPageTag) return TurnPage();
            if (m_World.Windows().IsTouchBlocked()) return;
            if (tag == kLockTargetTag) m_Shell.OperationRequest(OP_UNLOCK_TARGET);
            if (tag == kChangeTargetTag) m_Shell.OperationRequest(OP_CHANGE_TARGET);
        };
    }
}

// With seven slots to a page, slots 0 to 6 give page 1 and slots 7 to 13 give page 2.
bool SkillPad::IsOnShownPage(int slot) const { return slot / kSlotsPerPage + 1 == m_nSkillPage; }

// Returns the lowest match. Empty slots hold id 0, so asking for 0 finds the first empty slot from
// 1 on.
int SkillPad::GetSubIndexBySkillID(int skillId) const {
    for (int slot = 1; slot < kSkillSlotCount; ++slot) {
        if (m_SkillSlots[slot].skillId == skillId) return slot;
    }
    return -1;
}

int SkillPad::GetSkillIDBySubIndex(int slot) const { return IsSlot(slot) ? m_SkillSlots[slot].skillId : 0; }

SkillUseMode SkillPad::GetUseModeBySubIndex(int slot) const {
    return IsSlot(slot) ? m_SkillSlots[slot].useMode : SkillUseMode::NearestTarget;
}

engine::MenuItem* SkillPad::ItemOf(int slot) const { return IsSlot(slot) ? m_SkillSlots[slot].item : nullptr; }

// Changes only the slot in memory; placing a skill in the slot later overwrites the mode with the
// one passed then.
void SkillPad::SetSubSkillUseMode(int slot, SkillUseMode mode) {
    if (!IsSlot(slot)) return;
    m_SkillSlots[slot].useMode = mode;
    switch (mode) {
        case SkillUseMode::NearestTarget:
            PostSystemLine("Thiết lập thi triển kỹ năng tự động mục tiêu gần nhất"_tcvn);
            break;
        case SkillUseMode::RepeatAtPoint:
        case SkillUseMode::AtPoint: PostSystemLine("Thiết lập thi triển kỹ năng tại vị trí chỉ định"_tcvn); break;
        case SkillUseMode::Facing: PostSystemLine("Thiết lập thi triển kỹ năng theo hướng nhìn nhân vật"_tcvn); break;
        default: break;
    }
}

// Expects a valid slot and leaves the stored shortcut alone. The cooldown label is a child of the
// item and goes with it, so both pointers must be reset together. The level may stay, because
// UpdateSubSkill skips a slot without an item and PlaceAt reads the level afresh.
void SkillPad::ClearSlot(int slot) {
    KSkillPadSlot& entry = m_SkillSlots[slot];
    if (entry.item) entry.item->RemoveFromParent();
    entry.item = nullptr;
    entry.cooldown = nullptr;
    entry.skillId = 0;
    entry.useMode = SkillUseMode::NearestTarget;
    entry.nextCastTime = 0;
}

void SkillPad::removeSkill(int slot) {
    if (IsSlot(slot) && m_SkillSlots[slot].skillId > 0) ClearSlot(slot);
}

void SkillPad::RemoveSkillSettings(int firstSlot) {
    for (int slot = std::max(firstSlot, 0); slot < kSkillSlotCount; ++slot) removeSkill(slot);
    // Starting at 7, for example, empties the second page only and leaves the left skill as it is.
    if (firstSlot <= kMainSlot) m_Shell.OperationRequest(OP_SET_SKILL, SkillRole::Left, kCurrentWeaponSkill);
    // Runs over the empty slots too, which removeSkill passes over, so that no stored choice is
    // left behind for them.
    for (int slot = std::max(firstSlot, 0); slot < kSkillSlotCount; ++slot)
        SaveSkillShortcut(m_Shell, slot, std::nullopt);
}

PadResult SkillPad::SetSubSkillInfo(PadRequest request, int skillId, SkillUseMode mode, int slot) {
    if (!IsSkill(skillId)) return PadResult::Refused;
    // Level 1 serves to find out that the skill exists and to read its icon and kind; the
    // character's own level is read in PlaceAt.
    const ISkill* skill = g_SkillManager.GetSkill(skillId, 1);
    if (!skill) return PadResult::Refused;
    // This must come before the range test, which would refuse -1. Once a slot is named, the
    // request plays no part.
    if (slot == kAnySkillSlot) return PlaceAnywhere(request, *skill, skillId, mode);
    if (!IsSlot(slot)) return PadResult::Refused;
    return PlaceAt(slot, *skill, skillId, mode);
}

PadResult SkillPad::PlaceAnywhere(PadRequest request, const ISkill& skill, int skillId, SkillUseMode mode) {
    // Slot 0 is filled without looking for the skill elsewhere, so the same skill may also stand
    // in another slot.
    if (request == PadRequest::Main) return PlaceAt(kMainSlot, skill, skillId, mode);

    const bool aura = skill.IsAura();
    // An aura has its slot from the start and replaces whatever is there; another skill has to
    // find an empty one.
    int free = aura ? kAuraSlot : -1;
    // The search goes on past the first free slot, because the skill may stand further along. With
    // slot 4 empty and the skill in slot 5, `free` becomes 4, but slot 5 then ends the search and
    // nothing is placed twice. Both pages are searched.
    for (int slot = aura ? kAuraSlot : kFirstFreeSlot; slot < kSkillSlotCount; ++slot) {
        KSkillPadSlot& entry = m_SkillSlots[slot];
        if (entry.skillId == skillId) {
            if (request == PadRequest::Toggle) {
                // The aura is switched off only if it is the one running; taking another aura off
                // the pad leaves the running one on.
                if (aura && m_Shell.GetPlayerNpc().m_nAuraSkillId == skillId) {
                    m_Shell.OperationRequest(OP_SET_SKILL, SkillRole::Aura, 0);
                }
                ClearSlot(slot);
            } else if (aura) {
                // Adding an aura that is already on the pad still switches it on.
                m_Shell.OperationRequest(OP_SET_SKILL, SkillRole::Aura, skillId);
            }
            return PadResult::AlreadyThere;
        }
        if (!aura && free < 0 && entry.skillId == 0) free = slot;
    }
    if (free < 0) return PadResult::Refused;
    return PlaceAt(free, skill, skillId, mode);
}

// Puts a skill into a slot that the caller has checked, replacing what was there. The old skill
// goes before the icon is looked up, so a refusal here leaves the slot empty.
PadResult SkillPad::PlaceAt(int slot, const ISkill& skill, int skillId, SkillUseMode mode) {
    removeSkill(slot);
    KSkillPadSlot& entry = m_SkillSlots[slot];

    const engine::Picture icon = SprPicture(g_StrLower(skill.GetSkillIcon()));
    // A slot without a picture would be taken and yet show nothing.
    if (!icon) return PadResult::Refused;
    entry.useMode = mode;
    entry.skillId = skillId;

    // Slot 9 gives place 2, the third of its page. Place 0 is the large one on both pages, so slot
    // 7 is treated as a main slot just like slot 0.
    const int k = slot % kSlotsPerPage;
    const Vec2 place{VisibleSize().width + kSlotPlaces[k].x, kSlotPlaces[k].y};
    // The tag carries the slot number, which KuiMyMenu reads back when the item is pressed.
    auto& item = m_pSkillPadMenu->Add<engine::PictureItem>({.at = IsOnShownPage(slot) ? place : kOffPage, .tag = slot},
                                                           engine::ButtonPictures{icon, icon});
    const float width = icon.GetSize().width;
    // An icon 152 wide gets scale 0.5 in a small place, where 76 is wanted; a width of 0 keeps the
    // scale and avoids the division.
    if (width > 0) item.SetScale((k == 0 ? kMainIconWidth : kIconWidth) / width);
    entry.item = &item;
    entry.cooldown = &item.Add<engine::Label>(
        {.at = item.GetSize().Center(), .z = kCooldownTextZ, .name = "nextcasttext"}, DisplayView(),
        engine::TextStyle{.size = kCooldownTextSize, .color = engine::kYellow, .font = kUiFont});

    const KSkillList& skills = m_Shell.GetPlayerNpc().m_SkillList;
    entry.level = skills.GetLevel(skillId);
    entry.nextCastTime = skills.GetNextCastTime(skillId);

    // The order of the requests counts: the right role keeps the skill, while the left one ends at
    // 0. LoadTaskSetting gives the left role its skill again after placing slot 0.
    if (k == 0 && IsOnShownPage(slot)) {
        m_Shell.OperationRequest(OP_SET_SKILL, SkillRole::Left, skillId);
        m_Shell.OperationRequest(OP_SET_SKILL, SkillRole::Right, skillId);
        m_Shell.OperationRequest(OP_SET_SKILL, SkillRole::Left, 0);
    }
    // An aura on the hidden page is not switched on here and gets one of the two results below;
    // turning to its page places it again and switches it on.
    if (skill.IsAura() && IsOnShownPage(slot)) {
        m_Shell.OperationRequest(OP_SET_SKILL, SkillRole::Aura, skillId);
        return PadResult::AuraPlaced;
    }
    return skill.IsTargetEnemy() ? PadResult::AttackPlaced : PadResult::OtherPlaced;
}

void SkillPad::TurnPage() {
    // The page must change first, since PlaceAt decides by it where an item stands and whether its
    // skill is made active.
    m_nSkillPage = m_nSkillPage == 1 ? 2 : 1;
    for (int slot = 0; slot < kSkillSlotCount; ++slot) {
        const KSkillPadSlot& entry = m_SkillSlots[slot];
        // The id and the mode are passed by value, because PlaceAt clears this very entry before
        // it writes them back.
        if (entry.skillId > 0) SetSubSkillInfo(PadRequest::Toggle, entry.skillId, entry.useMode, slot);
    }
}

void SkillPad::LoadTaskSetting() {
    for (int slot = 0; slot < kSkillSlotCount; ++slot) {
        const std::optional<SkillShortcut> shortcut = LoadSkillShortcut(m_Shell, slot);
        // A slot without a stored choice is left as it is, not emptied.
        if (!shortcut) continue;
        // A choice that can't be placed, such as an id that names no skill, is also removed from
        // the store, so it is not tried again at the next load.
        if (SetSubSkillInfo(PadRequest::Add, shortcut->skillId, shortcut->useMode, slot) == PadResult::Refused) {
            SaveSkillShortcut(m_Shell, slot, std::nullopt);
        } else if (slot == kMainSlot) {
            m_Shell.OperationRequest(OP_SET_SKILL, SkillRole::Left, shortcut->skillId);
        }
    }
}

void SkillPad::DropLostSkills() {
    const KSkillList& skills = m_Shell.GetPlayerNpc().m_SkillList;
    for (int slot = 0; slot < kSkillSlotCount; ++slot) {
        const int skillId = m_SkillSlots[slot].skillId;
        if (skillId < 1) continue;
        const int place = skills.FindSame(skillId);
        // A skill stays only if the list has it at a level other than 0; otherwise both the slot
        // and its stored choice go.
        if (place > 0 && skills.GetSlot(place).level != 0) continue;
        ClearSlot(slot);
        SaveSkillShortcut(m_Shell, slot, std::nullopt);
    }
}

// UpdateSubSkill works from these copies alone, so a new level or cast time shows on the pad only
// after this has run.
void SkillPad::SubSkillChanged() {
    const KSkillList& skills = m_Shell.GetPlayerNpc().m_SkillList;
    for (KSkillPadSlot& entry : m_SkillSlots) {
        entry.level = skills.GetLevel(entry.skillId);
        entry.nextCastTime = skills.GetNextCastTime(entry.skillId);
    }
}

void SkillPad::UpdateSubSkill() {
    const uint32_t now = m_Shell.GetLoopCount();
    for (const KSkillPadSlot& entry : m_SkillSlots) {
        if (!entry.item || !entry.cooldown) continue;
        // The times are unsigned, so this test also keeps the subtraction below from wrapping. If
        // 27 steps are left at, say, 18 a second, the label reads 1.5. Cooling is tested before
        // the level, so a skill of level 0 still counts down before it shows N/A.
        if (entry.nextCastTime > now) {
            char text[32];
            std::snprintf(text, sizeof text, "%0.1f",
                          static_cast<float>(entry.nextCastTime - now) / static_cast<float>(kStepsPerSecond));
            entry.cooldown->SetText(DisplayView(std::string_view(text)));
            entry.cooldown->SetVisible(true);
            entry.item->SetColor(kCoolingTint);
        } else if (entry.level != 0) {
            entry.cooldown->SetVisible(false);
            entry.item->SetColor(engine::kWhite);
        } else {
            entry.cooldown->SetText("N/A");
            entry.cooldown->SetVisible(true);
            entry.item->SetColor(kCoolingTint);
        }
    }
}

void SkillPad::customSkillAttack(int skillId, int x, int y) const {
    if (m_World.Windows().IsTouchBlocked() || !IsSkill(skillId)) return;
    const ISkill* skill = g_SkillManager.GetSkill(skillId, 1);
    if (!skill || skill->IsAura()) return m_Shell.OperationRequest(OP_SET_SKILL, SkillRole::Aura, skillId);
    if (!g_pCoreShell) return;
    // The skill is put in the right role before it is used, the same order as in
    // KuiMyMenu::CastOnRelease.
    m_Shell.OperationRequest(OP_SET_SKILL, SkillRole::Right, skillId);
    m_Shell.UseSkill(x, y, skillId, KSkillList::kAimByHand);
}

void SkillPad::setAttackSprRadVisible(bool visible) {
    if (m_pAttackRangeSprite) m_pAttackRangeSprite->SetVisible(visible);
}

void SkillPad::setAttackSprDirVisible(bool visible) {
    if (m_pAimSprite) m_pAimSprite->SetVisible(visible);
}

// A radius of 185 gives scale 0.5. The size may be set while the mark is hidden, as this doesn't
// show it.
void SkillPad::setAttackSprRadSize(int radius) {
    if (m_pAttackRangeSprite) m_pAttackRangeSprite->SetScale(static_cast<float>(radius) / kAttackRangeUnit);
}

void SkillPad::setAttackSprDirPosition(Vec2 point) {
    if (!m_pAimSprite) return;
    m_pAimSprite->SetPosition(point);
    m_pAimSprite->SetVisible(true);
}
