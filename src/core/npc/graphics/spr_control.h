// Steps through the frames of one sprite file on the sub-world's clock.
#pragma once

#include <cstdint>
#include <string>

#include "core/npc/graphics/sprite_animation.h"
#include "scene/paint_records.h"

// A file holds its frames direction after direction, and frame numbers count through the whole file.
class KSprControl {
public:
    void Release() { *this = KSprControl(); }

    // An empty name releases; the current name changes nothing. `interval` is one direction's cycle, in logic steps.
    void SetSprFile(const SpriteAnimation& animation);
    void SetSprFile(SpriteName file, int frames, int directions, int interval);
    // Changes the name alone.
    void SetFileName(SpriteName file);
    void SetTotalFrame(int frames);
    void SetTotalDir(int directions);
    void SetInterVal(int interval) { m_nInterval = interval; }

    // Carried for the owner.
    void SetChangeColor(uint32_t colour) { m_uChangeColor = colour; }
    void SetPos(int x, int y) { m_nPosX = x, m_nPosY = y; }
    void SetCenterPos(int x, int y) { m_nCenterX = x, m_nCenterY = y; }

    void SetCurFrame(int frame);
    // These two are true when the sprite already faced that way; otherwise it starts the direction's cycle.
    bool SetCurDir(int direction);
    bool SetCurDir64(int direction);
    void SetDirFrame(int direction, int frame);
    void SetDirStart();
    void SetDirEnd();

    // False without a file.
    bool GetNextFrame(bool loop = true);
    // One frame back for each logic step. False without a file, or at the start when not looping.
    bool GetPrevFrame(bool loop = true);
    // Whether the direction's last frame is showing.
    bool CheckEnd() const;

    // The current frame, with its reference point at `position`.
    KRUImage MakeRecord(KRPosition3 position, uint8_t alpha) const;

    bool HasFile() const { return !m_File.empty(); }
    SpriteName GetFile() const { return m_File; }
    const std::string& GetFileName() const { return m_File.Path(); }
    int GetTotalFrame() const { return m_nTotalFrame; }
    int GetTotalDir() const { return m_nTotalDir; }
    int GetInterval() const { return m_nInterval; }
    int GetCurFrame() const { return m_nCurFrame; }
    int GetCurDir() const { return m_nCurDir; }
    int GetOneDirFrames() const { return m_nTotalFrame / m_nTotalDir; }
    int GetCurDirFrameNo() const { return m_nCurFrame - FirstFrame(); }

private:
    int FirstFrame() const { return GetOneDirFrames() * m_nCurDir; }
    void RestartCycle();

    SpriteName m_File;
    int m_nTotalFrame = 1;
    int m_nTotalDir = 1;
    int m_nCurFrame = 0;
    int m_nCurDir = 0;
    int m_nInterval = 1;
    uint32_t m_uCycleStart = 0;
    uint32_t m_uChangeColor = 0;
    int m_nPosX = 0;
    int m_nPosY = 0;
    int m_nCenterX = 0;
    int m_nCenterY = 0;
};
