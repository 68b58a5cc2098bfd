/*
 * Cuts each canvas to a frame, reduces the colours of all frames to one shared palette and encodes
 * the frames as indexed pixels. Both MakeSprite functions gather frames through Cut and hand them
 * to Assemble, which goes over the pixels twice: first to count colours in a Quantiser, then to
 * look up their palette indexes. The palette has to be made between the two passes. Both passes
 * unpack a pixel in the same way, so a colour falls in the same bucket when it is looked up as
 * when it was counted.
 */
#include "sample/kit/sprite.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace sample {
namespace {

using Channels = std::array<uint32_t, 3>;

struct Pixel {
    Channels color{};
    uint8_t alpha = 0;
};

// A light's alpha comes from its brightness, so its colours stay premultiplied. Other alphas are rounded to sixteen
// levels, which makes the runs longer.
Pixel Unpack(uint32_t premultiplied, bool light) {
    constexpr uint32_t kOpaque = 255;
    constexpr uint32_t kAlphaStep = 17;
    const uint32_t alpha = premultiplied >> 24;
    // Half a step is added before the division, so alpha 100 becomes 108 / 17 * 17 = 102. Alphas
    // up to 8 become 0, a clear pixel.
    Pixel pixel{{premultiplied >> 16 & 0xFF, premultiplied >> 8 & 0xFF, premultiplied & 0xFF},
                static_cast<uint8_t>((alpha + kAlphaStep / 2) / kAlphaStep * kAlphaStep)};
    if (pixel.alpha == 0 || alpha == kOpaque) return pixel;
    if (light) return {pixel.color, kOpaque};
    // Undoes the premultiplying with the exact alpha, not the rounded one: a channel of 64 at
    // alpha 128 becomes 64 * 255 / 128 = 127. The early return for a rounded alpha of 0 also keeps
    // zero out of this division.
    for (uint32_t& channel : pixel.color) channel = std::min(channel * kOpaque / alpha, kOpaque);
    return pixel;
}

// Median cut over a histogram of five bits a channel.
class Quantiser {
public:
    void Count(const Channels& color) {
        Bucket& bucket = m_Buckets[BucketOf(color)];
        ++bucket.count;
        for (size_t i = 0; i < color.size(); ++i) bucket.sums[i] += color[i];
    }

    // Call it after the last Count and before the first IndexOf, since it also writes each used
    // bucket's palette index.
    std::vector<SprColor> MakePalette() {
        std::vector<Bucket*> used;
        for (Bucket& bucket : m_Buckets) {
            if (bucket.count > 0) used.push_back(&bucket);
        }
        // With nothing counted there is still one entry, so that index 0, which every bucket
        // starts with, stays valid.
        if (used.empty()) return {SprColor{}};

        // Groups are views of separate stretches of `used`, which Split reorders in place, so
        // `used` must neither grow nor go away while they live.
        std::vector<Group> groups{Group(used)};
        while (groups.size() < kSprMaxColors) {
            Group& worst = *std::ranges::max_element(groups, {}, &Group::error);
            // One bucket alone has an error of 0, so if the worst group is a single bucket, no
            // group has anything left to split.
            if (worst.buckets.size() == 1) break;
            const Group upper = worst.Split();
            groups.push_back(upper);
        }

        std::vector<SprColor> palette;
        for (const Group& group : groups) {
            for (Bucket* bucket : group.buckets) bucket->index = static_cast<uint8_t>(palette.size());
            palette.push_back({group.total.Mean(0), group.total.Mean(1), group.total.Mean(2)});
        }
        return palette;
    }

    uint8_t IndexOf(const Channels& color) const { return m_Buckets[BucketOf(color)].index; }

private:
    static constexpr int kBits = 5;

    struct Bucket {
        // Needs a count above 0, which holds for the buckets in `used` and for the total of a
        // group of them.
        uint8_t Mean(size_t channel) const { return static_cast<uint8_t>(sums[channel] / count); }

        std::array<uint64_t, 3> sums{};
        uint32_t count = 0;
        uint8_t index = 0;
    };

    struct Group {
        explicit Group(std::span<Bucket*> members) : buckets(members) {
            for (const Bucket* bucket : buckets) {
                total.count += bucket->count;
                for (size_t i = 0; i < total.sums.size(); ++i) total.sums[i] += bucket->sums[i];
            }
            // The error is that of the worst channel, not a sum over the three. Means of 10 for 3
            // pixels and 50 for 1 give a total mean of 20 and an error of 3 * 100 + 1 * 900 =
            // 1200.
            for (size_t channel = 0; channel < total.sums.size(); ++channel) {
                uint64_t squares = 0;
                for (const Bucket* bucket : buckets) {
                    const int distance = bucket->Mean(channel) - total.Mean(channel);
                    squares += uint64_t{bucket->count} * static_cast<uint64_t>(distance * distance);
                }
                if (squares <= error) continue;
                error = squares;
                widestChannel = channel;
            }
        }

        // Keeps the buckets up to the mean of the widest channel and gives the others.
        Group Split() {
            const auto upper = std::ranges::stable_partition(buckets, [this](const Bucket* bucket) {
                return bucket->Mean(widestChannel) <= total.Mean(widestChannel);
            });
            // Means are rounded down, so all buckets can land on the lower side: 9 and 10 both do
            // if the total mean is 10. The clamp leaves each half a bucket, and needs at least two
            // to begin with.
            const size_t kept = std::clamp<size_t>(buckets.size() - upper.size(), 1, buckets.size() - 1);
            // Made before *this is replaced, since that shortens `buckets` to the kept part.
            const Group others(buckets.subspan(kept));
            *this = Group(buckets.first(kept));
            return others;
        }

        std::span<Bucket*> buckets;
        Bucket total;
        uint64_t error = 0;
        size_t widestChannel = 0;
    };

    static size_t BucketOf(const Channels& color) {
        constexpr int kDropped = 8 - kBits;
        // Five bits of each channel make an index below 32768: (255, 128, 8) gives 31 << 10 | 16
        // << 5 | 1 = 32257.
        return (color[0] >> kDropped) << 2 * kBits | (color[1] >> kDropped) << kBits | color[2] >> kDropped;
    }

    std::vector<Bucket> m_Buckets = std::vector<Bucket>(1 << 3 * kBits);
};

struct Frame {
    SPRFRAME header;
    std::vector<uint32_t> pixels;
};

// An empty canvas gives one clear pixel, since no texture can be made of none.
SPRFRAME DrawnArea(std::span<const uint32_t> pixels, int width) {
    const int height = static_cast<int>(pixels.size()) / width;
    // The edges start inside out, so the first drawn row sets them all. `right` and `bottom` lie
    // one past the last drawn pixel: columns 2 to 5 give left 2, right 6 and a width of 4.
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = &pixels[static_cast<size_t>(y) * width];
        int first = 0, end = width;
        while (first < end && row[first] == 0) ++first;
        while (first < end && row[end - 1] == 0) --end;
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (bottom == 0) return {.width = 1, .height = 1};
    return {static_cast<uint16_t>(right - left), static_cast<uint16_t>(bottom - top), static_cast<uint16_t>(left),
            static_cast<uint16_t>(top)};
}

Frame Cut(const Canvas& canvas, bool crop) {
    const auto pixels = canvas.Pixels();
    const int width = canvas.Width();
    Frame frame{crop ? DrawnArea(pixels, width)
                     : SPRFRAME{static_cast<uint16_t>(width), static_cast<uint16_t>(canvas.Height())}};
    for (size_t y = 0; y < frame.header.height; ++y) {
        // On a canvas 8 wide, a frame with offset (2, 3) starts at pixel 3 * 8 + 2 = 26. The rows
        // are copied, so the frame doesn't depend on the canvas afterwards.
        const auto row = pixels.subspan((frame.header.offsetY + y) * width + frame.header.offsetX, frame.header.width);
        frame.pixels.insert(frame.pixels.end(), row.begin(), row.end());
    }
    return frame;
}

devkit::Sprite Assemble(int width, int height, std::span<const Frame> frames, const SpriteLayout& layout) {
    Quantiser quantiser;
    for (const Frame& frame : frames) {
        for (const uint32_t packed : frame.pixels) {
            // Clear pixels are left out, so they neither take up a palette entry nor shift a mean.
            if (const Pixel pixel = Unpack(packed, layout.light); pixel.alpha != 0) quantiser.Count(pixel.color);
        }
    }
    devkit::Sprite sprite{.head = {.width = static_cast<uint16_t>(width),
                                   .height = static_cast<uint16_t>(height),
                                   .centerX = static_cast<uint16_t>(layout.centerX),
                                   .centerY = static_cast<uint16_t>(layout.centerY),
                                   .directions = static_cast<uint16_t>(layout.directions),
                                   .interval = static_cast<uint16_t>(layout.interval),
                                   .frameCoding = layout.light ? SprFrameCoding::Light : SprFrameCoding::Runs},
                          .palette = quantiser.MakePalette()};
    for (const Frame& frame : frames) {
        std::vector<devkit::IndexedPixel> indexed(frame.pixels.size());
        // A clear pixel may look up a bucket that was never counted; it then gets index 0, and its
        // alpha of 0 still marks it as clear.
        std::ranges::transform(frame.pixels, indexed.begin(), [&](uint32_t packed) {
            const Pixel pixel = Unpack(packed, layout.light);
            return devkit::IndexedPixel{quantiser.IndexOf(pixel.color), pixel.alpha};
        });
        sprite.frames.push_back(devkit::EncodeFrame(frame.header, indexed));
    }
    return sprite;
}

}  // namespace

devkit::Sprite MakeSprite(std::span<const Canvas> frames, const SpriteLayout& layout) {
    // The sprite's size is read from the first canvas, so there has to be one.
    if (frames.empty()) throw std::runtime_error("A sprite needs a frame");
    std::vector<Frame> cut;
    for (const Canvas& canvas : frames) cut.push_back(Cut(canvas, layout.crop));
    return Assemble(frames.front().Width(), frames.front().Height(), cut, layout);
}

devkit::Sprite MakeSprite(int width, int height, int frameCount, const SpriteLayout& layout,
                          const std::function<void(Canvas&, int frame)>& draw) {
    std::vector<Frame> cut;
    for (int frame = 0; frame < frameCount; ++frame) {
        Canvas canvas(width, height);
        draw(canvas, frame);
        cut.push_back(Cut(canvas, layout.crop));
    }
    return Assemble(width, height, cut, layout);
}

}  // namespace sample
