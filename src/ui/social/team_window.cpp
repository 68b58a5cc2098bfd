/*
 * Shows the player's team beside a list of the players nearby, and turns clicks into requests to
 * the core. UpdateData is the centre: it takes or asks for the team's summary, rebuilds the member
 * rows and decides which buttons and boxes can be used. Rows are added in the order of m_Members
 * and m_Nearby, so a row's index is also the index of its record, and the two selections are such
 * indexes, with -1 for none. Buttons, popup entries and check boxes report by tag to their
 * handlers, which send the request. Both vectors and their rows must therefore be changed together
 * and the selection reset with them.
 */
#include "ui/social/team_window.h"

#include <string>

#include "base/format.h"
#include "core/core_shell.h"
#include "engine/widgets/list_view.h"
#include "ui/base/button_list_popup.h"
#include "ui/base/dialog_frame.h"

namespace {

constexpr DisplayView TEAM_TITLE = "Tổ đội";
constexpr DisplayView TEAM_USER_TAB = "Người chơi lân cận";
constexpr DisplayView TEAM_LEFT_TITLE = "Thành viên đội ngũ";
constexpr DisplayView TEAM_RIGHT_TITLE = "Lân cận";
constexpr DisplayView TEAM_LEVEL_TITLE = "Cấp độ";
constexpr DisplayView TEAM_NAME_TITLE = "Tên";
constexpr DisplayView TEAM_TYPE_TITLE = "Cơ chế nhặt";
constexpr DisplayView TEAM_TYPE_TEAM_ACTION = "Tổ đội";
constexpr DisplayView TEAM_TYPE_CAPTAIN_ACTION = "Đội trưởng";
constexpr DisplayView TEAM_CREATE_ACTION = "Tạo đội";
constexpr DisplayView TEAM_FORWARD_ACTION = "Nhường";
constexpr DisplayView TEAM_KICK_ACTION = "Trục xuất";
constexpr DisplayView TEAM_BREAK_ACTION = "Giải tán";
constexpr DisplayView TEAM_LEAVE_ACTION = "Rời đội";
constexpr DisplayView TEAM_REFRESH_ACTION = "Làm mới";
constexpr DisplayView TEAM_NEARBY_PARTY_ACTION = "Mời vào đội";
constexpr DisplayView TEAM_NEARBY_VIEW_ACTION = "Xem thông tin";
constexpr DisplayView TEAM_NEARBY_TALK_ACTION = "Tán gẫu";

// The tags fall into three groups, one for each handler: 11 to 15 go to OnButton, 21 to 23 to
// OnNearbyAction, and 31 and 32 to OnPickUpMode.
enum Tag {
    kCreateTag = 11,
    kKickTag = 12,
    kHandOverTag = 13,
    kRefreshTag = 14,
    kLeaveTag = 15,
    kInviteTag = 21,
    kViewTag = 22,
    kTalkTag = 23,
    kTeamPicksTag = 31,
    kCaptainPicksTag = 32,
};

// Marks the popup under the window, whereas the two tags below are looked up from a row. That is
// why kNameTag can have the same value.
constexpr int kNearbyMenuTag = 1;
constexpr int kLevelTag = 0;
constexpr int kNameTag = 1;
constexpr float kItemHeight = 40;
constexpr Color kItemColor = kAmberColor;
constexpr Color kSelectedColor = kHighlightGreen;
constexpr ButtonLook kTeamButton{"ui/team/team-button-normal.png", "ui/team/team-button-clicked.png"};
constexpr ButtonLook kRefreshButton{"ui/team/btn-refresh-normal.png", "ui/team/btn-refresh-clicked.png"};

// Visibility and use go together, so a hidden button is switched off as well.
void Reveal(engine::Button* button, bool shown) {
    button->SetVisible(shown);
    button->SetEnabled(shown);
}

// Leaves 24 free at either side, 86 below for the controls under the list and 96 above for the
// headings: a box 400 high gets a list 218 high, from 86 to 304.
engine::ListView& AddList(engine::Node& box) {
    auto& list =
        box.Add<engine::ListView>({.at = {24, 86}, .anchor = kBottomLeft}, Size{box.Width() - 48, box.Height() - 182});
    list.SetBounce(true);
    return list;
}

// columnsDrop is how far the column headings hang below the top edge of the box; the two boxes
// pass different values.
void AddHeadings(engine::Node& box, DisplayView title, float columnsDrop) {
    const auto [width, top] = box.GetSize();
    const auto addHeading = [&](DisplayView text, Vec2 at, Vec2 anchor, float boxWidth) {
        AddLabel(box, {.text = text,
                       .at = at,
                       .anchor = anchor,
                       .look = kCaptionText,
                       .box = {boxWidth, 36},
                       .align = Align::Center});
    };
    addHeading(title, {width / 2, top - 12}, kTopCenter, 158);
    addHeading(TEAM_LEVEL_TITLE, {width - 48, top - columnsDrop}, kTopRight, 80);
    addHeading(TEAM_NAME_TITLE, {width - 134, top - columnsDrop}, kTopRight, width - 130);
}

// One player of either list; its tag is the player's index in Npc.
void AddPlayerItem(engine::ListView& list, const KUiPlayerItem& player, bool captain) {
    const Size size{list.Width(), kItemHeight};
    auto& item = list.AddItem<engine::Layout>(size);
    item.Place({.tag = player.index, .key = 2});
    // The tag given here is what MarkItems later uses to find the label and recolour it.
    const auto addText = [&](DisplayView text, float x, Vec2 anchor, float width, Align align, int tag) {
        AddLabel(item, {.text = text,
                        .at = {x, 0},
                        .anchor = anchor,
                        .look = kAmberText,
                        .box = {width, kItemHeight},
                        .align = align,
                        .verticalAlign = VerticalAlign::Center,
                        .z = 2,
                        .tag = tag});
    };
    addText(DisplayNumber(player.level), size.width - 48, kBottomRight, 80, Align::Center, kLevelTag);
    addText(tcvn2utf8(player.name), 42, kBottomLeft, size.width - 164, Align::Left, kNameTag);
    // Half of kItemHeight, which centres the flag on the row; it fits in the 42 left free before
    // the name.
    if (captain) AddPicture(item, "ui/team/team-captain-flag.png", {0, 20}, kMiddleLeft);
}

// Repaints every row and not just the two that change, so no old mark can remain. An index that no
// row has, such as -1, clears them all.
void MarkItems(engine::ListView& list, int selected) {
    for (int index = 0; index < list.ItemCount(); ++index) {
        const Color color = index == selected ? kSelectedColor : kItemColor;
        for (const int tag : {kLevelTag, kNameTag}) {
            if (auto* label = list.Item(index)->FindByTag<engine::Label>(tag)) label->SetColor(color);
        }
    }
}

}  // namespace

// The order matters. UpdateData uses the buttons and the member box without a null check, so these
// are built first; the nearby box comes last and fills its own list.
KuiTeam::KuiTeam(iCoreShell& shell) : KuiWindow(TouchPolicy::Panel), m_Shell(shell) {
    auto& frame = AddOnePageFrame(TEAM_TITLE, TEAM_USER_TAB);
    m_pFrame = &frame;

    engine::Node& container = frame.getContainer();
    const float width = container.Width();
    const auto addButton = [&](DisplayView title, Vec2 at, Vec2 anchor, int tag) {
        return &AddButton(container, {.title = title, .at = at, .anchor = anchor, .look = kTeamButton, .tag = tag},
                          [this](int pressed) { OnButton(pressed); });
    };
    m_pCreate = addButton(TEAM_CREATE_ACTION, {width - 10, 0}, kBottomRight, kCreateTag);
    m_pHandOver = addButton(TEAM_FORWARD_ACTION, {10, 0}, kBottomLeft, kHandOverTag);
    // The row is laid out from the width of its first button, as all share one look. At a width of
    // 100 the buttons stand at 10, 114 and 218, with gaps of 4.
    const float buttonWidth = m_pHandOver->Width();
    m_pKick = addButton(TEAM_KICK_ACTION, {buttonWidth + 14, 0}, kBottomLeft, kKickTag);
    m_pLeave = addButton(TEAM_BREAK_ACTION, {2 * (buttonWidth + 4) + 10, 0}, kBottomLeft, kLeaveTag);
    // Hidden until UpdateData knows the team; the kick and the hand-over also wait for a captain
    // to pick a member.
    for (engine::Button* button : {m_pHandOver, m_pKick, m_pLeave}) Reveal(button, false);

    BuildMemberBox(container);
    // m_pNearby is still null at this point, which UpdateData allows for. The players nearby are
    // thus asked for once, by BuildNearbyBox.
    UpdateData();
    m_pMembers->ScrollToBottom();
    BuildNearbyBox(container);
}

// Sets m_pMembers and both check boxes, which UpdateData relies on.
engine::Node& KuiTeam::BuildMemberBox(engine::Node& container) {
    auto& box = AddPicture(container, "ui/team/team-left-box-bg.png", {0, container.Height()}, kTopLeft);
    AddHeadings(box, TEAM_LEFT_TITLE, 52);
    m_pMembers = &AddList(box);
    m_pMembers->onSelect = [this](int index) { OnSelectMember(index); };

    constexpr float kPickUpRowY = 26;
    const engine::CheckBoxPictures pictures{"ui/checkbox/checkbox-uncheck.png", "ui/checkbox/checkbox-checked.png"};
    const auto addLabel = [&](DisplayView text, float x) {
        AddLabel(box, {.text = text, .at = {x, kPickUpRowY}, .look = kCaptionText});
    };
    addLabel(TEAM_TYPE_TITLE, 38);
    // The two boxes work as a pair of which one is checked. The window opens with the team's box
    // checked, and UpdateData corrects that from the mode.
    m_pTeamPicks = &box.Add<engine::CheckBox>({.at = {166, kPickUpRowY}, .anchor = kBottomLeft, .tag = kTeamPicksTag},
                                              pictures, true);
    addLabel(TEAM_TYPE_TEAM_ACTION, 216);
    m_pCaptainPicks = &box.Add<engine::CheckBox>(
        {.at = {294, kPickUpRowY}, .anchor = kBottomLeft, .tag = kCaptainPicksTag}, pictures);
    addLabel(TEAM_TYPE_CAPTAIN_ACTION, 344);
    // The checked box is disabled, so it can't be unchecked by itself; the mode changes by
    // checking the other one.
    m_pTeamPicks->SetEnabled(false);
    // The new state is ignored: the box that was touched already tells which mode is wanted.
    m_pTeamPicks->onChange = [this](bool) { OnPickUpMode(kTeamPicksTag); };
    m_pCaptainPicks->onChange = [this](bool) { OnPickUpMode(kCaptainPicksTag); };
    return box;
}

engine::Node& KuiTeam::BuildNearbyBox(engine::Node& container) {
    auto& box =
        AddPicture(container, "ui/team/team-right-box-bg.png", {container.Width(), container.Height()}, kTopRight);
    AddHeadings(box, TEAM_RIGHT_TITLE, 56);
    AddButton(box,
              {.title = TEAM_REFRESH_ACTION,
               .at = {box.Width() / 2, 24},
               .anchor = kBottomCenter,
               .look = kRefreshButton,
               .tag = kRefreshTag},
              [this](int tag) { OnButton(tag); });
    // Has to be set before RefreshNearby, which uses it unchecked.
    m_pNearby = &AddList(box);
    m_pNearby->onSelect = [this](int index) { OnSelectNearby(index); };
    RefreshNearby();
    m_pNearby->ScrollToBottom();
    return box;
}

// Starts from an empty state and fills in what is known, so a call without an answer from the core
// leaves no members of an earlier team behind.
void KuiTeam::UpdateData(std::optional<KUiPlayerTeam> team) {
    m_pCreate->SetEnabled(true);
    m_Team = {};
    m_Members.clear();
    m_pMembers->RemoveAllItems();
    // The rows are gone, so an index kept from before could point at another player.
    m_nSelectedMember = -1;
    m_nSelectedNearby = -1;

    // A summary that was passed in is taken as it is, and the core is asked only without one. The
    // member list is fetched from the core in either case.
    if (team) {
        m_Team = *team;
    } else if (const auto asked = m_Shell.TeamOperation(TEAMOP_GET_INFO)) {
        m_Team = *asked;
    }

    const bool inTeam = m_Team.memberCount > 0;
    Reveal(m_pCreate, !inTeam);
    Reveal(m_pLeave, inTeam);
    // The same button serves both: the captain reads that the team is disbanded, a member that he
    // leaves it.
    m_pLeave->SetTitle(IsCaptain() ? TEAM_BREAK_ACTION : TEAM_LEAVE_ACTION);
    if (!IsCaptain()) {
        // The hand-over and the kick appear when a captain picks a member.
        Reveal(m_pHandOver, false);
        Reveal(m_pKick, false);
    }
    // Both are locked first, and only the branch for a captain with a matching member list unlocks
    // one of them again.
    m_pTeamPicks->SetEnabled(false);
    m_pCaptainPicks->SetEnabled(false);

    if (inTeam) {
        std::vector<KUiPlayerItem> members = m_Shell.TeamOperation(TEAMOP_GET_MEMBERS);
        // The list has to agree with the summary. With 3 in the summary and 2 in the list no rows
        // are added and the count becomes 0, so IsCaptain() turns false and later actions act as
        // if there were no team.
        if (static_cast<int>(members.size()) == m_Team.memberCount) {
            m_Members = std::move(members);
            for (size_t index = 0; index < m_Members.size(); ++index) {
                // The first member is taken for the captain and gets the flag. OnSelectMember
                // relies on the same order when it refuses row 0.
                AddPlayerItem(*m_pMembers, m_Members[index], index == 0);
            }
            // Mode 0 lets the team pick up, any other the captain. For a captain only the box of
            // the other mode is enabled: in mode 0 that is the captain's box.
            const bool captainPicks = m_Team.mode != 0;
            m_pTeamPicks->SetChecked(!captainPicks);
            m_pCaptainPicks->SetChecked(captainPicks);
            if (IsCaptain()) {
                m_pTeamPicks->SetEnabled(captainPicks);
                m_pCaptainPicks->SetEnabled(!captainPicks);
            }
        } else {
            m_Team.memberCount = 0;
        }
    }
    // Null during the call from the constructor.
    if (m_pNearby) RefreshNearby();
}

void KuiTeam::RefreshNearby() {
    m_Nearby.clear();
    m_pNearby->RemoveAllItems();
    // Rows and vector are replaced together, so the old choice no longer stands for the same
    // player. A popup still open then finds no one to act on.
    m_nSelectedNearby = -1;
    m_Nearby = m_Shell.GetGameData(GD_AROUND_PLAYERS_FOR_TEAM);
    for (const KUiPlayerItem& player : m_Nearby) AddPlayerItem(*m_pNearby, player, false);
}

void KuiTeam::OnButton(int tag) {
    // Checked on each press, because UpdateData resets the choice to -1 but leaves the kick and
    // the hand-over as they are for a captain. Pressed then, they send nothing.
    const bool memberChosen = m_nSelectedMember >= 0 && m_nSelectedMember < static_cast<int>(m_Members.size());
    switch (tag) {
        case kCreateTag:
            // Only sends the request. The create, kick and hand-over cases rebuild nothing
            // themselves; the window changes with the next UpdateData.
            if (m_Team.memberCount == 0) m_Shell.TeamOperation(TEAMOP_CREATE);
            break;
        case kKickTag:
            if (memberChosen) m_Shell.TeamOperation(TEAMOP_KICK, m_Members[m_nSelectedMember]);
            break;
        case kHandOverTag:
            if (memberChosen) m_Shell.TeamOperation(TEAMOP_CHANGE_CAPTAIN, m_Members[m_nSelectedMember]);
            break;
        case kRefreshTag: RefreshNearby(); break;
        case kLeaveTag:
            // Sent alike for a captain and a member. The window then asks the core at once instead
            // of waiting for a summary.
            m_Shell.TeamOperation(TEAMOP_LEAVE);
            UpdateData();
            break;
        default: break;
    }
}

// A refused pick paints the rows for the choice that still holds, so the marks stay in step with
// m_nSelectedMember.
void KuiTeam::OnSelectMember(int index) {
    // The captain's own row is never picked, and only a captain picks.
    if (!IsCaptain() || index <= 0) return MarkItems(*m_pMembers, m_nSelectedMember);
    m_nSelectedMember = index;
    MarkItems(*m_pMembers, index);
    Reveal(m_pHandOver, true);
    Reveal(m_pKick, true);
}

void KuiTeam::OnSelectNearby(int index) {
    m_nSelectedNearby = index;
    MarkItems(*m_pNearby, index);
    std::vector<KuiButtonListPopup::BtnActionInfo> actions;
    // A member who isn't captain gets no invite entry. A player without a team does, since
    // OnNearbyAction creates one first.
    if (m_Team.memberCount == 0 || IsCaptain()) actions.push_back({DisplayText(TEAM_NEARBY_PARTY_ACTION), kInviteTag});
    actions.push_back({DisplayText(TEAM_NEARBY_VIEW_ACTION), kViewTag});
    actions.push_back({DisplayText(TEAM_NEARBY_TALK_ACTION), kTalkTag});

    // An earlier popup goes first, so that the tag stands for one popup and the menu belongs to
    // the row picked last.
    RemoveByTag(kNearbyMenuTag);
    auto& popup = Add<KuiButtonListPopup>({.z = 8, .tag = kNearbyMenuTag}, actions);
    popup.onAction = [this](int tag) { OnNearbyAction(tag); };
    // At the position of the row's button, whose corner is the row's bottom left: the popup hangs below the row.
    if (auto* item = m_pNearby->Item(index)) popup.SetPopupPos(item->WorldBounds().Origin());
}

void KuiTeam::OnNearbyAction(int tag) {
    // The list may have been refreshed while the popup was open, which sets the choice to -1. The
    // action is then dropped, and only the popup is closed.
    if (m_nSelectedNearby >= 0 && m_nSelectedNearby < static_cast<int>(m_Nearby.size())) {
        // A copy, so the record stays valid even if one of the calls below should lead back to
        // RefreshNearby, which clears the vector.
        const KUiPlayerItem player = m_Nearby[m_nSelectedNearby];
        switch (tag) {
            case kInviteTag:
                // The team has to be there before anyone is invited to it, so the request to
                // create it goes out first.
                if (m_Team.memberCount == 0) m_Shell.TeamOperation(TEAMOP_CREATE);
                m_Shell.TeamOperation(TEAMOP_INVITE, player);
                break;
            case kViewTag: m_Shell.OperationRequest(OP_VIEW_EQUIP, player.name); break;
            case kTalkTag:
                // Both callbacks are optional. Without isSelf the name counts as someone else's,
                // and without onChat nothing happens.
                if (onChat && !(isSelf && isSelf(player.name))) onChat(player.name);
                break;
            default: break;
        }
        m_nSelectedNearby = -1;
        // The mark lasts only as long as the menu; -1 matches no row and returns them all to the
        // plain colour.
        MarkItems(*m_pNearby, -1);
    }
    RemoveByTag(kNearbyMenuTag);
}

void KuiTeam::OnPickUpMode(int tag) {
    // Touching a box has already changed its look, so a player who isn't captain gets the state
    // read again from the core.
    if (!IsCaptain()) return UpdateData();
    // The team's box, tag 31, sends 0 and the captain's, tag 32, sends 1, the same meaning that
    // UpdateData gives to the mode. The boxes are then set from what the core reports and not from
    // the click.
    m_Shell.TeamOperation(TEAMOP_SET_MODE, tag == kTeamPicksTag ? 0 : 1);
    UpdateData();
}
