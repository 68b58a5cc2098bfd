// The player's friends and other relations, in groups, as the server's friend messages change them.
#pragma once

#include <optional>

#include "base/game_text.h"

class IFriendList {
public:
    // The group that has this title, and the server's group that holds this name.
    virtual std::optional<int> FindUnitIndex(const GameText& title) const = 0;
    virtual std::optional<int> FindUnitIndexByRoleNameAtServerUnit(const GameText& name) const = 0;
    virtual GameText UnitTitle(int group) const = 0;
    virtual bool IsInBlackName(const GameText& name) const = 0;

    // Adds the name to a group or, when it is there, stores the text.
    virtual void AddFriendInfo(int group, const GameText& name, const GameText& info) = 0;
    virtual void DeleteFriendInfo(int group, const GameText& name) = 0;
    // Stores a FriendState; false when it is refused.
    virtual bool FriendStatus(int group, const GameText& name, int status) = 0;
    // Takes the name off the black list, if it is there.
    virtual void RemoveBlackList(const GameText& name) = 0;

protected:
    ~IFriendList() = default;
};
