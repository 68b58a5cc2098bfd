// Sprites: the input is a sprite file on the disk, which the image store loads; each of its first frames is decoded
// to pixels with and without a hue, clipped to an ellipse, and handed out as the pixels that the Java side asks for.

#include <algorithm>
#include <map>

#include "base/image_store.h"
#include "base/pak_list.h"
#include "base/sprite_format.h"
#include "engine/log.h"
#include "fuzz_target.h"
#include "sample_packs.h"
#include "scene/sprite_decoder.h"
#include "scene/sprite_frames.h"
#include "support/home.h"
#include "writers/sprite_writer.h"

namespace {

constexpr std::string_view kName = "fuzz.spr";
constexpr int kMaxFrames = 8;
// The ellipse also smooths, at 25 reads a pixel: only for frames of the sizes that have it in the game.
constexpr size_t kMaxEllipsePixels = 256 * 256;
// Larger frames, up to the decoder's limit, are decoded once an input, which keeps a run fast enough.
constexpr size_t kMaxEveryWayPixels = 512 * 512;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const support::TempHome home;
    static const bool quiet = (engine::SetLogSink([](std::string_view) {}), true);  // a missing image is logged
    (void)quiet;
    home.Write(kName, ByteView(data, size));

    m_ImageStore.Free();
    const auto param = m_ImageStore.GetImageParam(kName);
    const int frames = param ? std::min<int>(param->frames, kMaxFrames) : 1;
    bool decodedLarge = false;
    for (int frame = -1; frame <= frames; ++frame) {
        const auto image = m_ImageStore.GetImage(kName, frame);
        if (!image) continue;
        const size_t pixels = size_t{image->frame.width} * image->frame.height;
        if (pixels > kMaxEveryWayPixels) {
            if (!decodedLarge) DecodeFrame(*image, 200);
            decodedLarge = true;
            continue;
        }
        DecodeFrame(*image, 0);
        DecodeFrame(*image, 200);
        if (pixels <= kMaxEllipsePixels) DecodeFrame(*image, kHueEllipse);
        KGetIniData::getImageData(kName, frame);
    }
    m_ImageStore.Free();
    return 0;
}

void fuzz::WriteSeeds(const SeedFolder& seeds) {
    // A few of the sample's sprites of each frame coding.
    std::map<int, int> counts;
    ForEachSampleMember("sprites.pak", 12 * 1024, [&](uint32_t id, ByteView bytes) {
        const auto head = ByteReader(bytes).Read<SPRHEAD>();
        if (head && head->magic == kSprMagic && ++counts[static_cast<int>(head->frameCoding)] <= 3) {
            seeds.Write("sample-" + std::to_string(id) + ".spr", ::AsText(bytes));
        }
        return true;
    });

    // Indices beyond the palette, and runs that overrun the frame.
    const devkit::IndexedPixel pixels[] = {{0, 0}, {5, 255}, {1, 128}, {2, 255}, {3, 7}, {1, 9}};
    const devkit::Sprite sprite{.head = {.width = 3, .height = 2, .frameCoding = SprFrameCoding::LightAlternate},
                                .palette = {{1, 2, 3}, {4, 5, 6}, {200, 10, 10}},
                                .frames = {devkit::EncodeFrame({3, 2, 1, 1}, pixels)}};
    seeds.Write("small.spr", ::AsText(devkit::WriteSprite(sprite)));
}
