// The skill picker: a grid of the player's skills over the automatic-play settings window or the map.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/ui_records.h"
#include "ui/base/window.h"

class iCoreShell;

// Which of the player's skill lists the picker shows.
enum SORT_SKILL_KIND {
    SORT_SKILL_LEFT = 0,
    SORT_SKILL_RIGHT = 1,
    SORT_SKILL_ATTACK = 2,
    SORT_SKILL_SUPPORT = 3,
};

// Any touch outside the frames closes it and is swallowed. Only the attack and support lists answer a touched skill;
// the other two are for looking at.
class KuiSortSkill final : public KuiWindow {
public:
    static constexpr int kFrameCount = 36;  // six by six
    static constexpr int kTag = 1001;       // among the children of the settings window

    // Called once: with the chosen skill, or with nothing when the picker closes without a choice.
    using Callback = std::function<void(const std::optional<KUiSkillData>& chosen)>;

    KuiSortSkill(iCoreShell& shell, SORT_SKILL_KIND kind, Callback callback);

    // A touched frame, by its tag (1 to 36).
    void skillCallback(int tag);
    // Reports no choice and closes.
    void closePopLayer();

protected:
    bool OnTouchBegan(const engine::Touch& touch) override;

private:
    void addDialogData(engine::Node& background);
    void Finish(const std::optional<KUiSkillData>& chosen);

    iCoreShell& m_Shell;
    SORT_SKILL_KIND m_nKind;
    Callback m_Callback;
    std::vector<KUiSkillData> m_Skills;
    bool m_bFinished = false;
};
