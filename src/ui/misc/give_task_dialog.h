// The page on which a script offers a task or takes it back: a text that scrolls, and all the answers at once.
#pragma once

#include "core/ui_records.h"
#include "ui/misc/script_dialog.h"

class KuiGiveTaskDialog final : public KuiScriptDialog {
public:
    KuiGiveTaskDialog(iCoreShell& shell, const KUiQuestionAndAnswer& offer);
};
