/*
 * Sends a tapped answer's tag to the core before closing the window with the same number, and
 * centres each title between equal side margins.
 */
#include "ui/misc/script_dialog.h"

#include "core/core_shell.h"

engine::Button& KuiScriptDialog::AddAnswer(engine::Node& parent, const ButtonLayout& layout, float titleMargin) {
    auto& button = AddButton(parent, layout, [this](int answer) {
        m_Shell.OperationRequest(OP_DIALOG_ANSWER, answer);
        closePopLayer(answer);
    });
    button.Title().SetBox({button.Width() - 2 * titleMargin, button.Height()});
    button.Title().SetAlignment(Align::Center, VerticalAlign::Center);
    return button;
}
