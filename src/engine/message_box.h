// Message boxes for failures that the player should know of. They never block.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/display_text.h"

namespace engine {

struct MessageBox {
    DisplayText text;
    DisplayText title;

    bool operator==(const MessageBox&) const = default;
};

// Logs the message and queues it for display, unless the same one is already waiting. Any thread may call this.
void ShowMessageBox(DisplayView text, DisplayView title);

// The boxes that have not been dismissed, oldest first. The director shows the first.
std::vector<MessageBox> PendingMessageBoxes();

// Dismisses the oldest box, if there is one.
void DismissMessageBox();

// Takes back a box that is no longer news, if it is still waiting.
void WithdrawMessageBox(const MessageBox& box);

}  // namespace engine
