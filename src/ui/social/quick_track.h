// The panel at the left edge that shows either the player's task track or the team with its members' life.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/ui_records.h"
#include "ui/base/window.h"

class iCoreShell;

namespace engine {
class CheckBox;
class ListView;
}  // namespace engine

// It lasts as long as the scene.
class KuiQuickTrack final : public KuiWindow {
public:
    enum class Mode { Task, Team };

    explicit KuiQuickTrack(iCoreShell& shell);

    // Without a text the panel empties and asks the core for the track again; an empty text empties it; any other
    // text is one more line. Ignored while the team is shown.
    void UpdateTask(std::optional<GameText> line);
    // Ignored while the track is shown.
    void UpdateTeam(std::span<const KUiPlayerTeamInfo> members);
    void toggleView(bool shown);

    Mode GetMode() const { return m_Mode; }
    int LineCount() const;
    bool IsListShown() const;

protected:
    void Update(float seconds) override;

private:
    void checkboxSelectedEvent(int tag, bool ticked);
    void RefreshTeam();
    void ClearTeam();

    iCoreShell& m_Shell;
    engine::CheckBox* m_pTeamTab = nullptr;
    engine::CheckBox* m_pTaskTab = nullptr;
    engine::Node* m_pListBackground = nullptr;
    engine::ListView* m_pList = nullptr;
    Mode m_Mode = Mode::Task;
    int m_nShownCount = 0;         // team lines on display
    uint32_t m_nShownCaptain = 0;  // the name id of their captain
    int m_nQueriedCount = 0;
    int m_nFrames = 0;  // since the count last changed
};
