// What reaches the screen, read back as pixels, and the textures behind it.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>
#include <vector>

#include "engine/detail/atlas_allocator.h"
#include "engine/engine_fixture.h"
#include "engine/files.h"
#include "engine/image.h"
#include "engine/label.h"
#include "engine/rich_text.h"
#include "engine/shapes.h"
#include "engine/texture_cache.h"
#include "engine/widgets/button.h"

namespace engine {
namespace {

using DrawingTest = EngineTest;

// Sprites are placed by their middle unless told otherwise; this puts the lower left corner at (0,
// 0) of the screen.
constexpr Placement kAtOrigin{.anchor = kBottomLeft};

// 30 by 30: red at the top left, green at the top right, blue at the bottom left, white at the bottom right.
Image Quarters() {
    // Image rows run downwards while screen points run upwards, so the red corner at row 0 is seen
    // at y 29.
    Image image = Image::Filled(30, 30, kWhite);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) image.Set(x, y, y < 15 ? (x < 15 ? kRed : kGreen) : (x < 15 ? kBlue : kWhite));
    }
    return image;
}

// Compares whole colours, alpha included, so a blended or softened edge pixel is not counted.
int CountPixels(const Image& image, Rgba color) {
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) count += image.At(x, y) == color;
    }
    return count;
}

TEST_F(DrawingTest, OrderBlendingAndTextShareOneDrawCallAndWhatIsOffScreenIsCulled) {
    const TexturePtr light = Solid(10, 10, {0, 200, 0, 128});
    light->SetBlend(Blend::Additive);
    // The higher z draws these three after the layers added below. Half blue over 200 red gives
    // 200 * 127 / 255, about 100, and 128 blue. The additive one keeps the red and adds 200 * 128
    // / 255, about 100 green. White at opacity 51 is a fifth: 160 + 51 = 211 red, and 51 for the
    // others.
    scene->Add<Sprite>({.at = {5, 5}, .z = 1}, Solid(10, 10, {0, 0, 255, 128}));
    scene->Add<Sprite>({.at = {15, 5}, .z = 1}, light);
    scene->Add<Sprite>({.at = {25, 5}, .z = 1}, Size(10, 10), kWhite).SetOpacity(51);
    scene->Add<ColorLayer>(kYellow, Size(40, 10));
    scene->Add<ColorLayer>(Color{200, 0, 0}, Size(40, 10));
    scene->Add<Label>({.at = {100, 50}}, DisplayView("I"));
    // Reaches from x -11 to -1, so it lies wholly off the screen and must not add a quad.
    scene->Add<Sprite>({.at = {-6, 5}}, light);

    EXPECT_TRUE(Shows(5, 5, {100, 0, 128}));
    EXPECT_TRUE(Shows(15, 5, {200, 100, 0}));
    EXPECT_TRUE(Shows(25, 5, {211, 51, 51}));
    EXPECT_TRUE(Shows(35, 5, {200, 0, 0}));
    // Neither the change of blending nor the step from plain colour to picture to text may start a
    // new draw call.
    EXPECT_EQ(director->LastFrameStats().drawCalls, 1);
    EXPECT_EQ(director->LastFrameStats().quads, 7);
}

TEST_F(DrawingTest, SpritesShowPartsAndNeverTheirAtlasNeighbours) {
    auto& sprite = scene->Add<Sprite>(kAtOrigin, Texture::Create(Quarters()));
    // A second small picture, as a possible neighbour in the atlas whose yellow must not leak into
    // the first sprite.
    scene->Add<Sprite>({.at = {190, 90}}, Solid(30, 30, kYellow));
    EXPECT_TRUE(Shows(0, 29, kRed));

    // The rectangle asks for 40 columns from column 15, but the picture has just 15 left. The
    // columns beyond are not drawn, so x 25 stays black.
    sprite.SetTextureRect({15, 0, 40, 15});
    EXPECT_TRUE(Shows(14, 0, kGreen));
    EXPECT_TRUE(Shows(25, 5, kBlack));

    sprite.SetTextureRect({0, 0, 30, 30});
    // Enlarged, the outermost pixels would be the first to take in colour from outside the
    // picture.
    sprite.SetScale(3);
    EXPECT_TRUE(Shows(89, 89, kGreen));
    EXPECT_TRUE(Shows(0, 0, kBlue));
}

TEST_F(DrawingTest, NineSlicesKeepTheirCornersAndBarsUncoverTheirPicture) {
    Image framed = Image::Filled(9, 9, kWhite);
    // The single red pixel lies in the corner slice, which is not stretched: it stays one pixel,
    // one from the left and one from the top, at y 60 - 1 - 1 = 58.
    framed.Set(1, 1, kRed);
    scene->Add<NineSlice>(kAtOrigin, Texture::Create(framed), Size(90, 60));
    EXPECT_TRUE(Shows(1, 58, kRed));
    EXPECT_EQ(CountPixels(director->CaptureFrame(), kWhite), 90 * 60 - 1);

    auto& bar =
        scene->Add<ProgressBar>({.at = {100, 0}, .anchor = kBottomLeft}, Texture::Create(Quarters()), FillFrom::Top);
    // 40 percent of 30 rows are 12, counted from the top: rows 18 to 29 show, and 17 does not.
    bar.SetPercent(40);
    EXPECT_TRUE(Shows(100, 18, kRed));
    EXPECT_TRUE(Shows(100, 17, kBlack));
}

// A button whose other looks are its own picture dimmed: pressed and disabled, it is drawn at that opacity.
TEST_F(DrawingTest, AButtonDimsItsPressedAndDisabledLooks) {
    const Picture red = Texture::Create(Image::Filled(10, 10, kRed));
    auto& button = scene->Add<Button>(kAtOrigin, ButtonPictures{red, red, red, 150});
    EXPECT_TRUE(Shows(5, 5, kRed));
    director->InputTouch(TouchPhase::Began, {5, 5});
    // Red at opacity 150 over black gives 150.
    EXPECT_TRUE(Shows(5, 5, {150, 0, 0}));
    // A cancelled touch has to bring back the normal look just as a finished one would.
    director->InputTouch(TouchPhase::Cancelled, {5, 5});
    EXPECT_TRUE(Shows(5, 5, kRed));
    button.SetEnabled(false);
    EXPECT_TRUE(Shows(5, 5, {150, 0, 0}));
}

TEST_F(DrawingTest, RectanglesAndNestedStencilsClip) {
    const auto stencil = [](std::vector<Vec2> corners) {
        auto shape = std::make_unique<ShapeNode>();
        shape->AddPolygon(corners, kWhite);
        return shape;
    };
    // Three clips lie inside one another: x below 60, then the triangle under x + y = 100, then
    // the part above the diagonal y = x.
    auto& box = scene->Add<ClipNode>(Size(60, 100));
    auto& outer = box.Add<ClipNode>(stencil({{0, 0}, {100, 0}, {0, 100}}));
    outer.Add<ColorLayer>(kBlue);
    outer.Add<ClipNode>(stencil({{0, 0}, {100, 100}, {0, 100}})).Add<ColorLayer>(kRed);
    // Added after the inner clip, so it must be bound by the box and the outer triangle alone.
    outer.Add<ColorLayer>({.at = {0, 0}}, kGreen, Size(200, 4));

    EXPECT_TRUE(Shows(10, 50, kRed));
    EXPECT_TRUE(Shows(50, 10, kBlue));
    EXPECT_TRUE(Shows(50, 90, kBlack));
    // Inside the triangle, as 70 + 10 is below 100, but beyond the box's width of 60: both clips
    // must hold at once.
    EXPECT_TRUE(Shows(70, 10, kBlack));
    EXPECT_TRUE(Shows(1, 3, kGreen));
    // Below the diagonal, so green here shows that the inner stencil was taken back after its
    // node.
    EXPECT_TRUE(Shows(50, 1, kGreen));
}

TEST_F(DrawingTest, ATextureCanBePaintedInTheMiddleOfAClippedPassThatIsNotRasterised) {
    struct Painter : Node {
        void Draw(Renderer&) override {
            // Paints once, on the first draw, when there is no child yet; later frames show the
            // child made then.
            if (!Children().empty()) return;
            Add<Sprite>(kAtOrigin, RenderToTexture(60, 60, [](Renderer& canvas) {
                            Sprite sprite(Texture::Create(Quarters()));
                            // The picture fills x 30 to 59 and y 0 to 29 of the canvas, which is
                            // 130 to 159 on the screen. The clip ends at 150, so its right part is
                            // cut off.
                            sprite.SetPosition({45, 15});
                            sprite.Visit(canvas);
                        }));
        }
    };
    scene->Add<ColorLayer>(kYellow);
    scene->Add<ClipNode>({.at = {100, 0}}, Size(50, 100)).Add<Painter>();
    // The first frame is run without rasterising, and that is when the texture is painted. If the
    // painting were skipped with the rest of the frame, the later frames would show nothing.
    director->SetRasterizing(false);
    director->RunFrame();

    EXPECT_TRUE(Shows(130, 29, kRed));
    EXPECT_TRUE(Shows(149, 0, kWhite));
    EXPECT_TRUE(Shows(150, 0, kYellow));
    // Inside the canvas but not painted, so the canvas must start out transparent.
    EXPECT_TRUE(Shows(110, 50, kYellow));
}

TEST_F(DrawingTest, AfterAContextLossTexturesAreRebuiltOrKnownToBeLost) {
    auto& cache = TextureCache::Instance();
    scene->Add<Sprite>({.at = {5, 5}}, Texture::Create(Image::Filled(10, 10, kRed)));
    // The reloader gives blue instead of green, which shows that the picture comes from it and not
    // from the image first given.
    scene->Add<Sprite>({.at = {15, 5}}, cache.AddImage("reloaded", Image::Filled(10, 10, kGreen),
                                                       [] { return Image::Filled(10, 10, kBlue); }));
    scene->Add<Sprite>({.at = {25, 5}},
                       cache.AddImage("lost", Image::Filled(10, 10, kRed), [] { return std::optional<Image>(); }));
    EXPECT_TRUE(Shows(25, 5, kRed));

    director->OnContextLost();
    EXPECT_TRUE(Shows(5, 5, kRed));
    EXPECT_TRUE(Shows(15, 5, kBlue));
    EXPECT_TRUE(Shows(25, 5, kBlack));
    // A picture that cannot be loaded again leaves the cache, so a later request does not get a
    // dead texture.
    EXPECT_FALSE(cache.Find("lost"));
}

// Pictures too large for an atlas have a texture each, and plain colours take theirs from an atlas page.
TEST_F(DrawingTest, ADrawCallTakesEightTexturesInPaintersOrderAndARecordingHasTheBatches) {
    // One more stripe than the eight textures of a draw call, so a second call is needed.
    constexpr int kStripes = 9;
    const auto shade = [](int stripe) { return Color(static_cast<uint8_t>(25 * stripe), 0, 255); };
    scene->Add<ColorLayer>(kYellow, Size(200, 100));
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        // Each covers the upper half of the one before.
        scene->Add<Sprite>({.at = {0, 4.f * stripe}, .anchor = kBottomLeft}, Solid(600, 8, shade(stripe)));
    }
    scene->Add<ColorLayer>({.at = {150, 0}}, kGreen, Size(10, 100));
    scene->Add<Sprite>({.at = {180, 50}}, Solid(4, 4, kRed));

    const Image frame = director->CaptureFrame();
    EXPECT_EQ(director->LastFrameStats().drawCalls, 2);
    // Turns a screen point, with y upwards, into a row of the image, counted downwards.
    const auto at = [&](int x, int y) { return frame.At(x, frame.height - 1 - y); };
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        // The lower four rows of a stripe stay visible, as the next one covers the rest. They keep
        // its own colour only if the order holds across the two calls.
        for (const int y : {4 * stripe, 4 * stripe + 3}) EXPECT_EQ(at(10, y), Rgba(shade(stripe))) << y;
    }
    EXPECT_EQ(at(10, 4 * kStripes + 4), kYellow);
    EXPECT_EQ(at(155, 10), kGreen);
    EXPECT_EQ(at(180, 50), kRed);

    const FrameRecording recording = director->RecordFrame();
    ASSERT_EQ(recording.batches.size(), 2u);
    // The atlas page of the yellow layer and seven stripes fill the first batch. The second has
    // the two other stripes and again the page, for the green layer and the red square.
    EXPECT_EQ(recording.batches[0].textures.size(), 8u);
    EXPECT_EQ(recording.batches[1].textures.size(), 3u);
    // The red square of 4 around x 180 is drawn last and ends at 182.
    EXPECT_EQ(recording.batches[1].vertices.back().x, 182);
}

// Smaller quads of the large one's texture may join it; any other texture waits for the next batch.
TEST_F(DrawingTest, ALargeQuadKeepsItsBatchToItsOwnTexture) {
    const TexturePtr ground = Solid(600, 200, kBlue);
    scene->Add<ColorLayer>(kYellow, Size(20, 20));
    scene->Add<Sprite>(kAtOrigin, ground);
    scene->Add<Sprite>({.at = {100, 50}}, ground).SetScale(0.1f);
    scene->Add<ColorLayer>(kRed, Size(10, 10));

    const FrameRecording recording = director->RecordFrame();
    ASSERT_EQ(recording.batches.size(), 3u);
    for (const auto& batch : recording.batches) EXPECT_EQ(batch.textures.size(), 1u);
    // Two quads of four corners: the large one and the small one of the same texture.
    EXPECT_EQ(recording.batches[1].vertices.size(), 8u);
    // The red layer could share the yellow one's texture, but drawn in that batch it would lie
    // under the large quad.
    EXPECT_TRUE(Shows(5, 5, kRed));
    EXPECT_TRUE(Shows(15, 15, kBlue));
}

TEST(TextureCache, LoadsFromTheFallbackReportsMissesAndDropsOnlyUnusedTextures) {
    const std::string path = support::BinaryPath("quarters.png");
    ASSERT_TRUE(SavePng(Quarters(), path));
    auto& cache = TextureCache::Instance();
    // The reader keeps a reference to the local path, so it is taken out again at the end of the
    // test, before the path is gone.
    cache.SetFallbackReader(
        [&](std::string_view file) { return file == "packed.jpg" ? ReadFile(path) : std::nullopt; });

    const Bytes png = *ReadFile(path);
    const Sprite packed("packed.jpg");
    ASSERT_TRUE(packed.HasPicture());
    // The file is a PNG under a name ending in jpg, so the content decides how it is decoded.
    EXPECT_EQ(packed.GetTexture()->Pixels()->pixels, Quarters().pixels);
    EXPECT_EQ(packed.ShownPicture(), "packed.jpg");
    EXPECT_FALSE(Sprite("nowhere.png").HasPicture());
    EXPECT_THAT(MissingPictures(), testing::ElementsAre("nowhere.png"));
    EXPECT_FALSE(cache.AddEncoded("cut", std::span(png).first(40)));
    // Four pixels need 16 bytes and this has 3, so it is refused, not read past its end.
    EXPECT_FALSE(cache.AddImage("short", Image{2, 2, {1, 2, 3}}, Texture::Reloader()));

    // The returned textures are dropped at once, so nothing uses them. The key given twice counts
    // once: 900 + 3 * 25 pixels of 4 bytes.
    for (const char* key : {"a", "b", "c", "c"}) cache.AddImage(key, Image::Filled(5, 5, kRed), Texture::Reloader());
    EXPECT_EQ(cache.MemoryBytes(), (30 * 30 + 3 * 25) * 4u);
    // The argument limits how many go in one call: two, then the one left. The picture of the
    // living sprite stays.
    EXPECT_EQ(cache.DropUnused(2), 2u);
    EXPECT_EQ(cache.DropUnused(2), 1u);
    EXPECT_EQ(cache.MemoryBytes(), 30 * 30 * 4u);
    cache.SetFallbackReader(nullptr);
}

TEST(Images, AreDecodedByTheirContentAsPngOrJpegOnly) {
    const Bytes jpeg = ReadFile(support::SourcePath("tests/engine/fixtures/red-blue.jpg")).value();
    // JPEG is lossy, so colours may be off by up to 15, but alpha must be exactly 255.
    const auto near = [](Rgba a, Rgba b) {
        return std::abs(a.r - b.r) < 16 && std::abs(a.g - b.g) < 16 && std::abs(a.b - b.b) < 16 && a.a == 255;
    };
    const std::optional<Image> decoded = DecodeImage(jpeg);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 16);
    EXPECT_EQ(decoded->height, 8);
    EXPECT_TRUE(near(decoded->At(1, 1), kRed));
    EXPECT_TRUE(near(decoded->At(14, 6), kBlue));

    const std::string bitmap = "BM" + std::string(60, '\0');
    // Half a JPEG gives no picture at all, not a partly filled one.
    for (const std::span<const uint8_t> bad : {std::span(jpeg).first(jpeg.size() / 2), AsBytes(bitmap), AsBytes("")}) {
        EXPECT_EQ(DecodeImage(bad), std::nullopt);
    }
}

TEST(AtlasAllocator, NeverOverlapsAndBecomesWholeAgain) {
    constexpr int kSide = 256;
    const auto rect = [](const AtlasArea& a) { return Rect(a.x, a.y, a.width, a.height); };
    AtlasAllocator atlas(kSide);
    std::vector<AtlasArea> areas;
    // A fixed seed makes a failure repeatable.
    std::mt19937 random(1);
    for (int step = 0; step < 3000; ++step) {
        if (const auto area = atlas.Allocate(1 + random() % 60, 1 + random() % 60)) {
            // Cutting the area to the page must change nothing, which means that it lies wholly
            // inside.
            ASSERT_EQ(rect(*area).Intersection({0, 0, kSide, kSide}), rect(*area));
            for (const AtlasArea& other : areas) ASSERT_FALSE(rect(*area).Intersects(rect(other)));
            areas.push_back(*area);
        } else {
            // When a request does not fit, a random area is freed; swapping it to the end makes
            // its removal cheap. Frees out of order are what splits the space up.
            std::swap(areas[random() % areas.size()], areas.back());
            atlas.Free(areas.back());
            areas.pop_back();
        }
    }
    for (const AtlasArea& area : areas) atlas.Free(area);
    // Fits only if all freed pieces have been joined into one again.
    EXPECT_TRUE(atlas.Allocate(kSide, kSide));
}

TEST_F(DrawingTest, LabelsWrapAtSpacesAndKeepToTheirBox) {
    // The box's sizes are taken from the measured word, so the cases do not depend on the font's
    // exact widths.
    const Size word = MeasureText("kiếm", {});
    const struct {
        const char* text;
        Size box;
        int lines;
    } cases[] = {
        {"", {}, 0},
        {"kiếm\n\nkiếm", {}, 3},
        {"kiếm kiếm kiếm", {word.width, 0}, 3},
        {"kiếmkiếm", {word.width, 0}, 2},
        {"kiếm kiếm kiếm", {word.width, word.height * 2}, 2},
        {"kiếm kiếm", {word.width, 5}, 1},
    };
    // A size of 0 sets no limit. An empty line counts, a word without spaces is broken when too
    // wide, and a box of two lines cuts off the third. A box lower than one line still shows one.
    // The width stays that of one word, so the space at a break is not counted.
    for (const auto& [text, box, lines] : cases) {
        const Label label(DisplayView(text), {.box = box});
        EXPECT_EQ(label.LineCount(), lines) << text;
        EXPECT_EQ(label.TextSize(), Size(lines > 0 ? word.width : 0, word.height * lines)) << text;
    }
    // Letters written with separate accents must measure like the composed ones, and an unknown
    // font falls back to the default.
    EXPECT_EQ(MeasureText("kie\u0302\u0301m", {.font = "no-such-font.ttf"}), word);
    // Even one letter is wider than the box; each line still takes one, or the wrapping would
    // never end.
    EXPECT_EQ(Label("ab", {.box = {1, 0}}).LineCount(), 2);
}

TEST_F(DrawingTest, LabelsHaveFillAndOutlineAndReportWhatTheFontLacks) {
    scene->Add<ColorLayer>(kBlue);
    auto& label = scene->Add<Label>(
        kAtOrigin, DisplayView("Đ"),
        TextStyle{.size = 40, .color = kRed, .outline = {kGreen, 2.5f}, .box = {200, 100}, .align = Align::Right});
    const Image outlined = director->CaptureFrame();
    EXPECT_GT(CountPixels(outlined, kRed), 100);
    EXPECT_GT(CountPixels(outlined, kGreen), 100);
    TextStyle plain = label.Style();
    plain.outline = kNoOutline;
    label.SetStyle(plain);
    EXPECT_EQ(CountPixels(director->CaptureFrame(), kGreen), 0);
    // Covers the upper right corner of the text's box. If the whole screen is blue then, the
    // letter stood there and nowhere else.
    scene->Add<ColorLayer>({.at = {170, 40}}, kBlue, Size(30, 60));
    EXPECT_EQ(CountPixels(director->CaptureFrame(), kBlue), 200 * 100);

    label.SetText("àáảãạăằắẳẵặâầấẩẫậèéẻẽẹêềếểễệìíỉĩịòóỏõọôồốổỗộơờớởỡợùúủũụưừứửữựỳýỷỹỵđ ẰẬỂỖỢỰỸ•");
    EXPECT_TRUE(MissingGlyphs().empty());
    // Followed by bytes that are not valid UTF-8, which must neither stop the drawing nor hide the
    // report of the character before them.
    label.SetText("剑\xFF\xE1\xBB");
    director->RunFrame();
    EXPECT_TRUE(MissingGlyphs().contains(U'剑'));
}

TEST_F(DrawingTest, RichTextStandsOnTheOriginAndHangsLaterRowsBelow) {
    // The row is 15 wider than the word. The icon of 10 and one word fit, the second word starts
    // row two with the tall picture beside it, and the 30 wide sprite needs a third row.
    const Size word = MeasureText("kiếm", {});
    auto& rich = scene->Add<RichText>(word.width + 15);
    auto& icon = rich.AppendPicture(Solid(10, 10, kRed));
    rich.AppendText("kiếm kiếm");
    auto& tall = rich.AppendPicture(Solid(10, 50, kRed));
    auto& wide = rich.AppendNode(std::make_unique<Sprite>(Size(30, 8), kRed));

    EXPECT_EQ(rich.RowCount(), 3);
    // The rows are as high as their highest part: the word, then 50, then 8.
    EXPECT_EQ(rich.GetSize(), Size(word.width + 15, word.height + 58));
    EXPECT_EQ(icon.Bounds().Origin(), Vec2(0, 0));
    // The first row stands on y 0 and the next hang below: the second reaches down to -50 and the
    // third to -58. The space at the break takes no width, so the picture follows right after the
    // word.
    EXPECT_EQ(tall.Bounds().Origin(), Vec2(word.width, -50));
    EXPECT_EQ(wide.Bounds().Origin(), Vec2(0, -58));

    rich.Clear();
    rich.AppendText("a\n\nb");
    EXPECT_EQ(rich.Height(), 3 * word.height);
}

}  // namespace
}  // namespace engine
