// The modal box in which the login scenes show their progress and their errors.
#pragma once

#include "ui/base/window.h"

class KuiInformation2 : public KuiWindow {
public:
    // The hidden layer, if any, is shown again when the player closes the box.
    explicit KuiInformation2(const GameText& text, engine::Node* hiddenLayer = nullptr);

private:
    void mainConfirmCallback();

    engine::Handle<engine::Node> m_HiddenLayer;
};
