/*
 * Links the indices into a ring through entry 0, which stands before the first and after the last,
 * so that linking needs no special case at either end.
 */
#include "base/link_array.h"

#include <algorithm>
#include <utility>

void KLinkArray::Init(int size) {
    m_Entries.assign(std::max(size, 0), {});
    m_nCount = 0;
}

void KLinkArray::InitFull(int size) {
    Init(size);
    // Insert links at the front, so counting down leaves 1 first.
    for (int index = size - 1; index > 0; --index) Insert(index);
}

// The first index has 0 before it, just like an unlinked one.
bool KLinkArray::Contains(int index) const { return index != 0 && (GetPrev(index) != 0 || GetFirst() == index); }

void KLinkArray::Insert(int index) {
    if (index == 0 || !InRange(index) || Contains(index)) return;
    const int second = std::exchange(m_Entries[0].next, index);
    m_Entries[index] = {.prev = 0, .next = second};
    m_Entries[second].prev = index;
    ++m_nCount;
}

void KLinkArray::Remove(int index) {
    if (!Contains(index)) return;
    const Entry entry = std::exchange(m_Entries[index], {});
    m_Entries[entry.prev].next = entry.next;
    m_Entries[entry.next].prev = entry.prev;
    --m_nCount;
}
