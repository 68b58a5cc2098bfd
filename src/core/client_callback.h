// How the core tells the user interface what changed. Render thread only.
#pragma once

#include <type_traits>
#include <utility>

#include "base/game_text.h"
#include "core/shell_codes.h"

using CoreNotification = ShellCall<NotificationFamily>;

// The receiving end: handlers.On(NTF_TRADE_END, [](bool reopened) { ... }), then handlers.Dispatch(notification).
using NotificationHandlers = ShellHandlers<NotificationFamily>;

enum FriendState { FRIEND_OFFLINE = 0, FRIEND_ONLINE = 1, FRIEND_CUT_BY_PLAYER = 4, FRIEND_CUT_BY_OTHER = 5 };

class IClientCallback {
public:
    virtual ~IClientCallback() = default;

    virtual void CoreDataChanged(const CoreNotification& notification) = 0;

    // The server's friend messages. `result` is a FriendAnswer and `status` a FriendState.
    virtual void AddFriend(const GameText& name, int result) = 0;
    virtual void RemovePeople(const GameText& name) = 0;
    virtual void AddPeople(const GameText& group, const GameText& name, int value) = 0;
    virtual void FriendInfo(const GameText& name, const GameText& group, const GameText& info, int status,
                            int value) = 0;
    virtual void FriendInvite(const GameText& name) = 0;
    virtual void FinishFriendList() = 0;
    virtual void FriendStatus(const GameText& name, int status) = 0;
    virtual void DeleteFriend(const GameText& name) = 0;
};

// Null until one is registered; whatever the core has to say meanwhile is dropped.
IClientCallback* GetClientCallback();
void SetClientCallback(IClientCallback* callback);

template <typename... Args>
void CoreDataChanged(NotificationCode<void(Args...)> code, std::type_identity_t<Args>... args) {
    if (auto* callback = GetClientCallback()) callback->CoreDataChanged(CoreNotification(code, std::move(args)...));
}

// Raises NTF_SYSTEM_MESSAGE, with the text cut to kMaxSystemMessageLength.
void PostSystemMessage(KSystemMessage message);
void PostSystemMessage(GameText text, SystemMessageKind kind = SMT_NORMAL, SystemMessageSubKind subKind = SMCT_NONE,
                       uint8_t priority = 0);
