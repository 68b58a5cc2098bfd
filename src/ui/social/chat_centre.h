// The friends window: the player's relation groups with who is online, and the black list. It is also the store that
// the server's relation messages change and that chat asks who is a friend and who is blocked.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "ui/base/window.h"

class KIniFile;
class iCoreShell;

namespace engine {
class Button;
class Label;
class ListView;
}  // namespace engine

// It lasts as long as the scene and is hidden instead of closed. Names are game texts, compared byte for byte.
class KuiChatCentre final : public KuiWindow {
public:
    static constexpr int kFriendGroup = 0;
    static constexpr int kFoeGroup = 1;
    static constexpr int kBlackGroup = 2;

    explicit KuiChatCentre(iCoreShell& shell);

    // A private line to this player is to be typed.
    std::function<void(const GameText& name)> onChat;
    // Whether the name is the player's own, which is never blocked or written to.
    std::function<bool(const GameText& name)> isSelf;

    // The black list.
    void LoadPrivateSetting(const KIniFile& file);
    void SavePrivateSetting(KIniFile& file) const;
    // On every entry into the game: everybody is offline until the server's lists arrive, which this asks for.
    void CreateSeverUnit();

    std::optional<int> FindUnitIndex(const GameText& title) const;
    std::optional<int> FindUnitIndexByRoleNameAtServerUnit(const GameText& name) const;
    // Empty for a group that does not exist.
    GameText QueryUnitNameByUnitIndex(int group) const;
    // A name that is there keeps its text. False for an empty name or a group that does not exist.
    bool AddFriendInfo(int group, const GameText& name, const GameText& info);
    // Any name may have a status; a FriendState. False for an empty name or a group that does not exist.
    bool FriendStatus(int group, const GameText& name, int status);
    // The player's own delete, which the server hears of for the groups that hold its relations.
    bool DeleteFriend(int group, const GameText& name);
    // A removal that the server reported, which it is not told of again.
    void DeleteFriendInfo(int group, const GameText& name);
    bool AddBlackList(const GameText& name, const GameText& info = {});
    void RemoveBlackList(const GameText& name);
    bool IsMyFriend(const GameText& name) const;
    bool IsInBlackName(const GameText& name) const;

    // The group shown, and its names as listed: those online first.
    void SelectGroup(int group);
    std::vector<GameText> ShownNames() const;
    bool IsOnline(int group, const GameText& name) const;

private:
    struct Group {
        GameText name;
        std::map<GameText, GameText> members;  // name, info text (kept, never shown)
        std::map<GameText, uint8_t> statuses;
        int unit = 0;  // the server's number; 0 takes no part in requests and deletes
    };

    bool IsGroup(int group) const { return group >= 0 && group < static_cast<int>(m_Groups.size()); }
    void UpdateList();
    void RefreshIfShown(int group);
    void SelectTab(int tag);
    void OnSelectName(int index);
    void OnNameAction(int action);
    void Hide();

    iCoreShell& m_Shell;
    std::vector<Group> m_Groups;
    std::map<GameText, GameText> m_BlackList;
    int m_nCurrentGroup = kFriendGroup;
    GameText m_SelectedName;
    engine::Label* m_pCurrentTab = nullptr;
    engine::ListView* m_pList = nullptr;
    std::vector<engine::Button*> m_Tabs;
};
