// The message boxes that the code under test put up, taken so that the next test does not find them waiting.
#pragma once

#include <vector>

#include "engine/message_box.h"

namespace support {

// Dismisses the waiting boxes and gives them, oldest first.
inline std::vector<engine::MessageBox> TakeMessageBoxes() {
    auto boxes = engine::PendingMessageBoxes();
    for (size_t i = 0; i < boxes.size(); ++i) engine::DismissMessageBox();
    return boxes;
}

}  // namespace support
