/*
 * Packs rectangles into a square page by cutting it into shelves. Allocate rounds the height up,
 * looks for a gap in the shelves of exactly that height, and only then cuts a new shelf from an
 * empty one; Take carves the place out of the gap. Free returns the gap and merges it with its
 * neighbours, so no two empty shelves stay next to each other.
 */
#include "engine/detail/atlas_allocator.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace engine {
namespace {

// Four heights for each power of two, so a shelf wastes less than a fifth of itself.
int ShelfHeightFor(int height) {
    // A height of 37 has the step 32 / 4 = 8 and becomes 40; below 32 the step is 4.
    const int step = std::max(4, static_cast<int>(std::bit_floor(static_cast<unsigned>(height))) / 4);
    return (height + step - 1) / step * step;
}

}  // namespace

AtlasAllocator::AtlasAllocator(int side) : m_side(side), m_shelves{{0, side, {{0, side}}}} {}

std::optional<AtlasArea> AtlasAllocator::Allocate(int width, int height) {
    if (width > m_side) return std::nullopt;
    const int shelfHeight = ShelfHeightFor(height);
    for (Shelf& shelf : m_shelves) {
        if (shelf.height != shelfHeight) continue;
        if (const auto area = Take(shelf, width, height)) return area;
    }
    for (auto shelf = m_shelves.begin(); shelf != m_shelves.end(); ++shelf) {
        if (!IsEmpty(*shelf) || shelf->height < shelfHeight) continue;
        // Copied before Take narrows the gap, so the rest keeps the one full-width gap that marks
        // a shelf as empty.
        const Shelf rest{shelf->y + shelfHeight, shelf->height - shelfHeight, shelf->free};
        shelf->height = shelfHeight;
        const auto area = Take(*shelf, width, height);
        // Inserting invalidates the iterator, so the area is taken first.
        if (rest.height > 0) m_shelves.insert(std::next(shelf), rest);
        return area;
    }
    return std::nullopt;
}

std::optional<AtlasArea> AtlasAllocator::Take(Shelf& shelf, int width, int height) {
    const auto span = std::ranges::find_if(shelf.free, [&](const Span& free) { return free.width >= width; });
    if (span == shelf.free.end()) return std::nullopt;
    const AtlasArea area{span->x, shelf.y, width, height};
    *span = {span->x + width, span->width - width};
    if (span->width == 0) shelf.free.erase(span);
    return area;
}

void AtlasAllocator::Free(const AtlasArea& area) {
    // Finds the very shelf the area came from: Take copied its y, and a shelf in use is not
    // merged.
    auto shelf = std::ranges::lower_bound(m_shelves, area.y, {}, &Shelf::y);
    auto& spans = shelf->free;
    auto span = spans.insert(std::ranges::lower_bound(spans, area.x, {}, &Span::x), {area.x, area.width});
    if (const auto next = std::next(span); next != spans.end() && span->x + span->width == next->x) {
        span->width += next->width;
        spans.erase(next);
    }
    if (span != spans.begin() && std::prev(span)->x + std::prev(span)->width == span->x) {
        std::prev(span)->width += span->width;
        spans.erase(span);
    }

    if (!IsEmpty(*shelf)) return;
    // The next shelf goes first, as erasing it leaves this iterator valid for the merge with the
    // previous one.
    if (const auto next = std::next(shelf); next != m_shelves.end() && IsEmpty(*next)) {
        shelf->height += next->height;
        m_shelves.erase(next);
    }
    if (shelf != m_shelves.begin() && IsEmpty(*std::prev(shelf))) {
        std::prev(shelf)->height += shelf->height;
        m_shelves.erase(shelf);
    }
}

}  // namespace engine
