/*
 * Writes small sprites into the test's home and compares the decoded pixels, the colour changes,
 * the caching and the drawing offset. WriteSprite stores the frames, _getinidata decodes them into
 * textures, and PixelsOf reads a texture back row by row. Decoded frames stay in caches shared by
 * the whole process, so what one test loads would otherwise be visible to the next.
 */
#include "scene/sprite_frames.h"

#include <gmock/gmock.h>

#include "base/byte_writer.h"
#include "base/image_store.h"
#include "engine/texture_cache.h"
#include "support/home.h"
#include "writers/sprite_writer.h"

namespace {

using engine::Rgba;
using testing::ElementsAre;

constexpr Rgba kNothing{0, 0, 0, 0};

class SpriteFramesTest : public support::HomeTest {
protected:
    // The next test writes other sprites under the same names, so its frames must not come from the caches.
    void TearDown() override {
        _getinidata.ForgetFrames();
        m_ImageStore.Free();
    }

    // The palette is red, (10, 200, 30), black and white.
    void WriteSprite(std::string_view path, SPRFRAME frame, const std::vector<Bytes>& runs, SPRHEAD head = {}) {
        devkit::Sprite sprite{.head = head, .palette = {{255, 0, 0}, {10, 200, 30}, {0, 0, 0}, {255, 255, 255}}};
        for (const Bytes& data : runs) sprite.frames.push_back(ByteWriter().Write(frame).WriteBytes(data).Take());
        home.Write(path, devkit::WriteSprite(sprite));
    }

    // None for a frame that cannot be had.
    static std::vector<Rgba> PixelsOf(const SpriteFrame& frame) {
        if (!frame) return {};
        const engine::Image image = frame.texture->Pixels().value();
        std::vector<Rgba> pixels;
        for (int i = 0; i < image.width * image.height; ++i)
            pixels.push_back(image.At(i % image.width, i / image.width));
        return pixels;
    }
};

// The first frame is 1 + 3 + 0 + 1 + 1 = 6 pixels, exactly 3 by 2. In the last, five transparent
// pixels leave room for one of the 200 announced, and index 77, beyond the four colours, turns
// black. Pixels without data stay transparent.
TEST_F(SpriteFramesTest, RunsCrossRowsAndNeverLeaveTheFrame) {
    WriteSprite("a.spr", {3, 2},
                {{1, 0, 3, 128, 0, 1, 1, 0, 9, 1, 0, 1, 255, 3},  // transparent, three across the rows, an empty run
                 {2, 255, 1},                                     // ends in the middle of a run
                 {5, 0, 200, 255, 77, 0, 0, 0}});                 // too long, and beyond the palette
    const Rgba green{10, 200, 30, 128};
    EXPECT_THAT(PixelsOf(_getinidata.GetFrameTexture("a.spr", 0)),
                ElementsAre(kNothing, Rgba{255, 0, 0, 128}, green, green, kNothing, Rgba{255, 255, 255, 255}));
    EXPECT_THAT(PixelsOf(_getinidata.GetFrameTexture("a.spr", 1)),
                ElementsAre(Rgba{10, 200, 30, 255}, kNothing, kNothing, kNothing, kNothing, kNothing));
    EXPECT_THAT(PixelsOf(_getinidata.GetFrameTexture("a.spr", 2)),
                ElementsAre(kNothing, kNothing, kNothing, kNothing, kNothing, Rgba{0, 0, 0, 255}));
    EXPECT_FALSE(_getinidata.GetFrameTexture("a.spr", 3));
}

TEST_F(SpriteFramesTest, LightFramesTakeTheirAlphaFromTheirBrightnessAndAdd) {
    WriteSprite("light.spr", {2, 1}, {{2, 9, 1, 2}}, {.frameCoding = SprFrameCoding::Light});
    const SpriteFrame frame = _getinidata.GetFrameTexture("light.spr");
    // The alpha of 9 in the file is ignored. The strongest channel of the green is 200 and becomes
    // the alpha, and black vanishes.
    EXPECT_THAT(PixelsOf(frame), ElementsAre(Rgba{10, 200, 30, 200}, kNothing));
    EXPECT_EQ(frame.texture->GetBlend(), engine::Blend::Additive);
    // The raw image keeps the stored alpha of 9 and has its channels in the order blue, green,
    // red, alpha.
    EXPECT_THAT(KGetIniData::getImageData("LIGHT.SPR", 0).value().pixels, ElementsAre(30, 200, 10, 9, 0, 0, 0, 9));
}

TEST_F(SpriteFramesTest, HueTurnsColoursAndLeavesGreysAlone) {
    WriteSprite("a.spr", {2, 1}, {{2, 255, 0, 3}});
    const Rgba white{255, 255, 255, 255};
    EXPECT_THAT(PixelsOf(_getinidata.GetFrameTexture("a.spr", 0, 120)), ElementsAre(Rgba{0, 255, 0, 255}, white));
    // 390 is a full turn plus 30 degrees, which takes red to orange; half of 255 is cut to 127.
    EXPECT_THAT(PixelsOf(_getinidata.GetFrameTexture("a.spr", 0, 390)), ElementsAre(Rgba{255, 127, 0, 255}, white));
    EXPECT_THAT(PixelsOf(_getinidata.GetFrameTexture("a.spr")), ElementsAre(Rgba{255, 0, 0, 255}, white));
}

TEST_F(SpriteFramesTest, TheEllipseHueClipsAndSoftens) {
    // One run of 144 opaque pixels of index 0 fills the 12 by 12 frame with red.
    Bytes runs{144, 255};
    runs.resize(2 + 144, 0);
    WriteSprite("a.spr", {12, 12}, {runs});
    const SpriteFrame frame = _getinidata.GetFrameTexture("a.spr", 0, kHueEllipse);
    ASSERT_TRUE(frame);
    const engine::Image image = *frame.texture->Pixels();
    EXPECT_EQ(image.At(6, 6), (Rgba{255, 0, 0, 255}));
    // The weights of the blur add up to 273 and its corner weight is 1, so integer division leaves
    // an alpha of 0 here.
    EXPECT_EQ(image.At(0, 0).a, 255 * 1 / 273);  // of its neighbours only (2, 2) lies in the ellipse
    // Two rows of the blur lie above the picture. In row 0 just the pixel itself counts, with 41;
    // the next two rows count in full, with 66 and 17. That is 255 * 124 / 273 = 115.
    EXPECT_EQ(image.At(6, 0).a, 255 * (41 + 66 + 17) / 273);
}

TEST_F(SpriteFramesTest, FramesAreCachedAndComeBackAfterTheCacheDropsThem) {
    WriteSprite("a.spr", {1, 1}, {{1, 255, 0}, {1, 255, 1}});
    auto& cache = engine::TextureCache::Instance();
    EXPECT_EQ(_getinidata.GetFrameTexture("A.SPR").texture, KGetIniData::getinidata_one("a.spr").texture);
    // GetFrameTexture accepts another case of the name, but getinidata_one wants the lower-case
    // form.
    EXPECT_FALSE(KGetIniData::getinidata_one("a.SPR"));
    // The frames returned above were temporaries, so by now nothing but the cache holds the
    // texture and it can be dropped.
    EXPECT_EQ(cache.DropUnused(), 1u);
    EXPECT_TRUE(_getinidata.GetFrameTexture("a.spr"));

    EXPECT_EQ(KGetIniData::getinidata_new("a.spr").info.frames, 2);
    // Nothing here asked for frame 1 by itself; getinidata_new has loaded it along with the first.
    EXPECT_TRUE(cache.Find(FileTextureKey("a.spr", 1)));
}

TEST(SpriteFrameTest, CornerFollowsTheDrawFlags) {
    const auto corner = [](SPRFRAMSINFO info, uint8_t flags) {
        info.offsetX = 3;
        info.offsetY = 4;
        return SpriteFrame{nullptr, info}.CornerOffset(flags);
    };
    EXPECT_EQ(corner({.centerX = 20, .centerY = 50}, 0), (KRPosition2{3, 4}));
    // The centre is taken off the offset: 3 - 20 = -17 and 4 - 50 = -46.
    EXPECT_EQ(corner({.centerX = 20, .centerY = 50}, kDrawCentred), (KRPosition2{-17, -46}));
    EXPECT_EQ(corner({.centerX = 20, .centerY = 50}, kDrawWithoutOffset), (KRPosition2{0, 0}));
    EXPECT_EQ(corner({.imageWidth = 256}, kDrawCentred), (KRPosition2{3, 4}));
    // Without a centre, a picture up to 256 wide stays where it is. At 257 it moves by 256 and 312
    // instead.
    EXPECT_EQ(corner({.imageWidth = 257}, kDrawCentred), (KRPosition2{-253, -308}));
}

}  // namespace
