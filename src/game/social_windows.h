// Opens and feeds the people menu and the friends, team, ranking and guild windows.
#pragma once

#include <vector>

#include "game/friend_list.h"
#include "game/window_family.h"

class KuiChatCentre;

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
    // The ranking button's request to the core, which takes no action on it.
    void ladderCallBackFunc();
    // Empties the quick-track panel and has it ask the core for its task lines again.
    void ReloadTaskTrack();
    // The guild window unless it is open or, for a player without a guild, the help on joining one.
    void OpenTong();
    // A tap on the target panel: opens or closes the people menu.
    void actionlistCallback();

    // What the friend messages of the server act on; null until the private settings have been loaded.
    IFriendList* Friends();
    bool IsMyFriend(const GameText& name);

    // ---- The people menu, the friends window, the team window and the quick-track panel (social_people.cpp)

    // The people menu about the secondary selection: its panel's tap, and the character, which nothing sets yet.
    void actionlistCallbackSub();
    void SetSecondarySelection(int npc) { m_nSecondaryNpc = npc; }

    // The entries of the people menu about the character, by tag; empty when it is no player.
    std::vector<int> PeopleMenuEntries(int npc) const;
    // Acts on an entry of the people menu about the target (variant 0) or the secondary selection (1), and closes it.
    void ProcessPupupPeople(int tag, int variant = 0);
    // Blocks a player's chat; false for the player himself or before the friends window exists.
    bool SetChatBlackList(const GameText& name);

    void LoadPrivateSetting(const KIniFile& file) override;
    void SavePrivateSetting(KIniFile& file) override;
    void OnStartGame() override;

private:
    // The friends window as the server's relation messages see it.
    class FriendStore final : public IFriendList {
    public:
        std::optional<int> FindUnitIndex(const GameText& title) const override;
        std::optional<int> FindUnitIndexByRoleNameAtServerUnit(const GameText& name) const override;
        GameText UnitTitle(int group) const override;
        bool IsInBlackName(const GameText& name) const override;
        void AddFriendInfo(int group, const GameText& name, const GameText& info) override;
        void DeleteFriendInfo(int group, const GameText& name) override;
        bool FriendStatus(int group, const GameText& name, int status) override;
        void RemoveBlackList(const GameText& name) override;

        KuiChatCentre* pWindow = nullptr;
    };

    void AddPeopleWindows();
    void PopUpContextPeopleMenu(int variant);
    int PeopleMenuNpc(int variant) const;
    bool IsSelf(const GameText& name) const;

    FriendStore m_Friends;
    int m_nSecondaryNpc = 0;
};
