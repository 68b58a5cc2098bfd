// Carries the core's notifications to the main game scene, and the server's friend messages to the friend list.
#pragma once

#include "core/client_callback.h"

// Outside the game scene everything is dropped.
class KClientCallback final : public IClientCallback {
public:
    void CoreDataChanged(const CoreNotification& notification) override;

    void AddFriend(const GameText& name, int result) override;
    void RemovePeople(const GameText& name) override;
    void AddPeople(const GameText& group, const GameText& name, int value) override;
    void FriendInfo(const GameText& name, const GameText& group, const GameText& info, int status, int value) override;
    void FriendInvite(const GameText& name) override;
    void FinishFriendList() override {}
    void FriendStatus(const GameText& name, int status) override;
    void DeleteFriend(const GameText& name) override;
};

extern KClientCallback g_ClientCallback;
