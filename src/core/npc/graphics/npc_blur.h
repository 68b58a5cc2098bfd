// The fading copies of its body that a fast-moving character leaves behind.
#pragma once

#include <array>

#include "core/npc/graphics/body_part.h"
#include "scene/paint_records.h"
#include "scene/render_bridge.h"

class KNpcBlur {
public:
    explicit KNpcBlur(int npc) : m_nNpc(npc) {}

    // Whether the next copy is due.
    bool NowGetBlur() const { return m_nFadeCounter == 0; }

    // A copy is made by clearing the oldest, setting its parts and moving on.
    void ClearCurNo();
    void SetFile(int part, int order, const KRUImage& record);
    void SetNextNo() { m_nCurrent = (m_nCurrent + 1) % kAfterImageCount; }

    // Paints the copies of the character at `position`, and fades them once in `period` calls. False when all are gone.
    bool Draw(KRPosition3 position, int period);
    // Takes the copies off the screen.
    void Remove() const;

private:
    struct Piece {
        KRUImage record;
        int order = 0;
    };

    bool Fade();

    int m_nNpc;
    int m_nCurrent = 0;
    int m_nFadeCounter = 0;
    std::array<std::array<Piece, kPartCount>, kAfterImageCount> m_Copies;  // by part
};
