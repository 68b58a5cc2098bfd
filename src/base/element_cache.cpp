/*
 * Keeps up to kSlots decoded elements and evicts the one with the lowest age. Ages fall at
 * evictions alone, so hits between two evictions rank equal, and among equals the first slot goes.
 */
#include "base/element_cache.h"

#include <algorithm>
#include <utility>

const XElementCache::Element* XElementCache::FindElemFileInCache(uint32_t id) {
    for (Slot& slot : m_Slots) {
        if (slot.element.id != id) continue;
        slot.age = kYoungest;
        return &slot.element;
    }
    return nullptr;
}

const XElementCache::Element& XElementCache::AddElemFileToCache(Element element) {
    if (m_Slots.size() < kSlots) return m_Slots.emplace_back(Slot{std::move(element)}).element;

    // With ten untouched slots all ages drop to 0xFFFFFFFE and slot 0 is replaced. The next
    // eviction takes slot 1, as slot 0 began again at 0xFFFFFFFF.
    for (Slot& slot : m_Slots) {
        if (slot.age != 0) --slot.age;
    }
    Slot& oldest = *std::ranges::min_element(m_Slots, {}, &Slot::age);
    oldest = Slot{std::move(element)};
    return oldest.element;
}

void XElementCache::DropPack(int packIndex) {
    std::erase_if(m_Slots, [packIndex](const Slot& slot) { return slot.element.packIndex == packIndex; });
}
