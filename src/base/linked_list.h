// Lists of objects that carry their own links, and of plain records.
#pragma once

#include <list>

// The base of an object that is linked in place. It leaves its list when it is destroyed.
class KNode {
public:
    KNode() = default;
    KNode(const KNode&) = delete;
    KNode& operator=(const KNode&) = delete;
    virtual ~KNode() { Remove(); }

    // Null after the last node.
    KNode* GetNext() const { return m_pNext && m_pNext->m_pNext ? m_pNext : nullptr; }

    void Remove() {
        if (m_pPrev) m_pPrev->m_pNext = m_pNext;
        if (m_pNext) m_pNext->m_pPrev = m_pPrev;
        m_pPrev = m_pNext = nullptr;
    }

private:
    friend class KNodeList;

    void LinkAfter(KNode& previous) {
        m_pPrev = &previous;
        m_pNext = previous.m_pNext;
        if (m_pNext) m_pNext->m_pPrev = this;
        previous.m_pNext = this;
    }

    KNode* m_pNext = nullptr;
    KNode* m_pPrev = nullptr;
};

// Does not own its nodes. Adding a node takes it out of the list that it was in.
class KNodeList {
public:
    KNodeList() { m_Tail.LinkAfter(m_Head); }
    ~KNodeList() {
        while (KNode* node = GetHead()) node->Remove();
    }

    KNode* GetHead() const { return m_Head.GetNext(); }
    bool IsEmpty() const { return GetHead() == nullptr; }

    void AddHead(KNode& node) {
        node.Remove();
        node.LinkAfter(m_Head);
    }
    void AddTail(KNode& node) {
        node.Remove();
        node.LinkAfter(*m_Tail.m_pPrev);
    }

private:
    KNode m_Head;
    KNode m_Tail;
};

// A list that owns copies of its records.
template <class T>
using KLinkStruct = std::list<T>;
