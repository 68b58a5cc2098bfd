// The team window: the player's team and the players nearby, with the team's buttons for captain and member.
#pragma once

#include <optional>
#include <vector>

#include "core/ui_records.h"
#include "ui/base/window.h"

class iCoreShell;

namespace engine {
class Button;
class CheckBox;
class ListView;
}  // namespace engine

class KuiTeam final : public KuiWindow {
public:
    explicit KuiTeam(iCoreShell& shell);

    // A private line to this player is to be typed.
    std::function<void(const GameText& name)> onChat;
    // Whether the name is the player's own.
    std::function<bool(const GameText& name)> isSelf;

    // With the summary of a team change, or without one to ask the core.
    void UpdateData(std::optional<KUiPlayerTeam> team = std::nullopt);

    const KUiPlayerTeam& Team() const { return m_Team; }
    const std::vector<KUiPlayerItem>& Members() const { return m_Members; }
    const std::vector<KUiPlayerItem>& Nearby() const { return m_Nearby; }

private:
    engine::Node& BuildMemberBox(engine::Node& container);
    engine::Node& BuildNearbyBox(engine::Node& container);
    void RefreshNearby();
    void OnButton(int tag);
    void OnSelectMember(int index);
    void OnSelectNearby(int index);
    void OnNearbyAction(int tag);
    void OnPickUpMode(int tag);
    bool IsCaptain() const { return m_Team.memberCount > 0 && m_Team.isCaptain; }

    iCoreShell& m_Shell;
    KUiPlayerTeam m_Team;
    std::vector<KUiPlayerItem> m_Members;
    std::vector<KUiPlayerItem> m_Nearby;
    int m_nSelectedMember = -1;
    int m_nSelectedNearby = -1;
    engine::Node* m_pFrame = nullptr;
    engine::ListView* m_pMembers = nullptr;
    engine::ListView* m_pNearby = nullptr;
    engine::Button* m_pCreate = nullptr;
    engine::Button* m_pHandOver = nullptr;
    engine::Button* m_pKick = nullptr;
    engine::Button* m_pLeave = nullptr;
    engine::CheckBox* m_pTeamPicks = nullptr;
    engine::CheckBox* m_pCaptainPicks = nullptr;
};
