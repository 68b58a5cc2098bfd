// Hands out and takes back the slots of the missile pool.
#pragma once

#include "base/link_array.h"

class KMissleSet {
public:
    void Init();

    // The slot that Add would take; 0 when the pool is full.
    int FindFree() const;
    // Takes a slot and puts it on the map. Gives -1 when skill effects are hidden, the pool is full or the point lies
    // on no loaded region.
    int Add(int subWorld, int x, int y);
    // Takes a missile off the map and frees its slot.
    void Remove(int slot);
    int GetCount() const { return m_UseIdx.GetCount(); }

private:
    KLinkArray m_FreeIdx;
    KLinkArray m_UseIdx;
};

extern KMissleSet MissleSet;
