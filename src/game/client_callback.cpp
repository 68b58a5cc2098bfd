/*
 * Hands core notifications to the game world and turns the server's friend messages into changes
 * of the friend list and notices to the player. Additions go through PlaceInGroup and removals
 * look up the holding group first, so that a name moves between groups instead of gathering in
 * several. Changes to the list need a game world with a friend list. Invitations, refusals and the
 * notice of a deletion are posted without one.
 */
#include "game/client_callback.h"

#include "base/format.h"
#include "game/friend_list.h"
#include "game/game_world.h"
#include "game/social_windows.h"

KClientCallback g_ClientCallback;

namespace {

// Compared with the plain number that AddFriend receives, so these values must not be renumbered.
// Numbers outside the three are ignored.
enum FriendAnswer { kFriendRefusedHere = 0, kFriendAdded = 1, kFriendRefused = 2 };

// Positions of groups in the friend list. FriendStatus picks the wording of its notices by them,
// so they must match the list's order.
constexpr int kFriendGroup = 0;
constexpr int kFoeGroup = 1;
constexpr int kTitledGroup = 2;  // its title goes before its notices
constexpr int kSpouseGroup = 3;

// Null without a game world, and whenever the world has no friend list; each caller tests for it.
IFriendList* Friends() { return g_pGameWorld ? g_pGameWorld->Social().Friends() : nullptr; }

void Notice(GameText text, SystemMessageKind kind = SMT_NORMAL, SystemMessageSubKind subKind = SMCT_NONE,
            uint8_t priority = 0) {
    PostSystemMessage(std::move(text), kind, subKind, priority);
}

// A relation's notice, behind the title of the group that asks for one.
void RelationNotice(IFriendList& friends, int group, const GameText& text) {
    // A group 2 titled "Clan" turns "text" into "[Clan]text". An empty title, or another group,
    // leaves the text bare.
    const GameText title = group == kTitledGroup ? friends.UnitTitle(group) : GameText();
    Notice(title.empty() ? text : t_sprintf("[%s]%s", title, text), SMT_FRIEND_STATUS, SMCT_NOTICE);
}

// Moves the name into the group, out of any other that holds it.
void PlaceInGroup(IFriendList& friends, int group, const GameText& name, const GameText& info, int status) {
    // The old entry goes before the new one is made, but a name already in the right group is not
    // deleted first. The status is set last, when the entry exists.
    const auto holder = friends.FindUnitIndexByRoleNameAtServerUnit(name);
    if (holder && *holder != group) friends.DeleteFriendInfo(*holder, name);
    friends.AddFriendInfo(group, name, info);
    friends.FriendStatus(group, name, status);
}

void RemoveFromItsGroup(IFriendList& friends, const GameText& name) {
    if (const auto holder = friends.FindUnitIndexByRoleNameAtServerUnit(name)) friends.DeleteFriendInfo(*holder, name);
}

}  // namespace

void KClientCallback::CoreDataChanged(const CoreNotification& notification) {
    if (g_pGameWorld) g_pGameWorld->CoreDataChanged(notification);
}

void KClientCallback::AddFriend(const GameText& name, int result) {
    if (name.empty()) return;
    switch (result) {
        case kFriendAdded:
            if (IFriendList* friends = Friends()) {
                // Accepting a friend also lifts a block on that name, so it does not end up in
                // both lists.
                friends->RemoveBlackList(name);
                PlaceInGroup(*friends, kFriendGroup, name, {}, FRIEND_ONLINE);
            }
            return;
        case kFriendRefused:
            return Notice(t_sprintf("%s từ chối yêu cầu kết bạn"_tcvn, name), SMT_FRIEND, SMCT_NOTICE, 1);
        case kFriendRefusedHere: return Notice(t_sprintf("Thêm %s vào danh sách bằng hữu thất bại"_tcvn, name));
        default: return;
    }
}

void KClientCallback::RemovePeople(const GameText& name) {
    IFriendList* friends = Friends();
    if (friends && !name.empty()) RemoveFromItsGroup(*friends, name);
}

void KClientCallback::AddPeople(const GameText& group, const GameText& name, int value) {
    // Name and group change places between the two signatures. Both are GameText, so the compiler
    // would not notice a mix-up.
    FriendInfo(name, group, {}, FRIEND_ONLINE, value);
}

void KClientCallback::FriendInfo(const GameText& name, const GameText& group, const GameText& info, int status,
                                 int /*value*/) {
    IFriendList* friends = Friends();
    if (!friends || name.empty()) return;
    // An empty group means the friend group. A title that the list does not know gives no index,
    // and the name is left where it was.
    const auto index = group.empty() ? std::optional<int>(kFriendGroup) : friends->FindUnitIndex(group);
    if (index) PlaceInGroup(*friends, *index, name, info, status);
}

void KClientCallback::FriendInvite(const GameText& name) {
    if (name.empty()) return;
    // The asker travels beside the text, so whoever handles the message need not read the name out
    // of the sentence.
    const KUiPlayerItem asking{.name = name, .index = -1};
    PostSystemMessage(KSystemMessage{.text = t_sprintf("%s xin phép gia nhập bằng hữu"_tcvn, name),
                                     .kind = SMT_FRIEND,
                                     .subKind = SMCT_FRIEND_INVITE,
                                     .priority = kRequestPriority,
                                     .player = asking});
}

void KClientCallback::FriendStatus(const GameText& name, int status) {
    IFriendList* friends = Friends();
    if (!friends || name.empty()) return;
    const auto group = friends->FindUnitIndexByRoleNameAtServerUnit(name);
    if (!group) return;

    if (status == FRIEND_CUT_BY_PLAYER || status == FRIEND_CUT_BY_OTHER) {
        // The group was looked up before this deletion, because the notices below still choose
        // their wording by it. Afterwards the list could no longer tell.
        friends->DeleteFriendInfo(*group, name);
        // These cut the name, which only the C library's printf can do.
        const auto withName = [&name](const GameText& format) { return Format(format.c_str(), name.c_str()); };
        // The player's own cut has one wording for all groups. A cut by the other side is worded
        // by group.
        if (status == FRIEND_CUT_BY_PLAYER) {
            return RelationNotice(*friends, *group, withName("Bạn đã cắt quan hệ hảo hữu với %.32s!"_tcvn));
        }
        const auto plain = [&](const GameText& format) { Notice(withName(format), SMT_FRIEND_STATUS, SMCT_NOTICE); };
        switch (*group) {
            case kFriendGroup: return plain("%.32s đã cắt quan hệ hảo hữu với bạn!"_tcvn);
            case kFoeGroup: return plain("%.32s đã cắt quan hệ thân nhân với bạn!"_tcvn);
            case kSpouseGroup: return plain("%.32s đã hủy quan hệ phu thê với bạn!"_tcvn);
            // The titled group and any group without a number above end here, and RelationNotice
            // adds the title where there is one.
            default: return RelationNotice(*friends, *group, withName("%.32s đã hủy quan hệ với bạn!"_tcvn));
        }
    }

    // The list is updated first, and a false result ends the matter without a notice. A status
    // other than online or offline changes the list silently.
    if (!friends->FriendStatus(*group, name, status)) return;
    if (status != FRIEND_ONLINE && status != FRIEND_OFFLINE) return;
    const bool online = status == FRIEND_ONLINE;
    // Foes have their own wording, without a title. All other groups share the one below.
    if (*group == kFoeGroup) {
        return Notice(t_sprintf(online ? "Cừu nhân %s lên mạng rồi!"_tcvn : "Cừu nhân %s rời mạng rồi!"_tcvn, name),
                      SMT_FRIEND_STATUS, SMCT_NOTICE);
    }
    RelationNotice(*friends, *group,
                   t_sprintf(online ? "Hảo hữu %s lên mạng rồi!"_tcvn : "Hảo hữu %s rời mạng rồi!"_tcvn, name));
}

void KClientCallback::DeleteFriend(const GameText& name) {
    IFriendList* friends = Friends();
    if (name.empty()) return;
    // Posted even if there is no friend list or the name is in none of its groups.
    Notice(t_sprintf("%s cùng Bạn hủy bỏ quan hệ"_tcvn, name));
    if (friends) RemoveFromItsGroup(*friends, name);
}
