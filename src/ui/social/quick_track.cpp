/*
 * Shows one list beside two check boxes that act as tabs, and fills it either with task lines
 * passed to UpdateTask or with team rows polled from the core. Ticking a tab switches m_Mode,
 * empties the list and starts the new content, and the frame update polls only in team mode. Team
 * rows are rebuilt when the settled count or the captain changes, while life and name colours are
 * refreshed in place. The mode checks in UpdateTask and UpdateTeam keep the two kinds of line from
 * mixing in the one list.
 */
#include "ui/social/quick_track.h"

#include <string>

#include "base/file_path.h"
#include "core/core_shell.h"
#include "engine/rich_text.h"
#include "engine/widgets/list_view.h"
#include "ui/social/emoji.h"

namespace {

constexpr int kTaskTab = 10;
constexpr int kTeamTab = 11;
constexpr int kNameTag = 0;
constexpr int kLifeTag = 1;
constexpr Size kPanelSize{320, 202};
constexpr Size kTeamLineSize{196, 52};
constexpr Color kNameColor{229, 161, 58};
constexpr Color kCaptainColor{255, 255, 0};
constexpr Color kMemberColor{0, 255, 0};
// The count must hold for this many frames before the lines are fetched, and then they are every kTeamRefresh.
constexpr int kTeamSettle = 100;
constexpr int kTeamRefresh = 20;
constexpr int kFrameWrap = 1'999'999'999;

std::string_view ClassIcon(int playerClass) {
    switch (playerClass) {
        case 0: return "ui/quick_track/team-giap-si-ic.png";
        case 1: return "ui/quick_track/team-dao-si-ic.png";
        case 2: return "ui/quick_track/team-di-nhan-ic.png";
        default: return "ui/quick_track/team-hp-bg.png";
    }
}

}  // namespace

KuiQuickTrack::KuiQuickTrack(iCoreShell& shell) : KuiWindow(TouchPolicy::Pass), m_Shell(shell) {
    ScheduleUpdate();
    // Half of the height left over centres the panel vertically: on a visible height of 720 its
    // lower edge is at (720 - 202) / 2 = 259.
    auto& panel =
        Add<engine::Node>({.at = {10, (VisibleSize().height - kPanelSize.height) / 2}, .anchor = kBottomLeft});
    panel.SetSize(kPanelSize);

    m_pTeamTab = &panel.Add<engine::CheckBox>(
        {.at = {0, 0}, .anchor = kBottomLeft, .tag = kTeamTab},
        engine::CheckBoxPictures{.box = "ui/team/btn_team_nornal.png", .mark = "ui/team/btn_team_active.png"});
    // Starts ticked to agree with the initial Mode::Task. The handlers are attached only
    // afterwards, so building the panel asks the core for nothing.
    m_pTaskTab = &panel.Add<engine::CheckBox>(
        {.at = {0, m_pTeamTab->Height() + 2}, .anchor = kBottomLeft, .tag = kTaskTab},
        engine::CheckBoxPictures{.box = "ui/team/btn_task_normal.png", .mark = "ui/team/btn_task_active.png"}, true);
    m_pTeamTab->onChange = [this](bool ticked) { checkboxSelectedEvent(kTeamTab, ticked); };
    m_pTaskTab->onChange = [this](bool ticked) { checkboxSelectedEvent(kTaskTab, ticked); };

    const Vec2 listAt{m_pTeamTab->Width() + 2, 2};
    m_pListBackground = &AddPicture(panel, "ui/team/bg.png", listAt);
    m_pList = &panel.Add<engine::ListView>({.at = listAt, .anchor = kBottomLeft}, m_pListBackground->GetSize());
}

int KuiQuickTrack::LineCount() const { return m_pList ? m_pList->ItemCount() : 0; }

bool KuiQuickTrack::IsListShown() const { return m_pList && m_pList->IsVisible(); }

// Changes only what is seen and touched. The mode and the lines stay, so a hidden list still takes
// new task lines or team updates.
void KuiQuickTrack::toggleView(bool shown) {
    if (!m_pList) return;
    m_pListBackground->SetVisible(shown);
    m_pList->SetVisible(shown);
    m_pList->SetTouchEnabled(shown);
}

void KuiQuickTrack::UpdateTask(std::optional<GameText> line) {
    if (!m_pList || m_Mode != Mode::Task) return;
    if (!line || line->empty()) {
        m_pList->RemoveAllItems();
        // Only a missing line sends a request. If an empty one did so too, an empty answer from
        // the core would ask for the next answer without end.
        if (!line) m_Shell.OperationRequest(OP_TASK_TRACK_REQUEST);
        return;
    }
    auto text = std::make_unique<engine::RichText>(m_pList->Width() - 10);
    Emoji::genRichElement(*text, tcvn2utf8(*line), {.size = 20, .tags = true, .noStroke = true});
    auto& item = m_pList->AddItem<engine::Layout>(text->GetSize());
    // The first row stands on the text's origin and the others hang below it, so the origin goes up by all of them.
    const Vec2 at{0, text->Height() - text->FirstRowHeight()};
    // The row takes ownership here and the local pointer becomes empty, so the size and the offset
    // had to be read from the text before.
    item.Adopt(std::move(text), {.at = at, .anchor = kBottomLeft, .z = 2, .tag = 2});
}

void KuiQuickTrack::checkboxSelectedEvent(int tag, bool ticked) {
    // Unticking a tab hides the list but leaves m_Mode as it is. Ticking a tab again starts its
    // content afresh.
    if (!ticked) return toggleView(false);
    toggleView(true);
    // This relies on SetChecked not calling onChange: a report that the other tab was unticked
    // would hide the list that has just been shown.
    m_pTaskTab->SetChecked(tag == kTaskTab);
    m_pTeamTab->SetChecked(tag == kTeamTab);
    m_pList->RemoveAllItems();
    if (tag == kTaskTab) {
        m_Mode = Mode::Task;
        UpdateTask(std::nullopt);
    } else {
        m_Mode = Mode::Team;
        // With the counters at zero RefreshTeam sees a new team, so the rows appear only after the
        // count has settled again.
        m_nShownCount = 0;
        m_nShownCaptain = 0;
        m_nQueriedCount = 0;
        m_nFrames = 0;
        RefreshTeam();
    }
}

void KuiQuickTrack::Update(float /*seconds*/) {
    if (m_Mode == Mode::Team) RefreshTeam();
}

void KuiQuickTrack::ClearTeam() {
    m_nShownCount = 0;
    m_nShownCaptain = 0;
    m_nQueriedCount = 0;
    m_nFrames = 0;
    m_pList->RemoveAllItems();
    // RefreshTeam turns touch on again when it next builds rows.
    m_pList->SetTouchEnabled(false);
}

void KuiQuickTrack::RefreshTeam() {
    if (!m_pList) return;
    const std::vector<KUiPlayerTeamInfo> lines = m_Shell.TeamOperation(TEAMOP_GET_MEMBERS_INFO);
    const int count = static_cast<int>(lines.size());
    if (count <= 0) {
        // Clears once. After that both the count and the list are empty, and further frames
        // without a team leave the list alone.
        if (m_nShownCount > 0 || m_pList->ItemCount() > 0) ClearTeam();
        return;
    }
    // The counter returns to 0 well below the largest 32-bit int, so the increment cannot
    // overflow.
    if (++m_nFrames > kFrameWrap) m_nFrames = 0;
    // Any change of the count restarts the wait. If a member joins, this frame sets the counter to
    // 0, the rows follow 100 frames later if the count holds, and further refreshes come at 120,
    // 140 and so on.
    if (count != m_nQueriedCount) {
        m_nQueriedCount = count;
        m_nFrames = 0;
        return;
    }
    if (m_nFrames < kTeamSettle || m_nFrames % kTeamRefresh != 0) return;

    // The first line is taken as the captain. Comparing the id of the name notices a new captain
    // even when the team's size is the same.
    const uint32_t captain = g_FileName2Id(lines.front().name);
    if (count != m_nShownCount || captain != m_nShownCaptain) {
        m_pList->RemoveAllItems();
        m_pList->SetTouchEnabled(true);
        m_nShownCount = count;
        m_nShownCaptain = captain;
        UpdateTeam(lines);
    }
    // Row i belongs to lines[i] because UpdateTeam adds rows in the order of the reply. The
    // smaller of the two counts keeps the index valid for both.
    for (int index = 0; index < std::min(count, m_pList->ItemCount()); ++index) {
        engine::Node* line = m_pList->Item(index);
        if (auto* name = line->FindByTag<engine::Label>(kNameTag)) {
            name->SetColor(index == 0 ? kCaptainColor : kMemberColor);
        }
        if (auto* life = line->FindByTag<engine::ProgressBar>(kLifeTag)) {
            life->SetPercent(static_cast<float>(lines[index].lifePercent));
        }
    }
}

// Appends without clearing, so the caller must empty the list first, as RefreshTeam does. The tags
// given to the name and the life bar are how RefreshTeam finds them again.
void KuiQuickTrack::UpdateTeam(std::span<const KUiPlayerTeamInfo> members) {
    if (!m_pList || m_Mode != Mode::Team) return;
    for (const KUiPlayerTeamInfo& member : members) {
        auto& line = m_pList->AddItem<engine::Layout>(kTeamLineSize);
        AddPicture(line, "ui/quick_track/team-hp-bg.png", {35, 2});
        line.Add<engine::ProgressBar>({.at = {113, 10}, .anchor = kCenter, .z = 0, .tag = kLifeTag},
                                      engine::Picture("ui/quick_track/team-hp.png"), engine::FillFrom::Left)
            .SetPercent(static_cast<float>(member.lifePercent));
        AddPicture(line, ClassIcon(member.playerClass), {0, 0});
        AddLabel(line, {.text = std::to_string(member.level), .at = {25, 0}, .look = OutlinedText(18)});
        AddLabel(
            line,
            {.text = tcvn2utf8(member.name), .at = {58, 21}, .look = OutlinedText(20, kNameColor), .tag = kNameTag});
    }
    m_pList->ScrollToTop();
}
