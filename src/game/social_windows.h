// Opens and feeds the people menu and the friends, team, ranking and guild windows.
#pragma once

#include "game/window_family.h"

class IFriendList;

class SocialWindows final : public WindowFamily {
public:
    SocialWindows(KGameWorld& world, WindowStack& windows);

    // ---- The ranking window, the guild window and the guild form (social_windows_guild.cpp)

    // The form for founding a guild, in place of an open one.
    void OpenTongCreateSheet();

private:
    void SubscribeRankAndTong();

public:
    // Unless it is open.
    void OpenTeam();
    // The ranking window with its default data, in place of an open one.
    void OpenRankInfo();
    // Empties the quick-track panel and has it ask the core for its task lines again.
    void ReloadTaskTrack();
    // The guild window unless it is open or, for a player without a guild, the help on joining one.
    void OpenTong();
    // A tap on the target panel: opens or closes the people menu.
    void actionlistCallback();

    // What the friend messages of the server act on; null until the private settings have been loaded.
    IFriendList* Friends();
    bool IsMyFriend(const GameText& name);
};
