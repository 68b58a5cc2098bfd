// The small box that describes one timed state of the player character: its skill's icon, name and level, its
// description and one line for each attribute that it applies. The next touch anywhere closes it.
#pragma once

#include "ui/base/window.h"

class iCoreShell;

class KuiStateDesc final : public KuiWindow {
public:
    // `icon` is the touched icon's rectangle on the screen; the box stands to its left.
    KuiStateDesc(iCoreShell& shell, int skillId, const Rect& icon);

    // The coloured box that holds everything; it keeps its first size when the state cannot be described.
    const engine::Node& Box() const { return *m_pBox; }

private:
    void addStateDesc(int skillId, const Rect& icon);

    iCoreShell& m_Shell;
    engine::Node* m_pBox = nullptr;
};
