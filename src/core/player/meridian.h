// Meridians: eight lines of points, each of which gives the player one magic attribute once it is open.
#pragma once

#include <array>

#include "base/game_text.h"
#include "core/magic_attrib.h"

inline constexpr int kMeridianLineCount = 8;
inline constexpr int kMeridianPointCount = 16;

struct KMeridianPoint {
    GameText name;
    int value = 0;
    KMagicAttrib attrib;
    std::array<int, 3> extra{};
};

// One line.
struct KMERIDIANMAP {
    std::array<KMeridianPoint, kMeridianPointCount> points;
};

class KMERIDIAN {
public:
    bool INIT();
    // Leaves `map` alone for a line that does not exist.
    void GETMERIDIANMAP(KMERIDIANMAP& map, int line) const;
    // Applies or takes off the points between two levels. A level is the number of open points.
    void LEVELCHANGE(int player, int line, int oldLevel, int newLevel);
    // Applies every open point, after the player's values were reset.
    void UPDATEDATA(int player);

private:
    std::array<KMERIDIANMAP, kMeridianLineCount> m_Lines;
};

extern KMERIDIAN MERIDIANSET;
