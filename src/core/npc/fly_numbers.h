// The damage numbers that rise from a character.
#pragma once

#include <array>
#include <cstddef>

inline constexpr int kFlyKindNormal = 0;
inline constexpr int kFlyKindCritical = 1;

// Values that are not amounts.
inline constexpr int kFlyMiss = -1;
inline constexpr int kFlyShielded = -3;

class FlyNumbers {
public:
    // Takes an amount above 0 or kFlyMiss.
    void Add(int kind, int value);

    // Draws one display frame above the map point (x, y) and ages the numbers.
    void Paint(int npcIndex, int x, int y);
    void Clear(int npcIndex);

private:
    struct Entry {
        int value = 0;    // 0 is an empty entry
        int timer = 0;    // frames left
        int sprites = 0;  // on screen; they may still be those of the number that this one overwrote
    };
    class Painter;

    std::array<Entry, 6> m_Normal{};
    std::array<Entry, 3> m_Critical{};
    size_t m_nNextNormal = 0, m_nNextCritical = 0;
    bool m_bDrawn = false;
};
