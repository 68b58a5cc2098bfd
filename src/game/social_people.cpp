// The people menu of the target panel, and the friends window, the team window and the quick-track panel.
#include <vector>

#include "base/ini_file.h"
#include "core/core_shell.h"
#include "core/npc/npc.h"
#include "game/chat/chat_routing.h"
#include "game/friend_list.h"
#include "game/game_world.h"
#include "game/hud/hud.h"
#include "game/hud/target_panel.h"
#include "game/social_windows.h"
#include "ui/base/button_list_popup.h"
#include "ui/social/chat_centre.h"
#include "ui/social/quick_track.h"
#include "ui/social/team_window.h"

namespace {

// Each value is both the tag of a menu button and the index of its label in kPeopleActions, so the
// two lists must keep the same order.
enum PeopleAction { kTalk = 0, kViewInfo = 1, kFollow = 2, kTeam = 3, kTrade = 4, kWager = 5 };

constexpr DisplayView kPeopleActions[] = {"Nhắn tin", "Xem thông tin", "Theo sau", "Tổ đội", "Giao dịch", "Oẳn tù tì"};
constexpr std::string_view kPeopleMenuFrame = "ui/button_list_frame.png";
constexpr float kPeopleMenuLeft = 500;
constexpr float kPeopleMenuBelowTop = 80;

// The index is checked first, so GetNpc is asked only for a valid one.
bool IsPlayer(const iCoreShell& shell, int npc) { return IsNpcIndex(npc) && shell.GetNpc(npc).IsKindPlayer(); }

// The player as the core knows him by name; without a match only the name is known.
KUiPlayerItem LookUp(iCoreShell& shell, const KNpc& character) {
    if (const auto found = shell.FindSpecialNPC(character.m_strName); found && found->kind == KIND_PLAYER) {
        return found->player;
    }
    // The callers take an index or id of 0 as not known, and offer less for such a player.
    return {.name = character.m_strName};
}

bool IsStallInvolved(iCoreShell& shell, const KNpc& character) {
    // One stall is enough, the player's own or the other character's.
    return shell.GetGameData(GD_NPC_HAS_STALL, kOwnCharacter) || shell.GetGameData(GD_NPC_HAS_STALL, character.GetID());
}

}  // namespace

// This and the other methods of the store pass the call on to the friends window. Without a window
// a search finds nothing, a test is false, a title is empty and a change is dropped, so callers
// need no check of their own.
std::optional<int> SocialWindows::FriendStore::FindUnitIndex(const GameText& title) const {
    return pWindow ? pWindow->FindUnitIndex(title) : std::nullopt;
}
std::optional<int> SocialWindows::FriendStore::FindUnitIndexByRoleNameAtServerUnit(const GameText& name) const {
    return pWindow ? pWindow->FindUnitIndexByRoleNameAtServerUnit(name) : std::nullopt;
}
GameText SocialWindows::FriendStore::UnitTitle(int group) const {
    return pWindow ? pWindow->QueryUnitNameByUnitIndex(group) : "";
}
bool SocialWindows::FriendStore::IsInBlackName(const GameText& name) const {
    return pWindow && pWindow->IsInBlackName(name);
}
void SocialWindows::FriendStore::AddFriendInfo(int group, const GameText& name, const GameText& info) {
    if (pWindow) pWindow->AddFriendInfo(group, name, info);
}
void SocialWindows::FriendStore::DeleteFriendInfo(int group, const GameText& name) {
    if (pWindow) pWindow->DeleteFriendInfo(group, name);
}
bool SocialWindows::FriendStore::FriendStatus(int group, const GameText& name, int status) {
    return pWindow && pWindow->FriendStatus(group, name, status);
}
void SocialWindows::FriendStore::RemoveBlackList(const GameText& name) {
    if (pWindow) pWindow->RemoveBlackList(name);
}

// Called once from the constructor. The quick-track panel is opened here and is there from the
// start, while the team window is opened later by OpenTeam.
void SocialWindows::AddPeopleWindows() {
    auto& track = m_Windows.Open<KuiQuickTrack>(WindowTag::QuickTrack, m_Shell);
    // This handler and the next hold a reference to the panel itself, so the panel must stay open
    // for as long as they can be called.
    m_Handlers.On(NTF_TASK_TRACK, [&track](const GameText& line) { track.UpdateTask(line); });
    m_Handlers.On(NTF_RELOAD_TASKS, [&track] { track.UpdateTask(std::nullopt); });
    // The team window comes and goes, so it is looked up anew for each message; while it is closed
    // the message is dropped.
    m_Handlers.On(NTF_TEAM_CHANGED, [this](const std::optional<KUiPlayerTeam>& team) {
        if (auto* window = m_Windows.Find<KuiTeam>(WindowTag::Team)) window->UpdateData(team);
    });
}

bool SocialWindows::IsSelf(const GameText& name) const { return name == m_World.SelfName(); }

void SocialWindows::ReloadTaskTrack() {
    if (auto* track = m_Windows.Find<KuiQuickTrack>(WindowTag::QuickTrack)) track->UpdateTask(std::nullopt);
}

// ---- The friends window

void SocialWindows::LoadPrivateSetting(const KIniFile& file) {
    auto* window = m_Windows.Find<KuiChatCentre>(WindowTag::ChatCentre);
    // The first call creates the window, hidden, and connects it. Later calls find it again and
    // only read the settings into it.
    if (!window) {
        window = &m_Windows.Open<KuiChatCentre>(WindowTag::ChatCentre, m_Shell);
        window->SetVisible(false);
        window->onChat = [this](const GameText& name) { m_World.Chat().SetChatInputText(name); };
        window->isSelf = [this](const GameText& name) { return IsSelf(name); };
        // From here on Friends() returns the store instead of null, and the friend tests can
        // succeed.
        m_Friends.pWindow = window;
    }
    window->LoadPrivateSetting(file);
}

void SocialWindows::SavePrivateSetting(KIniFile& file) {
    if (m_Friends.pWindow) m_Friends.pWindow->SavePrivateSetting(file);
}

void SocialWindows::OnStartGame() {
    // Does something only after LoadPrivateSetting has created the window.
    if (m_Friends.pWindow) m_Friends.pWindow->CreateSeverUnit();
}

IFriendList* SocialWindows::Friends() { return m_Friends.pWindow ? &m_Friends : nullptr; }

bool SocialWindows::IsMyFriend(const GameText& name) {
    return m_Friends.pWindow && m_Friends.pWindow->IsMyFriend(name);
}

bool SocialWindows::SetChatBlackList(const GameText& name) {
    return m_Friends.pWindow && m_Friends.pWindow->AddBlackList(name);
}

// ---- The team window

void SocialWindows::OpenTeam() {
    if (m_Windows.Find(WindowTag::Team)) return;
    auto& team = m_Windows.Open<KuiTeam>(WindowTag::Team, m_Shell);
    team.onChat = [this](const GameText& name) { m_World.Chat().SetChatInputText(name); };
    team.isSelf = [this](const GameText& name) { return IsSelf(name); };
}

// ---- The people menu

void SocialWindows::actionlistCallback() {
    if (m_Windows.IsTouchBlocked()) return;
    TargetPanel& panel = m_World.GetHud().Target();
    // RemoveByTag doubles as the test: if it took a menu away, this tap closes it, and otherwise
    // the tap opens one.
    if (!panel.RemoveByTag(TargetPanel::kMenuTag)) PopUpContextPeopleMenu(0);
}

void SocialWindows::actionlistCallbackSub() {
    if (m_Windows.IsTouchBlocked()) return;
    TargetPanel& panel = m_World.GetHud().Target();
    // Both menus hang on the target panel under the same tag, so there is one at a time, and a tap
    // here also closes the menu that actionlistCallback opened.
    if (!panel.RemoveByTag(TargetPanel::kMenuTag)) PopUpContextPeopleMenu(1);
}

int SocialWindows::PeopleMenuNpc(int variant) const {
    // Any variant but 0 means the secondary selection, which is 0 until SetSecondarySelection is
    // called.
    return variant == 0 ? m_World.GetHud().Target().ShownNpc() : m_nSecondaryNpc;
}

std::vector<int> SocialWindows::PeopleMenuEntries(int npc) const {
    if (!IsPlayer(m_Shell, npc)) return {};
    const KUiPlayerItem player = LookUp(m_Shell, m_Shell.GetNpc(npc));
    // Following, trading and the wager need the player's index in the core, and are left out while
    // either side has a stall.
    const bool dealing = !IsStallInvolved(m_Shell, m_Shell.GetNpc(npc)) && player.index != 0;
    // The order here is the order of the buttons. A player found by name, with index and id set
    // and no stall about, gets 0, 1, 2, 3, 4, 5; with a stall on either side 0, 1, 3; and one
    // known by name alone, with both at 0, gets 0 and 3.
    std::vector<int> entries{kTalk};
    if (player.id != 0) entries.push_back(kViewInfo);
    if (dealing) entries.push_back(kFollow);
    entries.push_back(kTeam);
    if (dealing) entries.insert(entries.end(), {kTrade, kWager});
    return entries;
}

void SocialWindows::PopUpContextPeopleMenu(int variant) {
    TargetPanel& panel = m_World.GetHud().Target();
    const int npc = PeopleMenuNpc(variant);
    // The character may be gone or may be no player; then the whole panel is hidden and no menu
    // opens.
    if (!IsPlayer(m_Shell, npc)) return panel.Hide();

    std::vector<KuiButtonListPopup::BtnActionInfo> buttons;
    for (const int tag : PeopleMenuEntries(npc)) buttons.push_back({DisplayText(kPeopleActions[tag]), tag});
    auto& popup =
        panel.Add<KuiButtonListPopup>({.z = kWindowZ, .tag = TargetPanel::kMenuTag}, buttons, kPeopleMenuFrame);
    // The button keeps the variant and not the character, so ProcessPupupPeople looks up who is
    // selected at the moment of the tap.
    popup.onAction = [this, variant](int tag) { ProcessPupupPeople(tag, variant); };
    // Heights count upwards from the bottom: with a visible height of 720 the menu is placed at
    // 640.
    popup.SetPopupPos({kPeopleMenuLeft, VisibleSize().height - kPeopleMenuBelowTop});
}

void SocialWindows::ProcessPupupPeople(int tag, int variant) {
    TargetPanel& panel = m_World.GetHud().Target();
    // The selection can have changed since the menu was opened, so the character is checked again
    // before anything is sent about him.
    const int npc = PeopleMenuNpc(variant);
    if (!IsPlayer(m_Shell, npc)) {
        panel.RemoveByTag(TargetPanel::kMenuTag);
        return panel.Hide();
    }
    const KUiPlayerItem player = LookUp(m_Shell, m_Shell.GetNpc(npc));
    if (player.index == 0) return;
    switch (tag) {
        case kTalk: m_World.Chat().SetChatInputText(player.name); break;
        case kViewInfo: m_Shell.OperationRequest(OP_VIEW_EQUIP, player.name); break;
        case kFollow: m_Shell.OperationRequest(OP_FOLLOW_TARGET, player.index); break;
        case kTeam: m_Shell.ApplyAddTeam(player.index); break;
        // The trade and the wager are the same request; the flag tells them apart.
        case kTrade: m_Shell.TradeApplyStart(player.index, false); break;
        case kWager: m_Shell.TradeApplyStart(player.index, true); break;
        // An unknown tag asks for nothing, but the menu still closes below.
        default: break;
    }
    panel.RemoveByTag(TargetPanel::kMenuTag);
}
