// The window in which the player chooses the rooms that the chat list shows.
#pragma once

#include "ui/base/window.h"

class KuiChatSetting final : public KuiWindow {
public:
    KuiChatSetting();

private:
    static void checkBoxStateEvent(int room, bool shown);
};
