#include "ui/base/show_sprite.h"

#include <algorithm>
#include <utility>

#include "base/timer.h"
#include "scene/sprite_frames.h"

namespace {

constexpr uint32_t kShortestInterval = 50;  // milliseconds

}  // namespace

KuiShowSprite::KuiShowSprite(std::function<void()> onEnd)
    : m_OnEnd(std::move(onEnd)), m_Sprite(Add<engine::Sprite>({.anchor = engine::kTopLeft})) {}

void KuiShowSprite::initWithFilePath(SpriteName file, engine::Vec2 position, engine::Size size, bool loop) {
    const SpriteFrame first = _getinidata.GetFrameTexture(file);
    if (!first) return;
    m_File = file;
    m_nFrames = first.info.frames;
    m_nFrame = 0;
    m_nInterval = std::max<uint32_t>(first.info.interval, kShortestInterval);
    m_nLastTime = IR_UpdateTime();
    m_bLoop = loop;

    SetSize({first.info.imageWidth, first.info.imageHeight});
    if (!size.IsEmpty() && !GetSize().IsEmpty()) SetScale(size.width / Width(), size.height / Height());
    SetPosition(position);
    ShowFrame(first);
    ScheduleUpdate();
}

void KuiShowSprite::ShowFrame(const SpriteFrame& frame) {
    m_Sprite.SetPicture(frame.texture);
    m_Sprite.SetPosition({frame.info.offsetX, Height() - frame.info.offsetY});
}

void KuiShowSprite::Update(float /*seconds*/) {
    const uint32_t due = (IR_GetCurrentTime() - m_nLastTime) / m_nInterval;
    if (!m_bLoop && int64_t{m_nFrame} + due >= m_nFrames - 1) {
        if (m_OnEnd) m_OnEnd();
        RemoveFromParent();
        return;
    }
    const int before = m_nFrame;
    IR_NextFrame(m_nFrame, m_nFrames, m_nInterval, m_nLastTime);
    if (m_nFrame == before) return;
    if (const SpriteFrame frame = _getinidata.GetFrameTexture(m_File, m_nFrame)) ShowFrame(frame);
}

// Outside the game nothing else advances the frame clock.
void KuiShowSprite::Draw(engine::Renderer& /*renderer*/) { IR_UpdateTime(); }
