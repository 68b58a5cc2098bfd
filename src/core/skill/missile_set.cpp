/*
 * Tracks the pool's slots in two index lists, one for free slots and one for used ones. Add and
 * Remove move a slot between them and keep the region's list of missiles in step. Init must run
 * first.
 */
#include "core/skill/missile_set.h"

#include "core/options.h"
#include "core/skill/missile.h"
#include "core/world/sub_world.h"

KMissleSet MissleSet;

void KMissleSet::Init() {
    m_FreeIdx.InitFull(MAX_MISSLE);
    m_UseIdx.Init(MAX_MISSLE);
}

int KMissleSet::FindFree() const { return m_FreeIdx.GetFirst(); }

int KMissleSet::Add(int subWorld, int x, int y) {
    const int slot = FindFree();
    // The refusals all come before the first change, so a failed call leaves both lists as they
    // were.
    if (slot == 0 || subWorld != 0 || GetCoreOption(OPTION_HIDE_SKILLS) != 0) return -1;

    const RegionPosition place = SubWorld[subWorld].Mps2Map(x, y);
    KRegion* region = SubWorld[subWorld].GetRegion(place.region);
    if (!region) return -1;

    KMissle& missile = Missle[slot];
    missile.m_nIndex = slot;
    missile.m_nSubWorld = subWorld;
    missile.m_Place = place;
    region->AddMissle(slot);
    m_FreeIdx.Remove(slot);
    m_UseIdx.Insert(slot);
    return slot;
}

void KMissleSet::Remove(int slot) {
    // Makes removing a slot that is not in use do nothing.
    if (!m_UseIdx.Contains(slot)) return;
    KRegion::RemoveMissle(slot);
    Missle[slot].Release();
    m_UseIdx.Remove(slot);
    m_FreeIdx.Insert(slot);
}
