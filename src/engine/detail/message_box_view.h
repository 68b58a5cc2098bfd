// Shows the oldest pending message box over the scene.
#pragma once

#include <optional>

#include "engine/layer.h"
#include "engine/message_box.h"

namespace engine {

// The scene runs on behind it, but gets no new touches until the box is dismissed by a tap on its panel.
class MessageBoxView : public Layer {
public:
    MessageBoxView();

    // Follows the queue of message boxes.
    void Refresh();

protected:
    bool OnTouchBegan(const Touch&) override { return m_shown.has_value(); }
    void OnTouchEnded(const Touch& touch) override;

private:
    void Build(const MessageBox& box);

    std::optional<MessageBox> m_shown;
    Handle<Node> m_panel;
};

}  // namespace engine
