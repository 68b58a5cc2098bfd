/*
 * Shows the character's skills tab by tab and puts them on the skill pad. The tab decides which
 * list the core delivers into `m_Skills`; each list item carries its index there as its tag, and a
 * tap turns that into `m_nSelectedSkill`. The selection then feeds both the description and the
 * slot buttons, where a tap places the selected skill. Pad slots are read and written through the
 * callbacks in `m_Pad`, which are tested before use because they may be empty. UpdateSkill
 * repaints just the changed badge where it can and rebuilds the list otherwise.
 */
#include "ui/misc/skill_window.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "base/format.h"
#include "base/string_util.h"
#include "core/core_shell.h"
#include "core/npc/npc.h"
#include "core/skill/skill.h"
#include "core/skill/skill_list.h"
#include "core/skill/skill_manager.h"
#include "engine/widgets/list_view.h"
#include "scene/sprite_frames.h"

namespace {

constexpr ButtonLook kActiveTab{"ui/skill/tab-active.png", "ui/skill/tab_normal.png"};
constexpr ButtonLook kInactiveTab{"ui/skill/tab_normal.png", "ui/skill/tab-active.png"};
constexpr ButtonLook kCurrentSet{"ui/skill/btn_tab_click.png", "ui/skill/btn_tab_click.png"};
constexpr ButtonLook kOtherSet{"ui/skill/btn_tab.png", "ui/skill/btn_tab_click.png"};
constexpr ButtonLook kMainSlot{"ui/skill/main_skill_bg.png", "ui/skill/main_skill_bg.png"};
constexpr ButtonLook kSlot{"ui/skill/skill_bg.png", "ui/skill/skill_bg.png"};
constexpr ButtonLook kDefaultLook{"ui/skill/btn_default_normal.png", "ui/skill/btn_default_click.png"};
constexpr ButtonLook kFrameLook{"ui/skill/skill_frame.png", "ui/skill/skill_frame.png"};
constexpr ButtonLook kSelectLook{"ui/skill/skill_frame_select.png", "ui/skill/skill_frame_select.png"};

constexpr Color kActiveTabColor{62, 52, 34};
constexpr Color kTabColor = kTitleColor;
constexpr Color kChosenTabColor{251, 251, 251};
constexpr int kSlotsPerSet = 7;
constexpr int kColumns = 3;
constexpr float kColumnWidth = 70;
constexpr float kRowHeight = 83;
constexpr int kFrameTag = 0;
constexpr int kIconTag = 1;
constexpr int kBadgeTag = 3;
constexpr int kLevelTag = 4;
constexpr int kSelectTag = 20;
constexpr int kSummonStyle = 20;
constexpr char kDefaultIcon[] = "\\spr\\item\\defaultitem.spr";

constexpr Vec2 kSlotAt[kSlotsPerSet] = {{213, 228}, {273, 382}, {191, 382}, {141, 310},
                                        {141, 212}, {60, 310},  {60, 212}};

// One place for each tab, four in all; AddTabs indexes this along with the captions, so
// TabCaptions must not return more than four.
constexpr Vec2 kTabAt[] = {{1003, 431}, {1003, 348}, {1003, 268}, {1003, 187}};

// An unlisted series still gets one tab, with an empty title.
std::vector<DisplayView> TabCaptions(int series) {
    switch (series) {
        case 0: return {"Vũ khí ngắn", "Vũ khí dài"};
        case 1: return {"Lôi", "Thổ", "Băng", "Hoả"};
        case 2: return {"Bùa pháp", "Gọi thú"};
        default: return {""};
    }
}

// The types of the passive skills, which have no place on the pad.
constexpr int kPassiveTypes[] = {11, 21, 31, 51};

// Guards the calls to g_SkillManager.GetSkill; a pad slot read as 0 fails here and is drawn empty.
bool IsSkillId(int id) { return id >= 1 && id <= kMaxSkillId; }
const KSkillList& OwnSkills(const iCoreShell& shell) { return shell.GetPlayerNpc().m_SkillList; }

engine::Picture IconOf(const ISkill& skill) {
    // The default icon is used when the skill's own picture can't be loaded; that may fail as
    // well, so the caller still tests the result.
    engine::Picture icon = SprPicture(g_StrLower(skill.GetSkillIcon()));
    return icon ? icon : SprPicture(kDefaultIcon);
}

// A whole-number enlargement, as the pad's own buttons draw their icons; an icon too wide for the frame is shrunk.
float FitScale(float frame, float side) {
    if (side <= 0) return 1;
    // An icon 36 wide in a frame of 76 gives floor(2.11) = 2; one 80 wide gives 0, so the exact 76
    // / 80 = 0.95 is used.
    const float whole = std::floor(frame / side);
    return whole >= 1 ? whole : frame / side;
}

}  // namespace

KuiSkill::KuiSkill(iCoreShell& shell, SkillPadAccess pad)
    : KuiWindow(TouchPolicy::Panel), m_Shell(shell), m_Pad(std::move(pad)) {
    const engine::Picture picture("ui/skill/main_bg.png");
    // Without its background the window stays empty; the null `m_pSkillList`, `m_pBackground` and
    // `m_SlotButtons[0]` make the later calls return early.
    if (!picture) return;
    m_pBackground = &AddBackground(picture);
    addDialogData();
}

void KuiSkill::addDialogData() {
    auto& page = *m_pBackground;
    AddLabel(page, {.text = "Kỹ năng",
                    .at = {214, 625},
                    .look = kFrameTitleText,
                    .box = {169, 38},
                    .align = Align::Center,
                    .verticalAlign = VerticalAlign::Center,
                    .z = 2});

    for (int set = 1; set <= 2; ++set) {
        // Set 1 sits at x = 63 and set 2 at 148 + 63 = 211. The tags start at kFirstSetTag, and
        // shortCutComboTouchEvent gets the set back as tag - 10, which holds only while
        // kFirstSetTag is 11.
        AddButton(page,
                  {.title = DisplayFormat("Bộ %d", set),
                   .at = {148.0f * (set - 1) + 63, 527},
                   .look = set == m_nCurrentSet ? kCurrentSet : kOtherSet,
                   .titleLook = kDarkDialogText,
                   .z = 2,
                   .tag = kFirstSetTag - 1 + set},
                  [this](int tag) { shortCutComboTouchEvent(tag); });
    }
    // Position 0 is the main slot; the tag is kMainSlotTag plus the position, and
    // shortCutTouchEvent and updateSkillButton both rely on it.
    for (int position = 0; position < kSlotsPerSet; ++position) {
        m_SlotButtons[position] = &AddButton(page,
                                             {.at = kSlotAt[position],
                                              .look = position == 0 ? kMainSlot : kSlot,
                                              .z = 2,
                                              .tag = kMainSlotTag + position},
                                             [this](int tag) { shortCutTouchEvent(tag); });
    }
    AddButton(page,
              {.title = "Mặc định",
               .at = {115, 72},
               .look = kDefaultLook,
               .titleLook = kWhiteLabelText,
               .z = 2,
               .tag = kDefaultTag},
              [this] { setDefault(); });
    AddButton(page, {.at = {page.Width() - 28, page.Height() - 120}, .anchor = kCenter, .look = kCloseButton, .z = 2},
              [this] { closePopLayer(); });

    m_pSkillList = &page.Add<engine::ListView>({.at = {680, 61}, .z = 2}, Size{300, 497});
    m_pSkillList->SetItemAlignment(Align::Center);
    m_pSkillList->onSelect = [this](int index) { selectedItemEvent(index); };
    m_pDescList = &page.Add<engine::ListView>({.at = {388, 88}, .z = 2, .tag = kDescriptionTag}, Size{314, 463});

    AddTabs();
    UpdateAllSkill();
    UpdateShortCutSkill();
}

void KuiSkill::AddTabs() {
    const int series = m_Shell.GetGameData(GD_NPC_SERIES, kOwnCharacter);
    const auto captions = TabCaptions(series);
    for (size_t index = 0; index < captions.size(); ++index) {
        const int tab = static_cast<int>(index) + 1;
        m_Tabs.push_back(&AddButton(*m_pBackground,
                                    {.title = captions[index],
                                     .at = kTabAt[index],
                                     .look = tab == m_nCurrentTab ? kActiveTab : kInactiveTab,
                                     .titleLook = {22, tab == m_nCurrentTab ? kActiveTabColor : kTabColor},
                                     .z = 2,
                                     .tag = tab},
                                    [this](int tag) { pageTouchEvent(tag); }));
    }
}

void KuiSkill::UpdateAllSkill() {
    if (!m_pSkillList) return;
    m_pSkillList->RemoveAllItems();
    m_Skills = m_Shell.GetGameData(GD_SKILL_LIST, m_nCurrentTab);
    if (m_Skills.size() > 50) m_Skills.resize(50);

    for (size_t index = 0; index < m_Skills.size(); ++index) {
        const int column = static_cast<int>(index % kColumns);
        // Three skills share a row: only the first of them gives it height.
        auto& item = m_pSkillList->AddItem<engine::Layout>(Size{kColumnWidth, column == 0 ? kRowHeight : 0});
        // The tag is the index in `m_Skills`, which selectedItemEvent and UpdateSkill use to get
        // from an item back to its skill.
        item.SetTag(static_cast<int>(index));
        // Columns 0, 1 and 2 start at x = -70, 0 and 70 within their items. Index 4, for example,
        // is in column 1 of the second row, at x = 0, in an item without height.
        const float x = (column - 1) * kColumnWidth;
        auto& frame =
            AddButton(item, {.at = {x + 17, 0}, .look = kFrameLook, .z = 2, .tag = kFrameTag}, std::function<void()>());
        frame.SetSize({73, 73});
        // Each item gets its own hidden selection mark; with touch off it can't catch taps meant
        // for the frame under it.
        auto& mark = AddButton(item, {.at = {x + 12, -2}, .look = kSelectLook, .z = 3, .tag = kSelectTag},
                               std::function<void()>());
        mark.SetTouchEnabled(false);
        mark.SetVisible(false);

        const int id = m_Skills[index].id;
        const ISkill* skill = IsSkillId(id) ? g_SkillManager.GetSkill(id, 1) : nullptr;
        // An id that is out of range or unknown leaves an empty frame without a badge; UpdateSkill
        // passes over such items.
        if (!skill) continue;
        if (const engine::Picture icon = IconOf(*skill)) {
            auto& picture =
                frame.Add<engine::Sprite>({.at = {3, 3}, .anchor = kBottomLeft, .z = 2, .tag = kIconTag}, icon);
            if (icon.GetSize().width > 0) picture.SetScale(64 / icon.GetSize().width);
        }
        auto& badge = frame.Add<engine::Sprite>({.at = {44, 5}, .anchor = kBottomLeft, .z = 2, .tag = kBadgeTag},
                                                engine::Picture("ui/skill/skill_level_bg.png"));
        const int level = OwnSkills(m_Shell).GetLevel(id);
        AddLabel(badge, {.text = DisplayNumber(std::max(level, 0)),
                         .look = {18},
                         .box = {24, 24},
                         .align = Align::Center,
                         .verticalAlign = VerticalAlign::Center,
                         .z = 2,
                         .tag = kLevelTag});
    }
}

void KuiSkill::selectedItemEvent(int index) {
    if (!m_pSkillList) return;
    // All marks are cleared first, so no more than one is visible afterwards.
    for (int item = 0; item < m_pSkillList->ItemCount(); ++item) {
        if (auto* mark = m_pSkillList->Item(item)->FindByTag(kSelectTag)) mark->SetVisible(false);
    }
    engine::Node* chosen = m_pSkillList->Item(index);
    if (!chosen) return;
    if (auto* mark = chosen->FindByTag(kSelectTag)) mark->SetVisible(true);
    const int entry = chosen->Tag();
    // An entry that is out of range or has id 0 leaves `m_nSelectedSkill` and the description as
    // they were.
    if (entry < 0 || entry >= std::ssize(m_Skills) || m_Skills[entry].id == 0) return;
    m_nSelectedSkill = m_Skills[entry].id;
    addSkillDesc();
}

void KuiSkill::addSkillDesc() {
    if (!IsSkillId(m_nSelectedSkill)) return;
    const ISkill* skill = g_SkillManager.GetSkill(m_nSelectedSkill, 1);
    if (!skill) return;
    if (skill->GetSkillStyle() == kSummonStyle) {
        addSummonSkillDesc();
    } else {
        addFightSkillDesc();
    }
}

void KuiSkill::pageTouchEvent(int tab) {
    if (!m_pSkillList || tab == m_nCurrentTab) return;
    m_nCurrentTab = tab;
    for (engine::Button* button : m_Tabs) {
        const bool active = button->Tag() == tab;
        button->SetPictures((active ? kActiveTab : kInactiveTab).Load());
        button->Title().SetColor(active ? kActiveTabColor : kChosenTabColor);
    }
    UpdateAllSkill();
}

void KuiSkill::shortCutComboTouchEvent(int tag) {
    // Turns away the current set and any tag outside the two set buttons, since the set number
    // goes straight into the slot arithmetic.
    if (!m_pBackground || tag - 10 == m_nCurrentSet || tag < kFirstSetTag || tag > kFirstSetTag + 1) return;
    m_nCurrentSet = tag - 10;
    for (int set = 1; set <= 2; ++set) {
        if (auto* button = m_pBackground->FindByTag<engine::Button>(kFirstSetTag - 1 + set)) {
            button->SetPictures((set == m_nCurrentSet ? kCurrentSet : kOtherSet).Load());
        }
    }
    UpdateShortCutSkill();
}

void KuiSkill::UpdateShortCutSkill() {
    if (!m_SlotButtons[0]) return;
    for (int position = 0; position < kSlotsPerSet; ++position) {
        // The pad numbers its slots across both sets: set 2, position 3 is slot 7 * 1 + 3 = 10.
        // Without a skillAt callback, 0 empties the button.
        const int slot = kSlotsPerSet * (m_nCurrentSet - 1) + position;
        updateSkillButton(*m_SlotButtons[position], m_Pad.skillAt ? m_Pad.skillAt(slot) : 0);
    }
}

void KuiSkill::updateSkillButton(engine::Button& button, int skillId) const {
    // Old icons go before anything is checked, so a slot without a valid skill ends up bare; the
    // loop repeats until no child with that tag is left.
    while (button.RemoveByTag(kIconTag)) {
    }
    if (!IsSkillId(skillId)) return;
    const ISkill* skill = g_SkillManager.GetSkill(skillId, 1);
    if (!skill) return;
    const engine::Picture icon = KGetIniData::getinidata_one(g_StrLower(skill->GetSkillIcon()), 0, kHueEllipse).texture;
    if (!icon) return;
    const bool main = button.Tag() == kMainSlotTag;
    const float frame = main ? 107 : 76;
    const float inset = main ? 25 : 10;
    auto& picture = button.Add<engine::Sprite>({.at = {inset, inset}, .anchor = kBottomLeft, .tag = kIconTag}, icon);
    picture.SetScale(FitScale(frame, icon.GetSize().width), FitScale(frame, icon.GetSize().height));
}

// Places the selected skill in the tapped slot of the current set. Nothing happens unless the
// character has the skill at level 1 or more and it isn't of a passive type.
void KuiSkill::shortCutTouchEvent(int tag) {
    const int id = m_nSelectedSkill;
    if (id < 1 || OwnSkills(m_Shell).GetLevel(id) < 1) return;
    const ISkill* skill = g_SkillManager.GetSkill(id, 1);
    if (!skill || std::ranges::find(kPassiveTypes, skill->GetAttribType()) != std::end(kPassiveTypes)) return;
    const int position = tag - kMainSlotTag;
    if (position < 0 || position >= kSlotsPerSet) return;
    const int slot = kSlotsPerSet * (m_nCurrentSet - 1) + position;
    if (m_Pad.place) m_Pad.place(id, slot);
    updateSkillButton(*m_SlotButtons[position], id);
}

void KuiSkill::setDefault() {
    // Clearing comes first, because the refresh reads the slots back from the pad.
    if (m_Pad.clear) m_Pad.clear();
    UpdateShortCutSkill();
}

// Updates one skill in place when the record is of the listed kind and its id is in `m_Skills`. No
// record, another kind or an unknown id falls back to rebuilding the whole list of the current
// tab.
void KuiSkill::UpdateSkill(const std::optional<KUiSkillData>& record) {
    if (!m_pSkillList) return;
    const auto entry = record && record->kind == kSkillKindListed
                           ? std::ranges::find(m_Skills, record->id, &KUiSkillData::id)
                           : m_Skills.end();
    if (entry == m_Skills.end()) return UpdateAllSkill();

    entry->level = record->level;
    entry->kind = record->kind;
    // -1 lies outside the slots 0 to 13 of the two sets, so it names no slot of this window.
    if (record->level == 2 && m_Pad.place) m_Pad.place(record->id, -1);
    // The badge shows the level from the character's own skill list, not the one in the record.
    const int level = OwnSkills(m_Shell).GetLevel(record->id);
    for (int item = m_pSkillList->ItemCount() - 1; item >= 0; --item) {
        engine::Node* node = m_pSkillList->Item(item);
        if (!node) break;
        const int index = node->Tag();
        // The loop goes on after a match: should the same id stand in the list twice, both badges
        // are refreshed.
        if (index < 0 || index >= std::ssize(m_Skills) || m_Skills[index].id != record->id) continue;
        engine::Node* frame = node->FindByTag(kFrameTag);
        auto* badge = frame ? frame->FindByTag<engine::Sprite>(kBadgeTag) : nullptr;
        auto* label = badge ? badge->FindByTag<engine::Label>(kLevelTag) : nullptr;
        if (!label) continue;
        label->SetText(level >= 1 ? DisplayNumber(level) : DisplayText());
        label->SetColor(level >= 1 ? engine::kWhite : Color{166, 166, 166});
    }
}
