// What every window has in common: it covers the screen, takes its own touches, reports once and removes itself.
#pragma once

#include <functional>
#include <string_view>

#include "engine/layer.h"
#include "ui/base/vocabulary.h"

class KuiNewDialog;

// What a window does with a touch that none of its controls took.
enum class TouchPolicy {
    Modal,    // claims it
    Panel,    // claims it on the background
    Dismiss,  // claims it, and closes when it is off the background
    Pass,     // lets it go
    Menu,     // closes and lets it go
};

// What windows report. Any other number is the tag of the chosen button.
inline constexpr int kNoChoice = engine::kNoTag;
inline constexpr int kCancelChoice = 0;
inline constexpr int kConfirmChoice = 1;

// Of a window that another window opens.
inline constexpr int kChildWindowZ = 2;
inline constexpr int kPopupTag = 1000;
inline constexpr int kConfirmationTag = 1001;

// A window is built in its constructor. The opener adds it, sets onClose and then leaves it alone. A window that its
// opener removes reports nothing.
class KuiWindow : public engine::Layer {
public:
    std::function<void(int choice)> onClose;

    // Removes the window and reports. Only the first call counts.
    void closePopLayer(int choice = kNoChoice);

protected:
    explicit KuiWindow(TouchPolicy policy);

    // Adds the picture that is the window's background; by default it is centred on the screen.
    engine::Sprite& AddBackground(const engine::Picture& picture, Vec2 at = VisibleSize().Center(),
                                  Vec2 anchor = kCenter);
    // The full frame with a single tab, which is the window's background and whose close button closes it.
    KuiNewDialog& AddOnePageFrame(DisplayView title, DisplayView tab);
    // For a background of another kind.
    void SetBackground(engine::Node& background) { m_Background = background; }
    bool IsOnBackground(Vec2 worldPoint) const { return m_Background && m_Background->HitTest(worldPoint); }

    // Applies the policy. A window with hit tests of its own overrides this and calls it last.
    bool OnTouchBegan(const engine::Touch& touch) override;

private:
    TouchPolicy m_Policy;
    engine::Handle<engine::Node> m_Background;
    bool m_bClosed = false;
};
