// An animation from a sprite file, for use in any window or scene.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/sprite.h"
#include "scene/sprite_name.h"

// As large as the file's image and anchored at the bottom left. A missing file leaves it empty, and it never ends.
class KuiShowSprite : public engine::Node {
public:
    enum class Play { Looping, Once };

    // A size with both sides given scales the image to it.
    explicit KuiShowSprite(SpriteName file, Play play = Play::Looping, engine::Size size = {});

    // When an animation that plays once has ended and removed itself.
    std::function<void()> onEnd;

protected:
    void Update(float seconds) override;

private:
    void ShowFrame();

    SpriteName m_File;
    Play m_Play;
    engine::Sprite& m_FrameSprite;
    int m_nFrames = 0;
    int m_nFrame = 0;
    uint32_t m_uInterval = 0;  // milliseconds
    uint32_t m_uLastTime = 0;  // on the frame clock
};
