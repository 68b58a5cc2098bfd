// The pack elements that were decoded last, so that a file read in many small pieces is decoded once.
#pragma once

#include <cstdint>
#include <vector>

#include "base/byte_reader.h"

class XElementCache {
public:
    static constexpr size_t kSlots = 10;

    struct Element {
        uint32_t id = 0;
        int packIndex = -1;
        int elementIndex = -1;
        Bytes bytes;
    };

    // Both make the element the youngest. What they give is valid until the next Add or DropPack.
    const Element* FindElemFileInCache(uint32_t id);
    const Element& AddElemFileToCache(Element element);

    void DropPack(int packIndex);

private:
    static constexpr uint32_t kYoungest = 0xFFFFFFFF;

    struct Slot {
        Element element;
        uint32_t age = kYoungest;  // falls with every eviction
    };

    std::vector<Slot> m_Slots;
};
