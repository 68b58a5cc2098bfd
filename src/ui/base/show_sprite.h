// A node that plays the frames of a sprite file.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/sprite.h"
#include "scene/sprite_name.h"

struct SpriteFrame;

// Anchored at its bottom left, and as large as the file's image.
class KuiShowSprite : public engine::Node {
public:
    // onEnd is called when an animation that plays once reaches its last frame; the node then removes itself.
    explicit KuiShowSprite(std::function<void()> onEnd = {});

    // A size that is not empty scales the image to it. A missing file leaves the node empty for good.
    void initWithFilePath(SpriteName file, engine::Vec2 position, engine::Size size, bool loop);
    void removeShowSprite() { RemoveFromParent(); }

protected:
    void Update(float seconds) override;
    void Draw(engine::Renderer& renderer) override;

private:
    void ShowFrame(const SpriteFrame& frame);

    std::function<void()> m_OnEnd;
    engine::Sprite& m_Sprite;
    SpriteName m_File;
    int m_nFrames = 0;
    int m_nFrame = 0;
    uint32_t m_nInterval = 0;  // milliseconds
    uint32_t m_nLastTime = 0;  // frame clock
    bool m_bLoop = true;
};
