// Searches of the cells around the local player's character. Characters and objects are given by pool index.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <span>

// The hits of one search, in the order found. The cells in line with the character are looked at twice.
template <size_t Capacity>
class FoundList {
public:
    // False when the list is full.
    bool Add(int index) {
        if (m_nCount == Capacity) return false;
        m_Indices[m_nCount++] = index;
        return true;
    }

    // The nearest of those accepted, the later one on a tie; 0 for none.
    template <typename Measure, typename Filter>
    int Nearest(Measure distanceTo, Filter accepts) const {
        int nearest = 0;
        int least = std::numeric_limits<int>::max();
        for (const int index : std::span(m_Indices).first(m_nCount)) {
            if (!accepts(index)) continue;
            if (const int distance = distanceTo(index); distance <= least) {
                least = distance;
                nearest = index;
            }
        }
        return nearest;
    }

private:
    std::array<int, Capacity> m_Indices{};
    size_t m_nCount = 0;
};

struct FoundNpcs {
    FoundList<25> players, others;
};
using FoundObjects = FoundList<50>;

// The visible characters whose relation to the player is in the mask.
FoundNpcs FindNpcsAround(int relationMask, int radius);
// Dropped equipment and other items, as asked for; never money.
FoundObjects FindItemsAround(int radius, bool equipment, bool others);

// The nearest living character of that relation. Any player goes before the other characters.
int GetNearestNpcArray(int relationMask, int radius);

// On the map, visible and alive.
bool IsLiveNpc(int npc);
bool IsEnemy(int npc);
int DistanceToNpc(int npc);
