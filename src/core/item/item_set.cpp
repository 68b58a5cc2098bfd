/*
 * Keeps two lists of indices into the global Item array, one of free slots and one of slots in
 * use, and loads the price scales. Add builds an item in the first free slot and then moves the
 * index to the other list; Remove moves it back. Index 0 stands for no item. Init fills the free
 * list, so it has to run before the first Add.
 */
#include "core/item/item_set.h"

#include "base/ini_file.h"
#include "core/item/item.h"
#include "core/item/item_generator.h"
#include "engine/clock.h"

KItemSet ItemSet;

namespace {

KItemScales LoadScales() {
    constexpr struct {
        const char* key;
        int KItemScales::*scale;
    } kKeys[] = {
        {"BuySellScale", &KItemScales::nBuySellScale},       {"ItemPriceScale", &KItemScales::nItemPriceScale},
        {"MagicPriceScale", &KItemScales::nMagicPriceScale}, {"WarningBaseline", &KItemScales::nWarningBaseline},
        {"BaseEquipRepair", &KItemScales::nBaseEquipRepair}, {"SpecialEquipRepair", &KItemScales::nSpecialEquipRepair},
    };

    KItemScales scales;
    KIniFile file;
    if (!file.Load("\\settings\\item\\AbradeRate.ini")) return scales;
    // The default goes in as the fallback, so a missing key keeps it, just as a missing file keeps
    // them all.
    for (const auto& [key, scale] : kKeys) scales.*scale = file.GetInteger("Main", key, scales.*scale);
    return scales;
}

}  // namespace

void KItemSet::Init() {
    // The items must be cleared before the lists are reset, since the list in use is what tells
    // which slots hold one.
    for (const int index : m_UseIdx) Item[index].Remove();
    m_FreeIdx.InitFull(MAX_ITEM);
    m_UseIdx.Init(MAX_ITEM);
    m_Scales = LoadScales();
}

int KItemSet::FindFree() const { return m_FreeIdx.GetFirst(); }

int KItemSet::Add(int nature, int genre, int level, int luck, int detail, int particular,
                  const MagicLevels* magicLevels, uint32_t version, uint32_t seed) {
    const int index = FindFree();
    if (index == 0) return 0;

    KItem& item = Item[index];
    item.m_uRandomSeed = seed;
    item.m_uVersion = version;
    item.m_nCreateTime = static_cast<int>(engine::clock::WallSeconds());
    item.m_nSeries = -1;
    // The id of the slot's last item must not find this one.
    item.m_dwID = 0;
    ItemGen.Generate(nature, genre, detail, particular, level, magicLevels, luck, item);

    // FindFree only looks at the list; the slot is taken here.
    m_FreeIdx.Remove(index);
    m_UseIdx.Insert(index);
    return index;
}

int KItemSet::SearchID(uint32_t id) const {
    for (const int index : m_UseIdx) {
        if (Item[index].m_dwID == id) return index;
    }
    return 0;
}

void KItemSet::Remove(int index) {
    // Without this test a second removal would put the slot on the free list twice, and two items
    // could then share it.
    if (!m_UseIdx.Contains(index)) return;
    Item[index].Remove();
    m_UseIdx.Remove(index);
    m_FreeIdx.Insert(index);
}
