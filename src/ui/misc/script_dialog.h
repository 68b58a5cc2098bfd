// What the windows that put a script's question have in common.
#pragma once

#include "ui/base/window.h"

class iCoreShell;

inline constexpr ButtonLook kAnswerButton{"ui/common/bt-cam-192-x-48-normal.png",
                                          "ui/common/bt-cam-192-x-48-click.png"};

// Modal. It reports the index of the chosen answer, or kNoChoice when it is closed without one.
class KuiScriptDialog : public KuiWindow {
protected:
    explicit KuiScriptDialog(iCoreShell& shell) : KuiWindow(TouchPolicy::Modal), m_Shell(shell) {}

    // A button that sends its tag to the core as the answer and closes the window.
    engine::Button& AddAnswer(engine::Node& parent, const ButtonLayout& layout, float titleMargin);

    iCoreShell& m_Shell;
};
