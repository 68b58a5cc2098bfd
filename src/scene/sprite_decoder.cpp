/*
 * Expands a frame's runs of palette indices into RGBA pixels. A hue shift is applied to the
 * palette before the runs are read, so its cost does not grow with the size of the frame. The
 * ellipse hue leaves the palette alone and instead clips and then blurs the finished pixels. The
 * steps share no state beyond what DecodeFrame passes to them.
 */
#include "scene/sprite_decoder.h"

#include <algorithm>
#include <array>

#include "base/byte_reader.h"
#include "scene/sprite_frames.h"

namespace {

using engine::Image;
using Palette = std::array<SprColor, kSprMaxColors>;

constexpr size_t kMaxPixels = 2048 * 2048;
constexpr int kFullCircle = 360;
constexpr int kSector = 60;  // degrees between a primary and a secondary colour
constexpr float kFull = 255;

// Read straight from the file's bytes, so the order and size of the two fields must stay as they
// are.
struct Run {
    uint8_t count, alpha;
};

struct Hsv {
    int hue, saturation, value;  // degrees; 0 to 255; 0 to 255
};

// Orange (255, 128, 0) gives hue 30 with saturation and value 255. Greys, black among them, return
// early, as the divisions below need max and min to differ.
Hsv rgb2hsv(SprColor color) {
    const float r = color.red / kFull;
    const float g = color.green / kFull;
    const float b = color.blue / kFull;
    const auto [min, max] = std::minmax({r, g, b});
    const auto value = static_cast<int>(max * kFull);
    if (max == min) return {0, 0, value};

    float hue = max == r   ? kSector * (g - b) / (max - min)
                : max == g ? kSector * (b - r) / (max - min) + 2 * kSector
                           : kSector * (r - g) / (max - min) + 4 * kSector;
    // Reds that lean to blue come out negative: (255, 0, 128) gives about -30, which becomes 329
    // after the turn and the cut to an integer.
    if (hue < 0) hue += kFullCircle;
    return {static_cast<int>(hue), static_cast<int>((max - min) / max * kFull), value};
}

// The hue must be 0 to 359, since hue / 60 picks one of six rows. Hue 150 at full saturation and
// value lies halfway through sector 2 and gives (0, 255, 127).
SprColor hsv2rgb(Hsv color) {
    const int sector = color.hue / kSector;
    const float f = static_cast<float>(color.hue) / kSector - static_cast<float>(sector);
    const float s = static_cast<float>(color.saturation) / kFull;
    const float brightness = static_cast<float>(color.value) / kFull;
    const auto level = [&](float share) { return static_cast<uint8_t>(brightness * share * kFull); };
    const uint8_t v = level(1), p = level(1 - s), q = level(1 - s * f), t = level(1 - s * (1 - f));
    const SprColor bySector[] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    return bySector[sector];
}

// Surplus colours are cut off, and entries that the file does not fill stay black, also after a
// shift.
Palette MakePalette(std::span<const SprColor> colors, uint16_t hue) {
    Palette palette{};
    std::ranges::copy(colors.first(std::min(colors.size(), palette.size())), palette.begin());
    if (hue == 0 || hue == kHueEllipse) return palette;
    for (SprColor& color : palette) {
        Hsv shifted = rgb2hsv(color);
        shifted.hue = (shifted.hue + hue) % kFullCircle;
        color = hsv2rgb(shifted);
    }
    return palette;
}

// A run with alpha 0 has no index bytes after it and just skips pixels. So {3, 0}, {2, 255}, 7, 9
// means three transparent pixels, then colours 7 and 9. If the data ends early, the remaining
// pixels keep the zeros they came with.
void DecodeRuns(ByteReader runs, const Palette& palette, bool light, std::span<uint8_t> pixels) {
    while (!pixels.empty()) {
        const auto run = runs.Read<Run>();
        if (!run) return;
        // Trimmed to the pixels that are left, so a long last run cannot write past the buffer.
        const size_t count = std::min<size_t>(run->count, pixels.size() / Image::kBytesPerPixel);
        if (run->alpha != 0) {
            uint8_t* out = pixels.data();
            for (const uint8_t index : runs.ReadUpTo(count)) {
                // In a light frame the brightest channel serves as alpha, and the run's own alpha
                // merely tells whether pixels are drawn.
                const SprColor color = palette[index];
                *out++ = color.red;
                *out++ = color.green;
                *out++ = color.blue;
                *out++ = light ? std::max({color.red, color.green, color.blue}) : run->alpha;
            }
        }
        pixels = pixels.subspan(count * Image::kBytesPerPixel);
    }
}

void clipImageEclipse(Image& image) {
    const int64_t a = image.height / 2;
    const int64_t c = image.width / 2;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const int64_t i = y - a;
            const int64_t j = x - c;
            // The ellipse equation multiplied out, which avoids dividing by a half-size of 0. The
            // products need 64 bits: half-sizes of 1024 already give 2 to the power of 40.
            if (j * j * a * a + i * i * c * c > a * a * c * c) image.Set(x, y, {0, 0, 0, 0});
        }
    }
}

void imageSmoothFilter(Image& image) {
    constexpr int kReach = 2;
    constexpr int kKernel[5][5] = {
        {1, 4, 7, 4, 1}, {4, 16, 26, 16, 4}, {7, 26, 41, 26, 7}, {4, 16, 26, 16, 4}, {1, 4, 7, 4, 1}};
    constexpr int kKernelSum = 273;

    // The sums must read unblurred neighbours, so they come from a copy while the image is
    // overwritten.
    const Image sharp = image;
    // Dividing by the full kernel sum even at the border, where part of the kernel falls outside,
    // makes edges fade. A corner of an all-255 image gets 132 * 255 / 273 = 123.
    const auto mean = [](int sum) { return static_cast<uint8_t>(sum / kKernelSum); };
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int v = std::max(y - kReach, 0); v <= std::min(y + kReach, image.height - 1); ++v) {
                for (int u = std::max(x - kReach, 0); u <= std::min(x + kReach, image.width - 1); ++u) {
                    const int weight = kKernel[v - y + kReach][u - x + kReach];
                    const engine::Rgba pixel = sharp.At(u, v);
                    r += weight * pixel.r;
                    g += weight * pixel.g;
                    b += weight * pixel.b;
                    a += weight * pixel.a;
                }
            }
            image.Set(x, y, {mean(r), mean(g), mean(b), mean(a)});
        }
    }
}

}  // namespace

std::optional<Image> DecodeFrame(const KImageFrame& image, uint16_t hue) {
    const size_t count = size_t{image.frame.width} * image.frame.height;
    if (count == 0 || count > kMaxPixels) return std::nullopt;
    Image decoded{image.frame.width, image.frame.height, std::vector<uint8_t>(count * Image::kBytesPerPixel)};
    DecodeRuns(image.runs, MakePalette(image.palette, hue), image.head.IsLight(), decoded.pixels);
    // Clipping comes first, so that the filter softens the hard edge it leaves.
    if (hue == kHueEllipse) {
        clipImageEclipse(decoded);
        imageSmoothFilter(decoded);
    }
    return decoded;
}
