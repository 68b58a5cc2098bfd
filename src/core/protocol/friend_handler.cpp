// Friends and other relations, which go to the client callback.
#include <cstddef>
#include <optional>
#include <string_view>

#include "base/format.h"
#include "base/game_text.h"
#include "core/client_callback.h"
#include "core/friend_groups.h"
#include "core/player/player.h"
#include "core/protocol/handlers.h"
#include "net/protocol/friend_messages.h"
#include "net/protocol/packet.h"

namespace {

// The value of a relation message that reports a newly made friend.
constexpr int kNewFriendValue = 1;
// Given to AddPeople for a group message, which brings names without values.
constexpr int kNoValue = -1;

// Links a group title that the server sends to a relation, so that ReadGroup can put the client's
// own title in its place.
struct ServerGroup {
    FriendRelation relation;
    DisplayView name;              // TCVN3 on the wire
    std::string_view damagedName;  // the bytes that a server sends when its own texts have lost their accented letters
};

constexpr ServerGroup kServerGroups[] = {
    {FRIEND_RELATION_FRIEND, "Hảo hữu", "H\uFFFDo h\uFFFDu"},
    {FRIEND_RELATION_RELATIVE, "Thân nhân", "Th\uFFFDn nh\uFFFDn"},
    {FRIEND_RELATION_SPOUSE, "Phối ngẫu", "Ph\uFFFDi ng\uFFFDu"},
    {FRIEND_RELATION_ENEMY, "Cừu nhân", "C\uFFFDu nh\uFFFDn"},
};

// What the members that follow a group heading in the list need to know about it.
struct Group {
    GameText title;
    GameText remark;
    bool holdsSpouse = false;
};

// Dereferences without a test; s2cExtendFriend has already returned if there is no callback.
IClientCallback& Callback() { return *GetClientCallback(); }

// Empty for a relation that has no group.
GameText TitleOf(FriendRelation relation) {
    // Friends, relatives and the spouse share one title, so the title alone cannot tell which of
    // them a person is.
    switch (relation) {
        case FRIEND_RELATION_FRIEND:
        case FRIEND_RELATION_RELATIVE:
        case FRIEND_RELATION_SPOUSE: return FriendGroupTitle();
        case FRIEND_RELATION_ENEMY: return EnemyGroupTitle();
        default: return {};
    }
}

// The text is a title and a remark parted by the first line break. Without a break all of it is
// the remark and the title stays empty.
Group ReadGroup(ByteReader& message) {
    const std::string_view text = message.ReadCString();
    const size_t lineEnd = text.find('\n');
    if (lineEnd == std::string_view::npos) return {.remark = GameText(text)};

    Group group{.title = GameText(text.substr(0, lineEnd)), .remark = GameText(text.substr(lineEnd + 1))};
    for (const ServerGroup& known : kServerGroups) {
        // The title may come intact in TCVN3 or in its damaged form, so both are compared. One
        // that matches neither is kept as the server sent it.
        if (group.title != utf2tcvn(known.name) && group.title != known.damagedName) continue;
        group.title = TitleOf(known.relation);
        // Taken from the table entry, because the title that has just replaced the server's no
        // longer shows it.
        group.holdsSpouse = known.relation == FRIEND_RELATION_SPOUSE;
        break;
    }
    return group;
}

void OnInvite(const FriendNameRecord&, ByteReader tail) { Callback().FriendInvite(GameText(ReadName(tail))); }

void OnAnswer(const FriendNameRecord& message, ByteReader tail) {
    // Only the low byte of the value is passed on as the answer.
    Callback().AddFriend(GameText(ReadName(tail)), static_cast<uint8_t>(message.value));
}

// False when the message ends inside the record.
bool ReadMember(ByteReader& list, const Group& group) {
    // Status, name and value are read in the order of the message and tested afterwards, so a
    // record that is cut short reports nothing and leaves the spouse's name alone.
    const auto status = list.Read<uint8_t>();
    const GameText name(ReadName(list));
    const auto value = list.Read<int32_t>();
    if (!status || !value) return false;
    if (group.holdsSpouse) LocalPlayer().m_szSpouseName = name;
    Callback().FriendInfo(name, group.title, group.remark, *status, *value);
    return true;
}

// The list is a run of marker bytes, each followed by a group heading or a member. A member
// belongs to the last heading before it.
void OnList(const FriendListMessage&, ByteReader list) {
    std::optional<Group> group;
    while (const auto marker = list.Read<uint8_t>()) {
        if (*marker == FRIEND_LIST_GROUP) {
            // The new heading replaces the old one for all members after it. An unknown marker, a
            // member before any heading or a cut record ends the loop, since the start of the next
            // record is then unknown.
            group = ReadGroup(list);
        } else if (*marker != FRIEND_LIST_MEMBER || !group || !ReadMember(list, *group)) {
            break;
        }
    }
    // Reached however the loop ends, so the callback hears of the end even when the list breaks
    // off; members reported until then stand.
    Callback().FinishFriendList();
}

void EndRelation(const GameText& name) {
    // The message says only that there is no relation now, so the stored spouse's name decides
    // which text fits.
    const bool wasSpouse = name == LocalPlayer().m_szSpouseName;
    const GameText& format =
        wasSpouse ? "%s đã hủy quan hệ phu thê với bạn!"_tcvn : "%s đã cắt quan hệ hảo hữu với bạn!"_tcvn;
    PostSystemMessage(t_sprintf(format, name), SMT_FRIEND, SMCT_NOTICE, 1);
    Callback().RemovePeople(name);
}

void AnnounceNewFriend(const GameText& name) {
    PostSystemMessage({.text = t_sprintf("Thêm %s vào danh sách bằng hữu thành công"_tcvn, name),
                       .kind = SMT_FRIEND,
                       .subKind = SMCT_FRIEND_ADDED,
                       .priority = 2,
                       .player = KUiPlayerItem{.name = name, .index = -1}});
    Callback().AddFriend(name, FRIEND_ACCEPTED);
}

void OnRelation(const FriendRelationMessage& message, ByteReader tail) {
    const GameText name(ReadName(tail));
    const GameText title = TitleOf(message.relation);
    // Without a relation the sign of the value decides: -1 is a refused request, 0 or more the end
    // of a relation.
    if (message.relation == FRIEND_RELATION_NONE) {
        if (message.value < 0) return Callback().AddFriend(name, FRIEND_REFUSED);
        // This branch goes on without using the title, which is empty for FRIEND_RELATION_NONE.
        EndRelation(name);
    } else if (message.relation == FRIEND_RELATION_SPOUSE) {
        // Tested before the value, so a spouse with value 1 is stored here and not announced as a
        // new friend.
        LocalPlayer().m_szSpouseName = name;
        Callback().FriendInfo(name, title, {}, FRIEND_ONLINE, message.value);
    } else if (message.relation != FRIEND_RELATION_ENEMY && message.value == kNewFriendValue) {
        AnnounceNewFriend(name);
    } else {
        Callback().AddPeople(title, name, message.value);
    }
}

void OnStatus(const FriendStatusMessage& message, ByteReader names) {
    // The names follow one another until an empty one or the end of the message, and all get the
    // same status.
    for (GameText name; !(name = ReadName(names)).empty();) Callback().FriendStatus(name, message.status);
}

void OnGroup(const FriendGroupMessage&, ByteReader tail) {
    const Group group = ReadGroup(tail);
    // ReadGroup has moved the reader past the heading, so the names begin here.
    for (GameText name; !(name = ReadName(tail)).empty();) Callback().AddPeople(group.title, name, kNoValue);
}

void s2cExtendFriend(ByteReader message) {
    // Only looked at, not consumed, because Deliver reads the record from its start.
    const auto head = message.Peek<ExtendHead>();
    if (!head || !GetClientCallback()) return;
    switch (head->kind) {
        case EXTFRIEND_INVITE: return KProtocolProcess::Deliver(message, OnInvite);
        case EXTFRIEND_ANSWER: return KProtocolProcess::Deliver(message, OnAnswer);
        case EXTFRIEND_LIST: return KProtocolProcess::Deliver(message, OnList);
        case EXTFRIEND_RELATION: return KProtocolProcess::Deliver(message, OnRelation);
        case EXTFRIEND_STATUS: return KProtocolProcess::Deliver(message, OnStatus);
        case EXTFRIEND_GROUP: return KProtocolProcess::Deliver(message, OnGroup);
        default: return;
    }
}

}  // namespace

void AddFriendHandler(KProtocolProcess& table) { table.On(S2C_EXTEND_FRIEND, s2cExtendFriend); }
