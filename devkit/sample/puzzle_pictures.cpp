// The file of the puzzle's pictures: quilts of pictograms, so that every piece looks different.

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "sample/world.h"
#include "ui/misc/captcha_file.h"

namespace sample {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
// Five rows fill the height exactly. Nine columns from x -8 reach 1288, so the outer ones lose 8
// pixels on each side.
constexpr int kPatch = 144;

// One quilt for each colour. Encoding is slow, so the file repeats them.
constexpr Color kColors[] = {palette::kJade, palette::kBlue, palette::kOrange, palette::kPurple, palette::kGreen};

Bytes DrawQuilt(Color color, uint64_t seed) {
    // Glyphs numbered before Person are left out of the draw.
    constexpr int kFirstGlyph = static_cast<int>(Glyph::Person);
    Canvas canvas(kWidth, kHeight);
    Dice dice(seed);
    for (double y = 0; y < kHeight; y += kPatch) {
        for (double x = -8; x < kWidth; x += kPatch) {
            const Box patch{x, y, kPatch, kPatch};
            // The rolls are made in a fixed order, so a seed and colour always give the same
            // quilt.
            const Color hue = color.Mixed(kColors[dice.Below(std::size(kColors))], 0.35);
            const Color ground = hue.Darker(dice.Between(0, 0.35));
            const Glyph glyph{kFirstGlyph + dice.Below(static_cast<int>(Glyph::Count) - kFirstGlyph)};
            canvas.Rectangle(patch).Fill(ground);
            DrawGlyph(canvas, glyph, patch.Inset(18), ground.Lighter(0.4));
        }
    }
    return canvas.ToPng();
}

}  // namespace

void AddPuzzlePictures(World& world) {
    std::vector<Bytes> quilts;
    // The number of quilts made so far is the seed, so each gets its own, from 0 to 4.
    for (const Color color : kColors) quilts.push_back(DrawQuilt(color, quilts.size()));

    Bytes file(FILE_OFFSET.back());
    for (int picture = 1; picture <= kCaptchaPictureCount; ++picture) {
        // Pictures count from 1, so picture 1 takes quilt 1 and picture 5 takes quilt 0.
        const Bytes& png = quilts[picture % quilts.size()];
        // A place ends where the next begins; a longer picture would run into its neighbour. The
        // last picture needs one more offset after its own.
        if (png.size() > FILE_OFFSET[picture + 1] - FILE_OFFSET[picture]) {
            throw std::runtime_error("A puzzle picture is too large for its place");
        }
        std::ranges::copy(png, file.begin() + FILE_OFFSET[picture]);
    }
    world.AddAsset(kCaptchaFile, std::move(file));
}

}  // namespace sample
