// The numbers that travel with a chat line and let the reader's client rebuild the item that the line names.
#pragma once

#include <string>
#include <string_view>

class KItem;

// "!" and 34 numbers between commas. Those at the end that do not fit a packet's field are left out.
std::string MakeItemLinkData(const KItem& item);

// The item of a link, which takes a slot of the item pool for as long as this object lives.
class LinkedItem {
public:
    explicit LinkedItem(std::string_view data) : m_nIndex(genItem(data)) {}
    ~LinkedItem();
    LinkedItem(const LinkedItem&) = delete;
    LinkedItem& operator=(const LinkedItem&) = delete;

    // In Item; 0 when the pool is full.
    int Index() const { return m_nIndex; }
    // Only for an index above 0.
    const KItem& Get() const;

private:
    static int genItem(std::string_view data);

    int m_nIndex;
};
