// A small captioned bar in the middle of the screen that fills over a number of logic steps, then closes itself.
#pragma once

#include <cstdint>
#include <functional>

#include "base/game_text.h"
#include "engine/layer.h"

namespace engine {
class ProgressBar;
}

// It follows the game's time, not the display's, and lets every touch through to what lies below it.
class KuiProgressBar final : public engine::Layer {
public:
    // `onClose` is called when the bar closes by itself, not when its opener removes it.
    KuiProgressBar(const GameText& caption, uint32_t steps, std::function<void()> onClose);

    float Percent() const;

protected:
    void Update(float seconds) override;

private:
    void closePopLayer();

    std::function<void()> m_OnClose;
    engine::ProgressBar* m_pBar = nullptr;
    uint32_t m_uDuration = 0;  // logic steps
    uint32_t m_uEndFrame = 0;  // on the world's step counter
};
