// A sprite's path, stored once however many characters and missiles show it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// As cheap to copy and to compare as a pointer. For the render thread only.
class SpriteName {
public:
    constexpr SpriteName() = default;
    explicit SpriteName(std::string_view path);

    bool Empty() const { return m_pEntry == nullptr; }
    std::string_view Path() const { return m_pEntry ? std::string_view(m_pEntry->path) : std::string_view(); }
    // The general name hash of the path; 0 when empty.
    uint32_t Id() const { return m_pEntry ? m_pEntry->id : 0; }

    bool operator==(const SpriteName&) const = default;

private:
    struct Entry {
        std::string path;
        uint32_t id = 0;
    };

    const Entry* m_pEntry = nullptr;
};

// A sprite file with the counts that a table gives for it.
struct SpriteAnimation {
    SpriteName file;
    int frames = 0;
    int directions = 0;
    int interval = 0;  // logic steps
};

// The nearest of a sprite's directions to one of the world's 64. Any direction count is safe.
int NearestSpriteDirection(int direction, int directionCount);
