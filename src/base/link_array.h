// A list of indices over a fixed array: the free and used lists of the pools.
#pragma once

#include <vector>

// Holds indices 1 to size - 1; 0 means none. Inserting and removing take constant time and allocate nothing.
class KLinkArray {
public:
    // Walks from the front. The loop's body may remove the index that it was given, but no other.
    class Iterator {
    public:
        Iterator(const KLinkArray& list, int index) : m_pList(&list), m_nIndex(index), m_nNext(list.GetNext(index)) {}

        int operator*() const { return m_nIndex; }
        Iterator& operator++() { return *this = Iterator(*m_pList, m_nNext); }
        bool operator==(const Iterator& other) const { return m_nIndex == other.m_nIndex; }

    private:
        const KLinkArray* m_pList;
        int m_nIndex;
        int m_nNext;
    };

    KLinkArray() = default;

    // Starts over: empty, or holding every index in ascending order as a pool's free list does.
    void Init(int size);
    void InitFull(int size);

    // Links at the front. Both ignore an index that is out of range or already as asked.
    void Insert(int index);
    void Remove(int index);

    bool Contains(int index) const;
    int GetCount() const { return m_nCount; }

    // GetNext(0) is the first index and GetPrev(0) the last; 0 follows the last.
    int GetNext(int index) const { return InRange(index) ? m_Entries[index].next : 0; }
    int GetPrev(int index) const { return InRange(index) ? m_Entries[index].prev : 0; }
    int GetFirst() const { return GetNext(0); }

    Iterator begin() const { return {*this, GetFirst()}; }
    Iterator end() const { return {*this, 0}; }

private:
    struct Entry {
        int prev = 0, next = 0;
    };

    bool InRange(int index) const { return index >= 0 && index < static_cast<int>(m_Entries.size()); }

    std::vector<Entry> m_Entries;
    int m_nCount = 0;
};
