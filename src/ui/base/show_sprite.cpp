/*
 * Plays a sprite file by the frame clock: each update works out how many frames are due, then
 * advances and shows the current one, or ends an animation that plays once.
 */
#include "ui/base/show_sprite.h"

#include <algorithm>

#include "base/timer.h"
#include "scene/sprite_frames.h"

namespace {

constexpr uint32_t kMinInterval = 50;

}  // namespace

KuiShowSprite::KuiShowSprite(SpriteName file, Play play, engine::Size size)
    : m_File(file), m_Play(play), m_FrameSprite(Add<engine::Sprite>({.anchor = engine::kTopLeft})) {
    const SpriteFrame first = _getinidata.GetFrameTexture(m_File);
    // Without a first frame no updates are scheduled, so Update never divides by the interval,
    // which is still 0.
    if (!first) return;

    m_nFrames = first.info.frames;
    m_uInterval = std::max<uint32_t>(first.info.interval, kMinInterval);
    // The node keeps the frame clock going itself, because the login scenes have nobody else who does.
    m_uLastTime = IR_UpdateTime();
    SetSize({first.info.imageWidth, first.info.imageHeight});
    if (!size.IsEmpty() && !GetSize().IsEmpty()) SetScale(size.width / Width(), size.height / Height());
    ShowFrame();
    ScheduleUpdate();
}

void KuiShowSprite::Update(float) {
    const uint32_t due = (IR_UpdateTime() - m_uLastTime) / m_uInterval;
    // Ends as soon as the last frame is due, without showing it: of 10 frames, frame 7 with 2 due
    // makes 9 and ends. The sum is taken in 64 bits so that a long pause cannot overflow it.
    if (m_Play == Play::Once && m_nFrame + int64_t{due} >= m_nFrames - 1) {
        RemoveFromParent();
        if (onEnd) onEnd();
    } else if (due > 0) {
        IR_NextFrame(m_nFrame, m_nFrames, m_uInterval, m_uLastTime);
        ShowFrame();
    }
}

void KuiShowSprite::ShowFrame() {
    const SpriteFrame frame = _getinidata.GetFrameTexture(m_File, m_nFrame);
    if (!frame) return;
    m_FrameSprite.SetPicture(frame.texture);
    // The file's offsets count down from the top, while the node's y grows upwards.
    m_FrameSprite.SetPosition({frame.info.offsetX, Height() - frame.info.offsetY});
}
