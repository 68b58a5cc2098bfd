/*
 * Works out which frame of a sprite file shows now. GetNextFrame derives it from the logic steps
 * since the cycle began, so it need not be called on each step, while GetPrevFrame moves by single
 * frames. Both work within the current direction, whose share is the total divided by the number
 * of directions. A new file or direction starts the cycle at the current step.
 */
#include "core/npc/graphics/spr_control.h"

#include <algorithm>

#include "core/world/sub_world.h"

void KSprControl::SetSprFile(const SpriteAnimation& animation) {
    SetSprFile(animation.file, animation.frames, animation.directions, animation.interval);
}

void KSprControl::SetSprFile(SpriteName file, int frames, int directions, int interval) {
    if (file.empty()) return Release();
    // Counts and interval that come with the current file are ignored too, and its cycle runs on.
    if (file == m_File) return;

    m_File = file;
    m_nTotalDir = std::max(directions, 1);
    m_nTotalFrame = std::max(frames, m_nTotalDir);
    m_nInterval = interval;
    RestartCycle();
}

void KSprControl::SetFileName(SpriteName file) {
    if (file.empty()) return Release();
    m_File = file;
}

void KSprControl::SetTotalFrame(int frames) {
    if (frames > 0) m_nTotalFrame = frames;
}

void KSprControl::SetTotalDir(int directions) {
    if (directions > 0) m_nTotalDir = directions;
}

void KSprControl::SetCurFrame(int frame) {
    if (frame < 0 || frame >= m_nTotalFrame) return;
    m_nCurFrame = frame;
    // SetTotalFrame and SetTotalDir can leave fewer frames than directions, where GetOneDirFrames
    // is 0 and cannot divide.
    m_nCurDir = GetOneDirFrames() > 0 ? frame / GetOneDirFrames() : 0;
    RestartCycle();
}

bool KSprControl::SetCurDir(int direction) {
    if (direction == m_nCurDir) return true;
    SetDirFrame(direction, 0);
    return false;
}

bool KSprControl::SetCurDir64(int direction) {
    if (direction < 0 || direction >= kDirectionCount) return false;
    return SetCurDir(NearestSpriteDirection(direction, m_nTotalDir));
}

void KSprControl::SetDirFrame(int direction, int frame) {
    if (direction < 0 || direction >= m_nTotalDir) return;
    m_nCurDir = direction;
    SetDirStart();
    if (frame >= 0 && frame < GetOneDirFrames()) m_nCurFrame += frame;
}

void KSprControl::SetDirStart() {
    m_nCurFrame = FirstFrame();
    RestartCycle();
}

// The cycle start stays as it is, so a GetNextFrame that does not loop keeps finding the cycle
// over and holds this frame.
void KSprControl::SetDirEnd() { m_nCurFrame = FirstFrame() + GetOneDirFrames() - 1; }

bool KSprControl::GetNextFrame(bool loop) {
    if (!HasFile()) return false;
    if (m_nInterval == 0) m_nInterval = 1;

    const uint32_t elapsed = CurrentWorld().m_nFrame - m_uCycleStart;
    const auto cycle = static_cast<uint32_t>(m_nInterval);
    if (elapsed < cycle) {
        // With 8 frames and an interval of 16, 5 steps give 8 * 5 / 16 = 2, the direction's third
        // frame; 64 bits keep the product from overflowing.
        m_nCurFrame = FirstFrame() + static_cast<int>(int64_t{GetOneDirFrames()} * elapsed / cycle);
    } else if (loop) {
        SetDirStart();
    } else {
        SetDirEnd();
    }
    return true;
}

bool KSprControl::GetPrevFrame(bool loop) {
    if (!HasFile()) return false;
    // Here the cycle start serves as the step of the last move, so a second call in the same step
    // changes nothing.
    if (m_uCycleStart == CurrentWorld().m_nFrame) return true;

    RestartCycle();
    if (--m_nCurFrame >= FirstFrame()) return true;
    if (loop) {
        SetDirEnd();
    } else {
        SetDirStart();
    }
    return loop;
}

bool KSprControl::CheckEnd() const { return GetCurDirFrameNo() + 1 == GetOneDirFrames(); }

KRUImage KSprControl::MakeRecord(KRPosition3 position, uint8_t alpha) const {
    return {.oPosition = position,
            .Color = {.a = alpha},
            .bRenderFlag = kDrawCentred,
            .nFrame = static_cast<int16_t>(m_nCurFrame),
            .szImage = m_File};
}

void KSprControl::RestartCycle() { m_uCycleStart = CurrentWorld().m_nFrame; }
