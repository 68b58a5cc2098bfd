// Shares out the area of an atlas page.
#pragma once

#include <optional>
#include <vector>

namespace engine {

struct AtlasArea {
    int x = 0, y = 0, width = 0, height = 0;
};

// The page is cut into shelves, each for pictures of about one height. Freed spans of a shelf merge, and so do shelves
// that become empty, so the space can serve any size again.
class AtlasAllocator {
public:
    explicit AtlasAllocator(int side);

    std::optional<AtlasArea> Allocate(int width, int height);
    void Free(const AtlasArea& area);

private:
    struct Span {
        int x, width;
    };
    struct Shelf {
        int y, height;
        std::vector<Span> free;  // from left to right
    };

    bool IsEmpty(const Shelf& shelf) const { return shelf.free.size() == 1 && shelf.free[0].width == m_side; }
    static std::optional<AtlasArea> Take(Shelf& shelf, int width, int height);

    int m_side;
    std::vector<Shelf> m_shelves;  // from top to bottom, covering the page
};

}  // namespace engine
