// The characters or objects that the automatic play has given up on. Each is left alone for half a minute.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/clock.h"

class SkipList {
public:
    // A full list gives up its first entry.
    void Add(int64_t key) {
        if (!AddIfRoom(key)) m_Entries.front() = {key, Now() + kDuration};
    }

    bool AddIfRoom(int64_t key) {
        const int64_t now = Now();
        const auto free = std::ranges::find_if(m_Entries, [&](const Entry& entry) { return entry.until < now; });
        if (free == m_Entries.end()) return false;
        *free = {key, now + kDuration};
        return true;
    }

    bool Contains(int64_t key) const {
        return std::ranges::any_of(m_Entries,
                                   [&](const Entry& entry) { return entry.key == key && entry.until >= Now(); });
    }

    void Clear() { m_Entries = {}; }

private:
    static constexpr int kSize = 50;
    static constexpr int64_t kDuration = 30'000;  // milliseconds

    struct Entry {
        int64_t key;
        int64_t until;
    };

    static int64_t Now() { return engine::clock::Milliseconds(); }

    std::array<Entry, kSize> m_Entries{};
};
