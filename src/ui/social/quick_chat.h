// The panel of ready phrases and emotes.
#pragma once

#include "ui/base/window.h"

// A chat line that begins with this byte is an emote; its number follows in decimal, counted from 1.
inline constexpr char kEmoteMark = 0x07;

// It closes with the player's choice.
class KuiQuickChat final : public KuiWindow {
public:
    KuiQuickChat();

    // The line that a choice stands for.
    static DisplayText MessageOf(int choice);

private:
    void AddEmote(engine::Node& panel, int index);
};
