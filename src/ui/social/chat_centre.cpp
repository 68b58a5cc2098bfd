/*
 * Keeps the player's friends, enemies and blocked names in groups and shows one group at a time as
 * a grid of names. The store methods change m_Groups and redraw the list when the changed group is
 * the shown one; UpdateList rebuilds it from scratch. Tapping a name opens a menu whose choice is
 * carried out on m_SelectedName. Blocked names are also held in m_BlackList, which is what gets
 * loaded and saved, so the two must change together.
 */
#include "ui/social/chat_centre.h"

#include <string>

#include "base/format.h"
#include "base/ini_file.h"
#include "core/client_callback.h"
#include "core/core_shell.h"
#include "engine/widgets/list_view.h"
#include "net/protocol/friend_messages.h"
#include "net/protocol/packet.h"
#include "ui/base/button_list_popup.h"

namespace {

constexpr std::string_view kBlackListSection = "BlackList";
constexpr std::string_view kCountKey = "Count";
// In bytes of game text, without the closing zero. It bounds names read from the settings as well
// as those sent in a delete.
constexpr size_t kMaxNameLength = 31;

// A row's position matters: it is the group's index in m_Groups and the tag of its tab.
struct BuiltInGroup {
    DisplayView name;  // compared with what the core names its groups
    int unit;
    DisplayView tab;
    FriendRelation relation;  // of the player's own deletes; none for a group the server knows nothing of
};

// The constructor makes the groups in this order, so kFriendGroup and kBlackGroup must stay in
// step with it when a row is moved or added.
constexpr BuiltInGroup kBuiltInGroups[] = {
    {"Hảo", 1, "Hảo Hữu", FRIEND_RELATION_FRIEND},
    {"Cừu", 2, "Thù", FRIEND_RELATION_ENEMY},
    {"Chặn", 3, "Sổ đen", FRIEND_RELATION_NONE},
};

// The values index l_pactionText, and OnSelectName runs from kTalk to kAddFriend, so they must
// stay without gaps and in the order of the texts.
enum NameAction { kTalk = 0, kSendInfo = 1, kViewEquip = 2, kFindPlace = 3, kDelete = 4, kAddFriend = 5 };

constexpr DisplayView l_pactionText[] = {"Nhắn tin",   "Gửi thông tin", "Xem trang bị",
                                         "Tra toạ độ", "Xoá quan hệ",   "Thêm bạn bè"};

constexpr int kNameMenuTag = 1;
constexpr int kCloseTag = 1000;
constexpr int kNamesPerRow = 3;
constexpr float kColumnWidth = 297;
constexpr Size kRowSize{870, 42};
constexpr Size kNameSize{222, 35};
constexpr Color kTextColor{76, 74, 90};
constexpr Color kOnlineColor{162, 102, 6};
constexpr Color kOfflineColor{62, 52, 34};
constexpr Color kSelectedColor{3, 155, 1};
constexpr Color kSelectedTabColor{251, 251, 251};
constexpr ButtonLook kTabLook{"ui/friends/tab-normal.png", "ui/friends/tab-click.png"};
constexpr ButtonLook kSelectedTabLook{"ui/friends/tab-click.png", "ui/friends/tab-click.png"};
constexpr std::string_view kPopupFrame = "ui/button_list_frame.png";

// A turn across every entry into the game, so that the groups of a higher number ask less often.
int l_nRequestTurn = 0;

// The length sent leaves out the closing zero: a name of 5 bytes is sent as length 5 followed by 6
// bytes. A name over 31 bytes is cut.
Packet RelationDeletePacket(FriendRelation relation, const GameText& name) {
    const std::string_view sent = std::string_view(name).substr(0, kMaxNameLength);
    return MakePacket(
        FriendNameRecord{.kind = EXTFRIEND_DELETE, .value = relation, .nameLength = static_cast<uint8_t>(sent.size())},
        std::string(sent) + '\0');
}

// A name's button; its tag tells whether the name is online.
class NameButton final : public engine::Button {
public:
    // Keeps the game text beside the converted title, because the menu's actions need the name in
    // its stored form.
    NameButton(const GameText& name, bool online) : Button(kTextButton.Load()), m_Name(name), m_bOnline(online) {
        SetSize(kNameSize);
        SetTitle(tcvn2utf8(name), OutlinedText(22, online ? kOnlineColor : kOfflineColor).Style());
    }

    const GameText& Name() const { return m_Name; }
    // Taking the mark away returns the colour for the status known when the button was made; a
    // later status change gets new buttons through UpdateList.
    void Mark(bool selected) { Title().SetColor(selected ? kSelectedColor : m_bOnline ? kOnlineColor : kOfflineColor); }

private:
    GameText m_Name;
    bool m_bOnline;
};

}  // namespace

// The groups come first and the list before SelectTab, which needs both: SelectGroup refuses an
// index without a group, and UpdateList does nothing without a list.
KuiChatCentre::KuiChatCentre(iCoreShell& shell) : KuiWindow(TouchPolicy::Panel), m_Shell(shell) {
    for (const BuiltInGroup& group : kBuiltInGroups)
        m_Groups.push_back({.name = utf2tcvn(group.name), .unit = group.unit});

    const Size screen = VisibleSize();
    const engine::Picture picture("ui/friends/bg.png");
    auto& background = AddBackground(picture, {screen.width - picture.GetSize().width / 2 - 50, screen.height / 2});

    AddLabel(background, {.text = kBuiltInGroups[0].tab, .at = {256, 620}, .look = OutlinedText(24, kTextColor)});
    m_pCurrentTab =
        &AddLabel(background, {.text = kBuiltInGroups[0].tab, .at = {484, 560}, .look = OutlinedText(22, kTextColor)});
    AddPicture(background, "ui/friends/bg_tab.png", {1000, 105});
    AddButton(background, {.at = {1124, 547}, .look = kCloseButton, .tag = kCloseTag}, [this] { Hide(); });

    m_pList = &background.Add<engine::ListView>({.at = {60, 65}}, Size{870, 460});
    // The tabs go down the side 80 apart, at 420, 340 and 260.
    for (int tag = 0; tag < static_cast<int>(std::size(kBuiltInGroups)); ++tag) {
        m_Tabs.push_back(&AddButton(
            background,
            {.title = kBuiltInGroups[tag].tab, .at = {1004, 420.f - 80.f * tag}, .look = kTabLook, .tag = tag},
            [this](int tab) { SelectTab(tab); }));
    }
    SelectTab(kFriendGroup);
}

// The window is hidden, not destroyed, so its groups and statuses stay in place. The name menu is
// closed so that it does not come back with the window.
void KuiChatCentre::Hide() {
    RemoveByTag(kNameMenuTag);
    SetVisible(false);
}

// ---- The store

std::optional<int> KuiChatCentre::FindUnitIndex(const GameText& title) const {
    if (title.empty()) return std::nullopt;
    for (int group = 0; group < static_cast<int>(m_Groups.size()); ++group) {
        if (m_Groups[group].name == title) return group;
    }
    return std::nullopt;
}

// Searches members, not statuses; a name held in several groups gives the lowest index.
std::optional<int> KuiChatCentre::FindUnitIndexByRoleNameAtServerUnit(const GameText& name) const {
    if (name.empty()) return std::nullopt;
    for (int group = 0; group < static_cast<int>(m_Groups.size()); ++group) {
        if (m_Groups[group].members.contains(name)) return group;
    }
    return std::nullopt;
}

GameText KuiChatCentre::QueryUnitNameByUnitIndex(int group) const { return IsGroup(group) ? m_Groups[group].name : ""; }

// True means that the name is in the group afterwards. A name already there keeps its old info,
// and nothing is redrawn.
bool KuiChatCentre::AddFriendInfo(int group, const GameText& name, const GameText& info) {
    if (name.empty() || !IsGroup(group)) return false;
    if (m_Groups[group].members.emplace(name, info).second) RefreshIfShown(group);
    return true;
}

// A status is stored even for a name that is not yet a member, so it may arrive before
// AddFriendInfo and still count when the name is added.
bool KuiChatCentre::FriendStatus(int group, const GameText& name, int status) {
    if (name.empty() || !IsGroup(group)) return false;
    m_Groups[group].statuses[name] = static_cast<uint8_t>(status);
    if (m_Groups[group].members.contains(name)) RefreshIfShown(group);
    return true;
}

// True only when the server was told. Removing a member of the black list group erases it here but
// returns false, because that group's relation is none and no packet goes out.
bool KuiChatCentre::DeleteFriend(int group, const GameText& name) {
    if (name.empty() || !IsGroup(group) || m_Groups[group].unit <= 0) return false;
    if (m_Groups[group].members.erase(name) == 0) return false;
    RefreshIfShown(group);
    const FriendRelation relation =
        group < static_cast<int>(std::size(kBuiltInGroups)) ? kBuiltInGroups[group].relation : FRIEND_RELATION_NONE;
    if (relation == FRIEND_RELATION_NONE) return false;
    m_Shell.SendNewDataToServer(RelationDeletePacket(relation, name));
    return true;
}

// Removes the name here without telling the server, unlike DeleteFriend.
void KuiChatCentre::DeleteFriendInfo(int group, const GameText& name) {
    if (IsGroup(group) && m_Groups[group].members.erase(name) > 0) RefreshIfShown(group);
}

// The player's own name is refused, but only where isSelf has been set. Blocking a name again
// replaces its info in m_BlackList, while the group keeps the first one.
bool KuiChatCentre::AddBlackList(const GameText& name, const GameText& info) {
    if (name.empty() || (isSelf && isSelf(name))) return false;
    m_BlackList[name] = info;
    return AddFriendInfo(kBlackGroup, name, info);
}

void KuiChatCentre::RemoveBlackList(const GameText& name) {
    if (m_BlackList.erase(name) > 0) DeleteFriendInfo(kBlackGroup, name);
}

bool KuiChatCentre::IsMyFriend(const GameText& name) const {
    return !name.empty() && m_Groups[kFriendGroup].members.contains(name);
}

bool KuiChatCentre::IsInBlackName(const GameText& name) const { return !name.empty() && m_BlackList.contains(name); }

// A name without a status counts as offline, as does any status other than FRIEND_ONLINE.
bool KuiChatCentre::IsOnline(int group, const GameText& name) const {
    if (!IsGroup(group)) return false;
    const auto status = m_Groups[group].statuses.find(name);
    return status != m_Groups[group].statuses.end() && status->second == FRIEND_ONLINE;
}

// Adds to the names already blocked instead of replacing them. The keys are "0" to Count - 1;
// empty entries are skipped, and AddBlackList drops the player's own name.
void KuiChatCentre::LoadPrivateSetting(const KIniFile& file) {
    const int count = file.GetInteger(kBlackListSection, kCountKey);
    for (int i = 0; i < count; ++i) {
        const GameText name = file.GetString(kBlackListSection, std::to_string(i), {}, kMaxNameLength);
        if (!name.empty()) AddBlackList(name);
    }
}

void KuiChatCentre::SavePrivateSetting(KIniFile& file) const {
    // Without this, a list that shrank from five names to three would leave the keys 3 and 4
    // behind. Only names are written, not their info.
    file.EraseSection(kBlackListSection);
    int count = 0;
    for (const auto& [name, info] : m_BlackList) file.WriteString(kBlackListSection, std::to_string(count++), name);
    file.WriteInteger(kBlackListSection, kCountKey, count);
}

// Forgets all statuses, so the names show as offline until new ones come in; the members stay.
void KuiChatCentre::CreateSeverUnit() {
    for (Group& group : m_Groups) {
        group.statuses.clear();
        if (group.unit <= 0) continue;
        if (l_nRequestTurn == 0) m_Shell.SendNewDataToServer(MakePacket(RequestFriendListPacket{}));
        // With units 1, 2 and 3 and the turn at 0, the first call sends for units 1 and 2 and ends
        // with the turn at 2. Each later call starts there, sends nothing for unit 1, whose
        // remainder is 0, then sends once for unit 2 and ends at 2 again.
        l_nRequestTurn = (l_nRequestTurn + 1) % group.unit;
    }
    UpdateList();
}

// ---- The window

void KuiChatCentre::SelectGroup(int group) {
    if (!IsGroup(group)) return;
    m_nCurrentGroup = group;
    UpdateList();
}

// A tag without a tab unmarks them all, while the heading and the shown group stay as they were.
void KuiChatCentre::SelectTab(int tag) {
    for (int tab = 0; tab < static_cast<int>(m_Tabs.size()); ++tab) {
        const bool selected = tab == tag;
        m_Tabs[tab]->SetPictures((selected ? kSelectedTabLook : kTabLook).Load());
        m_Tabs[tab]->Title().SetColor(selected ? kSelectedTabColor : kTitleColor);
    }
    if (m_pCurrentTab && tag >= 0 && tag < static_cast<int>(std::size(kBuiltInGroups))) {
        m_pCurrentTab->SetText(kBuiltInGroups[tag].tab);
    }
    SelectGroup(tag);
}

// Online names come first; within both parts the order is that of the members container.
std::vector<GameText> KuiChatCentre::ShownNames() const {
    std::vector<GameText> online, offline;
    for (const auto& [name, info] : m_Groups[m_nCurrentGroup].members) {
        (IsOnline(m_nCurrentGroup, name) ? online : offline).push_back(name);
    }
    online.insert(online.end(), offline.begin(), offline.end());
    return online;
}

void KuiChatCentre::RefreshIfShown(int group) {
    if (group == m_nCurrentGroup) UpdateList();
}

void KuiChatCentre::UpdateList() {
    if (!m_pList) return;
    // The menu belongs to a button that is about to go, so it is closed with the old rows.
    RemoveByTag(kNameMenuTag);
    m_pList->RemoveAllItems();
    const std::vector<GameText> names = ShownNames();
    engine::Layout* row = nullptr;
    for (size_t k = 0; k < names.size(); ++k) {
        // A new row starts at names 0, 3, 6 and so on, which also sets `row` before its first use.
        if (k % kNamesPerRow == 0) row = &m_pList->AddItem<engine::Layout>(kRowSize);
        const bool online = IsOnline(m_nCurrentGroup, names[k]);
        // The tag holds position and status in one number: name 4 gets 8 when online and 9 when
        // offline. OnSelectName halves it, and both give 4 again.
        auto& button = row->Add<NameButton>({.at = {kColumnWidth * static_cast<float>(k % kNamesPerRow), 3},
                                             .anchor = kBottomLeft,
                                             .tag = static_cast<int>(online ? 2 * k : 2 * k + 1),
                                             .name = "TextButton"},
                                            names[k], online);
        button.onTap = [this, index = static_cast<int>(k)] { OnSelectName(index); };
    }
    m_pList->ScrollToTop();
}

// Goes through all buttons, as the one marked before has to lose its mark. An index that is no
// longer in the list opens no menu.
void KuiChatCentre::OnSelectName(int index) {
    NameButton* chosen = nullptr;
    for (int item = 0; item < m_pList->ItemCount(); ++item) {
        for (const auto& child : m_pList->Item(item)->Children()) {
            auto* button = dynamic_cast<NameButton*>(child.get());
            if (!button) continue;
            const bool selected = button->Tag() / 2 == index;
            button->Mark(selected);
            if (selected) chosen = button;
        }
    }
    if (!chosen) return;
    // OnNameAction works on this name, not on a position in the list.
    m_SelectedName = chosen->Name();

    std::vector<KuiButtonListPopup::BtnActionInfo> actions;
    for (int action = kTalk; action <= kAddFriend; ++action) {
        // Of a blocked name there is only its removal to choose.
        if (m_nCurrentGroup == kBlackGroup && action != kDelete) continue;
        actions.push_back({DisplayText(l_pactionText[action]), action});
    }
    // Closes the menu of the name tapped before, so that there is one menu at most under this tag.
    RemoveByTag(kNameMenuTag);
    auto& popup = Add<KuiButtonListPopup>({.z = 8, .tag = kNameMenuTag}, actions, kPopupFrame);
    popup.onAction = [this](int action) { OnNameAction(action); };
    // The menu is given the corner of the button opposite its origin, in screen coordinates.
    const Rect place = chosen->WorldBounds();
    popup.SetPopupPos({place.x + place.width, place.y + place.height});
}

void KuiChatCentre::OnNameAction(int action) {
    // The stored name, not its title: it is the game text that the server and the other lists know.
    const GameText name = m_SelectedName;
    if (!name.empty()) {
        switch (action) {
            case kTalk:
                // Needs a handler, and does not open a talk with the player's own name.
                if (onChat && !(isSelf && isSelf(name))) onChat(name);
                break;
            case kViewEquip: m_Shell.OperationRequest(OP_VIEW_EQUIP, name); break;
            case kDelete:
                // A blocked name has to leave m_BlackList too. DeleteFriend would take it out of
                // the group alone, and it would still count as blocked and be saved.
                if (m_nCurrentGroup == kBlackGroup) {
                    RemoveBlackList(name);
                } else {
                    DeleteFriend(m_nCurrentGroup, name);
                }
                break;
            case kAddFriend:
                // Only asks the server; the friend group is not changed here.
                if (!IsMyFriend(name)) m_Shell.OperationRequest(OP_FRIEND_APPLY, name);
                break;
            default: break;
        }
    }
    // Runs for every choice, even one that did nothing. After a deletion that redrew the list,
    // UpdateList has already removed the menu.
    RemoveByTag(kNameMenuTag);
}
