/*
 * Interns paths in one table for the whole process, guarded by a mutex. Entries are added but not
 * removed, so a name can hold a bare pointer to its entry, and comparing two names is comparing
 * pointers.
 */
#include "scene/sprite_name.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "base/string_util.h"

namespace {

constexpr size_t kMaxPathLength = 255;

}  // namespace

SpriteName::SpriteName(std::string_view path) {
    if (path.empty()) return;
    std::array<char, kMaxPathLength> buffer;
    // Paths that agree in their first 255 bytes therefore become the same name.
    path = path.substr(0, buffer.size());
    std::ranges::transform(path, buffer.begin(), AsciiLower);
    const std::string_view lower(buffer.data(), path.size());

    // Never destroyed, so that the loader thread and other globals may hold names while the program exits.
    static struct Table {
        std::mutex mutex;
        std::unordered_map<std::string_view, std::unique_ptr<Entry>> entries;
    }& table = *std::make_unique<Table>().release();

    const std::lock_guard lock(table.mutex);
    auto found = table.entries.find(lower);
    if (found == table.entries.end()) {
        auto entry = std::make_unique<Entry>(std::string(lower), static_cast<uint32_t>(table.entries.size() + 1));
        // The key must view the entry's own text, which stays put on the heap; a view of the local
        // buffer would dangle.
        const std::string_view key = entry->path;
        found = table.entries.emplace(key, std::move(entry)).first;
    }
    m_pEntry = found->second.get();
}

const std::string& SpriteName::Path() const {
    static const std::string kNone;
    return m_pEntry ? m_pEntry->path : kNone;
}
