// The path of a sprite file, interned so that paint records copy and look it up without touching its text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Making one from text costs a hash lookup (on any thread); whoever paints the same file every frame keeps it.
class SpriteName {
public:
    SpriteName() = default;
    SpriteName(std::string_view path);
    SpriteName(const std::string& path) : SpriteName(std::string_view(path)) {}
    SpriteName(const char* path) : SpriteName(std::string_view(path)) {}

    bool empty() const { return m_pEntry == nullptr; }

    // The path in lower case, cut to 255 bytes.
    const std::string& Path() const;

    // A small number that no other path has, for use as a table index; 0 for the empty name.
    uint32_t Index() const { return m_pEntry ? m_pEntry->index : 0; }

    // Paths that differ only in case are equal.
    bool operator==(const SpriteName&) const = default;

private:
    struct Entry {
        std::string path;
        uint32_t index;
    };

    const Entry* m_pEntry = nullptr;
};
