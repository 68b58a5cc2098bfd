// The sample's pictures against the places where the windows put them.
#include <cairo.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/format.h"
#include "base/game_text.h"
#include "base/image_store.h"
#include "base/tab_file.h"
#include "sample/map_ids.h"
#include "support/build_paths.h"
#include "support/home.h"

namespace sample {
namespace {

using Pictures = support::SampleTest;

// A picture of the sample's assets, as its pixels.
class Png {
public:
    explicit Png(std::string_view asset)
        : m_Surface(cairo_image_surface_create_from_png(support::SamplePath("assets/" + std::string(asset)).c_str()),
                    cairo_surface_destroy) {}

    bool Loaded() const { return cairo_surface_status(m_Surface.get()) == CAIRO_STATUS_SUCCESS; }
    int Width() const { return cairo_image_surface_get_width(m_Surface.get()); }
    int Height() const { return cairo_image_surface_get_height(m_Surface.get()); }
    // The mean of the three channels, from 0 to 255; counted from the top.
    double Light(int x, int y) const {
        const auto [red, green, blue] = Rgb(x, y);
        return (red + green + blue) / 3.0;
    }
    // Premultiplied by the alpha.
    std::array<int, 3> Rgb(int x, int y) const {
        const uint32_t pixel = Pixel(x, y);
        return {static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF),
                static_cast<int>(pixel & 0xFF)};
    }
    int Alpha(int x, int y) const { return static_cast<int>(Pixel(x, y) >> 24); }
    // The cells' lacquer is dark, the ground round them light.
    bool Dark(int x, int y) const { return Light(x, y) < 96; }
    // Over the middle half across and down, where a caption goes.
    double MiddleLight() const {
        double sum = 0;
        int count = 0;
        for (int y = Height() / 4; y < Height() * 3 / 4; ++y) {
            for (int x = Width() / 4; x < Width() * 3 / 4; ++x, ++count) sum += Light(x, y);
        }
        return count > 0 ? sum / count : 0;
    }

private:
    uint32_t Pixel(int x, int y) const {
        const auto* row =
            cairo_image_surface_get_data(m_Surface.get()) + y * cairo_image_surface_get_stride(m_Surface.get());
        return reinterpret_cast<const uint32_t*>(row)[x];
    }

    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> m_Surface;
};

TEST_F(Pictures, TheBagFrameDrawsItsCellsWhereTheBagHasThem) {
    // The bag puts the frame's middle at (210, 285) of its ground and its grid's corner at (30, 34); a cell's top left
    // lies at (8 + 71 column, ground's height - 190 - 71 row) of the grid, counted up.
    const Png ground("ui/bag/bg.png");
    const Png frame("ui/bag/frame-items.png");
    ASSERT_TRUE(ground.Loaded() && frame.Loaded());
    const int groundHeight = ground.Height();
    const int frameTop = 285 + frame.Height() / 2;  // in the ground, counted up
    const int frameLeft = 210 - frame.Width() / 2;
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 7; ++row) {
            const int left = 30 + 8 + 71 * column - frameLeft;
            const int top = frameTop - (34 + groundHeight - 190 - 71 * row);  // in the frame, counted down
            SCOPED_TRACE(Format("cell %d, %d at %d, %d", column, row, left, top));
            ASSERT_GE(left - 3, 0);
            ASSERT_GE(top - 3, 0);
            ASSERT_LE(left + 65 + 3, frame.Width());
            ASSERT_LE(top + 65 + 3, frame.Height());
            for (const int along : {10, 32, 55}) {
                EXPECT_TRUE(frame.Dark(left + along, top + 5));
                EXPECT_TRUE(frame.Dark(left + along, top + 60));
                EXPECT_TRUE(frame.Dark(left + 5, top + along));
                EXPECT_TRUE(frame.Dark(left + 60, top + along));
            }
            // The gaps between the cells, and the frame's ground round them.
            EXPECT_FALSE(frame.Dark(left + 32, top - 3));
            EXPECT_FALSE(frame.Dark(left + 32, top + 65 + 2));
            EXPECT_FALSE(frame.Dark(left - 3, top + 32));
            EXPECT_FALSE(frame.Dark(left + 65 + 2, top + 32));
        }
    }
}

TEST_F(Pictures, TheWagersLockFramesHoldTheirSideAndLeaveTheNamesFree) {
    // The window puts a side's lock frame's corner at (210, 52) or (210, 421) and the side's row of five 66-unit cells
    // 490 or 122 down from its top, from 226 across. The player's hand and name lie above 192, the partner's name from
    // 555 up, the title higher still.
    const Png ground("ui/giao_dich/oan_tu_ti/bg.png");
    const Png frame("ui/giao_dich/oan_tu_ti/lock_frame.png");
    ASSERT_TRUE(ground.Loaded() && frame.Loaded());
    const struct { int frameY, cellsDown, freeAbove; } kSides[] = {{52, 490, 192}, {421, 122, 555}};
    for (const auto& side : kSides) {
        SCOPED_TRACE(side.frameY);
        const int cellsTop = ground.Height() - side.cellsDown;
        EXPECT_GE(210 + frame.Width(), 226 + 5 * 72 - 6);
        EXPECT_LE(side.frameY, cellsTop - 66);
        EXPECT_GE(side.frameY + frame.Height(), cellsTop);
        EXPECT_LE(side.frameY + frame.Height(), side.freeAbove);
    }
}

TEST_F(Pictures, TheChosenTabOfAPairIsLitAndTheOtherDim) {
    // Each pair shows the chosen one of two pages on its second picture and the other on its first, both under the
    // same dark title: the skill window's sets, the bag's pages, the equipment page's tabs and the area map's. The
    // chosen one is plainly lighter, as the skill window's chosen tab is; the other stays light enough for the title.
    constexpr std::pair<std::string_view, std::string_view> kPairs[] = {
        {"ui/skill/btn_tab.png", "ui/skill/btn_tab_click.png"},
        {"ui/bag/tui-1-normal.png", "ui/bag/tui-1-click.png"},
        {"ui/bag/tui-2-normal.png", "ui/bag/tui-2-click.png"},
        {"ui/equip/tab-normal.png", "ui/equip/tab-click.png"},
        {"ui/common/tab-148-x-48-normal.png", "ui/common/tab-148-x-48-click.png"},
    };
    constexpr double kTitleLight = (77 + 65 + 48) / 3.0;
    for (const auto& [otherFile, chosenFile] : kPairs) {
        SCOPED_TRACE(chosenFile);
        const Png chosen(chosenFile);
        const Png other(otherFile);
        ASSERT_TRUE(chosen.Loaded() && other.Loaded());
        EXPECT_GE(chosen.MiddleLight() - other.MiddleLight(), 30);
        EXPECT_GE(other.MiddleLight(), 2 * kTitleLight);
    }
}

TEST_F(Pictures, EveryTickedBoxShowsTheSameGreenTick) {
    // Ticked boxes, and the mark that the options, the entrustment and the automatic play lay over an empty box.
    constexpr std::string_view kTicked[] = {"ui/common/boxcheck.png", "ui/common/checkbox_checked.png",
                                            "ui/equip/pet/boxcheck.png", "ui/checkbox/checkbox-checked.png",
                                            "ui/login/box_check.png"};
    for (const std::string_view file : kTicked) {
        SCOPED_TRACE(file);
        const Png ticked(file);
        ASSERT_TRUE(ticked.Loaded());
        // Inside the box's rim.
        int green = 0, other = 0;
        for (int y = ticked.Height() / 5; y < ticked.Height() * 4 / 5; ++y) {
            for (int x = ticked.Width() / 5; x < ticked.Width() * 4 / 5; ++x) {
                if (ticked.Alpha(x, y) < 128) continue;
                const auto [red, greenLight, blue] = ticked.Rgb(x, y);
                const bool bright = red + greenLight + blue > 3 * 128;
                if (!bright) continue;
                (greenLight > red + 10 && greenLight > blue + 10 ? green : other)++;
            }
        }
        // The tick's strokes, and nothing else as bright as they are.
        EXPECT_GE(green, ticked.Width() * ticked.Height() / 40);
        EXPECT_LE(other, green / 10);
    }
}

TEST_F(Pictures, TheStorageWindowCarriesItsTitleInABand) {
    // The window shows no title of its own, and its box buttons begin 55 down.
    const Png ground("ui/store_box/bg.png");
    ASSERT_TRUE(ground.Loaded());
    EXPECT_TRUE(ground.Dark(60, 25));
    EXPECT_TRUE(ground.Dark(ground.Width() - 60, 25));
    int lettering = 0;
    for (int y = 8; y < 48; ++y) {
        for (int x = ground.Width() / 3; x < ground.Width() * 2 / 3; ++x) lettering += ground.Light(x, y) > 180;
    }
    EXPECT_GE(lettering, 150);
    EXPECT_FALSE(ground.Dark(60, 60)) << "the band ends above the box buttons";
}

TEST_F(Pictures, TheCharacterSheetsFrameLeavesRoomBelowItsLastRow) {
    // The sheet puts the frame's picture at 89 across and 50 up, and its last row of values stands from 47 up, from
    // 105 to about 560 across; the frame must pass below that row.
    const Png sheet("ui/nhan_vat/bg-chung.png");
    const Png frame("ui/nhan_vat/bg-frame.png");
    ASSERT_TRUE(sheet.Loaded() && frame.Loaded());
    for (int up = 0; up < 30; ++up) {
        for (int x = 105 - 89; x < 560 - 89; ++x)
            ASSERT_LT(frame.Alpha(x, frame.Height() - 1 - up), 32) << x << ", " << up;
    }
    const auto lightAt = [&](int x, int up) { return sheet.Light(x, sheet.Height() - 1 - up); };
    double brightest = 0;
    for (int up = 20; up < 44; ++up) brightest = std::max(brightest, lightAt(300, up));
    EXPECT_GE(brightest, lightAt(300, 60) + 40) << "a line below the last row";
}

TEST_F(Pictures, TheTradesMoneyFieldLiesUnderTheBoxThatTakesTheTaps) {
    // The box where the own amount is typed is centred on (88, 192) and 218 by 30: on the page, from its left edge to
    // 197 across and from 177 to 207 up. The amount's text reaches to about 218 up.
    const Png ground("ui/giao_dich/bg.png");
    ASSERT_TRUE(ground.Loaded());
    for (const int x : {15, 60, 120, 190}) {
        for (const int up : {182, 192, 205, 214}) {
            EXPECT_TRUE(ground.Dark(x, ground.Height() - up)) << x << ", " << up;
        }
    }
    EXPECT_FALSE(ground.Dark(230, ground.Height() - 192)) << "the field ends with the box";
}

TEST_F(Pictures, TheWagersOutcomeLeavesTheHandBoxesFree) {
    // The outcome is centred at 300 across; the player's hand box lies from 135 to 235, the partner's from 396.
    for (const std::string_view file :
         {"ui/giao_dich/oan_tu_ti/thang.png", "ui/giao_dich/oan_tu_ti/hoa.png", "ui/giao_dich/oan_tu_ti/thua.png"}) {
        const Png outcome(file);
        ASSERT_TRUE(outcome.Loaded()) << file;
        EXPECT_LE(300 + outcome.Width() / 2.0, 396) << file;
        EXPECT_GE(300 - outcome.Width() / 2.0, 235) << file;
    }
}

TEST_F(Pictures, TheBackdropsSkyHasNoCrispShapeThatAStretchWouldBetray) {
    // The login screens scale their backdrop to fill the window, across and down apart: at 1600 by 720 a disc would
    // become an oval. Soft light and level bands of cloud stay what they are.
    for (const std::string_view file :
         {"ui/select_server/bg.png", "ui/create_character/bg.png", "ui/download/bg.png"}) {
        SCOPED_TRACE(file);
        const Png backdrop(file);
        ASSERT_TRUE(backdrop.Loaded());
        double steepest = 0;
        for (int y = 2; y < 200; y += 2) {
            for (int x = 2; x < backdrop.Width(); x += 2) {
                const double here = backdrop.Light(x, y);
                steepest = std::max(
                    {steepest, std::abs(here - backdrop.Light(x - 2, y)), std::abs(here - backdrop.Light(x, y - 2))});
            }
        }
        EXPECT_LE(steepest, 40);
    }
}

// The contrast of two colours, from 1 (none) to 21 (black on white), by their relative luminance.
double Contrast(std::array<int, 3> one, std::array<int, 3> other) {
    const auto luminance = [](std::array<int, 3> rgb) {
        double sum = 0;
        const double weights[] = {0.2126, 0.7152, 0.0722};
        for (int i = 0; i < 3; ++i) {
            const double c = rgb[i] / 255.0;
            sum += weights[i] * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    const double a = luminance(one) + 0.05, b = luminance(other) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

// The mean colour of a part of a picture, counted from the top left.
std::array<int, 3> MeanRgb(const Png& png, int left, int top, int width, int height) {
    std::array<double, 3> sum{};
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            const auto rgb = png.Rgb(x, y);
            for (int i = 0; i < 3; ++i) sum[i] += rgb[i];
        }
    }
    const double count = static_cast<double>(width) * height;
    return {static_cast<int>(sum[0] / count), static_cast<int>(sum[1] / count), static_cast<int>(sum[2] / count)};
}

TEST_F(Pictures, TheLinesOfTheirWindowsReadOnTheirGrounds) {
    // Colours that the windows give their texts, and the picture each stands on. The skill window's description
    // stands in the well from 382 to 708 across and from 80 to 560 up: a name in amber, the text in brown, the kind
    // of skill in yellow, the level in green, the next level in orange. The create screen's name field shows its
    // hint in brown and the typed name in white.
    constexpr std::array<int, 3> kInk = {107, 99, 70}, kAmber = {163, 102, 5}, kYellow = {255, 255, 0},
                                 kGreen = {0, 255, 0}, kOrange = {224, 69, 0}, kWhite = {255, 255, 255};
    const Png skills("ui/skill/main_bg.png");
    const Png nameField("ui/create_character/box_text.png");
    ASSERT_TRUE(skills.Loaded() && nameField.Loaded());
    const auto description = MeanRgb(skills, 420, skills.Height() - 500, 250, 350);
    const auto field = MeanRgb(nameField, 15, 12, nameField.Width() - 30, nameField.Height() - 24);
    const struct {
        const char* what;
        std::array<int, 3> ground, text;
        double least;
    } kLines[] = {
        {"skill kind", description, kYellow, 4.5}, {"skill level", description, kGreen, 4.5},
        {"next level", description, kOrange, 3},   {"skill name", description, kAmber, 3},
        {"skill text", description, kInk, 3},      {"name hint", field, kInk, 3},
        {"typed name", field, kWhite, 4.5},
    };
    for (const auto& line : kLines) EXPECT_GE(Contrast(line.ground, line.text), line.least) << line.what;
}

TEST_F(Pictures, EveryPictureThatAnItemsCardAsksForIsThere) {
    // The card shows the item's picture, in the figure's variant where it has two, and looks for the other figure's
    // small picture of every item for its inset.
    const std::string_view kTables[] = {
        "MeleeWeapon", "RangeWeapon", "Armor",      "Amulet",      "Ring",   "Boot",  "Belt", "Helm",   "Cuff",
        "Pendant",     "Horse",       "Instrument", "JadePendant", "Signet", "Hoods", "Coat", "potion", "General",
    };
    int items = 0;
    std::set<std::string> missing;
    for (const std::string_view name : kTables) {
        const std::string path = "\\settings\\item\\" + std::string(name) + ".txt";
        KTabFile table;
        ASSERT_TRUE(table.Load(path)) << path;
        for (int row = 2; row <= table.GetHeight(); ++row, ++items) {
            const std::string image(table.GetValue(row, "Image"));
            ASSERT_FALSE(image.empty()) << path << " row " << row;
            const auto stem = image.substr(0, image.size() - std::string_view(".spr").size());
            std::vector<std::string> asked = {stem + "_small_male.spr", stem + "_small_female.spr"};
            if (table.GetInteger(row, "SexSpecific") != 0) {
                asked.insert(asked.end(), {stem + "_big_male.spr", stem + "_big_female.spr"});
            } else {
                asked.push_back(image);
            }
            for (const std::string& picture : asked) {
                if (!m_ImageStore.GetImage(picture, 0)) missing.insert(picture);
            }
        }
    }
    EXPECT_GT(items, 200);
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(Pictures, TheWorldMapMarksTheSamplesMapsAlone) {
    // The window puts the town's spot at (948, 524) and the wild's at (1075, 375), from the picture's lower-left
    // corner. Elsewhere the picture has no marker's dark rim: a spot without a map would promise a journey.
    const Png world("ui/map/worldmap.png");
    ASSERT_TRUE(world.Loaded());
    const std::pair<int, int> kSpots[] = {{948, 524}, {1075, 375}};
    int stray = 0;
    for (int y = 20; y < world.Height() - 20; ++y) {
        for (int x = 20; x < world.Width() - 20; ++x) {
            const bool nearSpot = std::ranges::any_of(kSpots, [&](const auto& spot) {
                return std::abs(x - spot.first) <= 14 && std::abs(world.Height() - y - spot.second) <= 14;
            });
            if (!nearSpot && world.Light(x, y) < 60) ++stray;
        }
    }
    EXPECT_EQ(stray, 0);
    for (const auto& [x, up] : kSpots) EXPECT_LT(world.Light(x + 9, world.Height() - up), 60) << x << ", " << up;
}

TEST_F(Pictures, TheWagersOutcomeLeavesItsCaptionFree) {
    // The outcome is centred 112 up and 56 high, so its top stands at 140; the caption above it stands from 130 up.
    for (const std::string_view file :
         {"ui/giao_dich/oan_tu_ti/thang.png", "ui/giao_dich/oan_tu_ti/hoa.png", "ui/giao_dich/oan_tu_ti/thua.png"}) {
        const Png outcome(file);
        ASSERT_TRUE(outcome.Loaded()) << file;
        ASSERT_EQ(outcome.Height(), 56);
        int covered = 0;
        for (int y = 0; y < 140 - 130 + 2; ++y) {
            for (int x = 0; x < outcome.Width(); ++x) covered += outcome.Alpha(x, y) > 16;
        }
        EXPECT_EQ(covered, 0) << file;
    }
}

// A frame's opaque pixels, top row first.
std::vector<bool> OpaquePixels(const KImageFrame& image) {
    std::vector<bool> opaque(static_cast<size_t>(image.frame.width) * image.frame.height);
    ByteReader runs(image.runs);
    size_t pixel = 0;
    while (const auto count = runs.Read<uint8_t>()) {
        const uint8_t alpha = runs.Read<uint8_t>().value_or(0);
        if (alpha > 0) runs.ReadUpTo(*count);
        for (int i = 0; i < *count && pixel < opaque.size(); ++i) opaque[pixel++] = alpha > 128;
    }
    return opaque;
}

// Where a frame is drawn on in its image: left, top, right and bottom, the last two beyond.
std::array<int, 4> DrawnBounds(const KImageFrame& image) {
    const std::vector<bool> opaque = OpaquePixels(image);
    std::array<int, 4> bounds = {image.head.width, image.head.height, 0, 0};
    for (int y = 0; y < image.frame.height; ++y) {
        for (int x = 0; x < image.frame.width; ++x) {
            if (!opaque[static_cast<size_t>(y) * image.frame.width + x]) continue;
            bounds = {std::min(bounds[0], image.frame.offsetX + x), std::min(bounds[1], image.frame.offsetY + y),
                      std::max(bounds[2], image.frame.offsetX + x + 1),
                      std::max(bounds[3], image.frame.offsetY + y + 1)};
        }
    }
    return bounds;
}

// Which of a frame's pixels pass `test`, given their colour; see-through ones never do. Top row first.
template <typename Test>
std::vector<bool> PixelsWhere(const KImageFrame& image, Test test) {
    std::vector<bool> passing(static_cast<size_t>(image.frame.width) * image.frame.height);
    ByteReader runs(image.runs);
    size_t pixel = 0;
    while (const auto count = runs.Read<uint8_t>()) {
        const uint8_t alpha = runs.Read<uint8_t>().value_or(0);
        for (int i = 0; i < *count && pixel < passing.size(); ++i, ++pixel) {
            if (alpha == 0) continue;
            const uint8_t index = runs.Read<uint8_t>().value_or(0);
            const SprColor color = index < image.palette.size() ? image.palette[index] : SprColor{};
            passing[pixel] = alpha > 128 && test(color);
        }
    }
    return passing;
}

// A shape's pixels, laid on a grid of `cells` by `cells` over its bounds: a cell is in when most of it is. Also the
// bounds' width over their height.
struct Silhouette {
    std::vector<bool> cells;
    double aspect = 0;
};

Silhouette SilhouetteOf(const std::vector<bool>& pixels, int width, int cells) {
    const int height = static_cast<int>(pixels.size()) / width;
    int x0 = width, y0 = height, x1 = 0, y1 = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!pixels[static_cast<size_t>(y) * width + x]) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
        }
    }
    Silhouette silhouette;
    if (x1 <= x0 || y1 <= y0) return silhouette;
    silhouette.aspect = static_cast<double>(x1 - x0) / (y1 - y0);
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            int in = 0, all = 0;
            for (int y = y0 + (y1 - y0) * row / cells; y < y0 + (y1 - y0) * (row + 1) / cells; ++y) {
                for (int x = x0 + (x1 - x0) * column / cells; x < x0 + (x1 - x0) * (column + 1) / cells; ++x, ++all)
                    in += pixels[static_cast<size_t>(y) * width + x];
            }
            silhouette.cells.push_back(all > 0 && 2 * in > all);
        }
    }
    return silhouette;
}

// How much two silhouettes on the same grid cover of each other, from 0 to 1.
double Overlap(const Silhouette& one, const Silhouette& other) {
    int both = 0, either = 0;
    for (size_t i = 0; i < one.cells.size() && i < other.cells.size(); ++i) {
        both += one.cells[i] && other.cells[i];
        either += one.cells[i] || other.cells[i];
    }
    return either > 0 ? static_cast<double>(both) / either : 0;
}

// The white glyph of an item's icon, inside its tile's dark outline.
bool IconGlyph(SprColor color) {
    return std::min({color.red, color.green, color.blue}) > 200 &&
           std::max({color.red, color.green, color.blue}) - std::min({color.red, color.green, color.blue}) < 30;
}

TEST_F(Pictures, WornAndLyingThingsLookAsTheirIconsShowThem) {
    // The traveller's hat is a wide straw cone on the figure that wears it; the other hats are helmets.
    constexpr int kGrid = 10;
    const auto iconSilhouette = [&](std::string_view path) {
        const auto image = m_ImageStore.GetImage(path, 0);
        EXPECT_TRUE(image) << path;
        return image ? SilhouetteOf(PixelsWhere(*image, IconGlyph), image->frame.width, kGrid) : Silhouette{};
    };
    EXPECT_GE(iconSilhouette("\\spr\\item\\gear07_0.spr").aspect, 1.4) << "the traveller's hat";
    EXPECT_LE(iconSilhouette("\\spr\\item\\gear07_1.spr").aspect, 1.2) << "a class's helmet";

    // A wolf's pelt lies on the ground as its icon shows it in the bag, whatever its colour; the ground's picture is
    // outlined in black and shadowed.
    const Silhouette inBag = iconSilhouette("\\spr\\item\\goods3_02.spr");
    const auto lying = m_ImageStore.GetImage("\\spr\\obj\\pelt.spr", 0);
    ASSERT_TRUE(lying) << "the pelt's picture on the ground";
    const Silhouette onGround =
        SilhouetteOf(PixelsWhere(*lying, [](SprColor color) { return color.red + color.green + color.blue > 3 * 60; }),
                     lying->frame.width, kGrid);
    EXPECT_GE(Overlap(inBag, onGround), 0.75);
}

TEST_F(Pictures, TheEquipmentFigureStandsInTheColumnOfBoxes) {
    // The page centres the figure at (width / 2 + 25, height / 2 - 35) of its panel, counted up. Its head reaches
    // into the head box (130 to 200 down from the panel's top), its feet into the shoe box (460 to 530), and nothing
    // it holds crosses the columns of rings and of the weapon (up to 212, from 419).
    const Png panel("ui/equip/bg-chung.png");
    // The view of another player's equipment puts the figure's middle at half its size plus 110 from the top left of
    // its ground and enlarges it 1.2 times there; it stays inside the frame that lies 70 in and 88 down, clear of the
    // frame's border and so of the title above.
    const Png viewFrame("ui/character_info/bg_2.png");
    ASSERT_TRUE(panel.Loaded() && viewFrame.Loaded());
    constexpr double kViewScale = 1.2;
    constexpr int kBorder = 6;
    const std::string path = "\\Spr\\Ui4\\道具栏\\人物图画.spr"_gbk;
    const auto param = m_ImageStore.GetImageParam(path);
    ASSERT_TRUE(param);
    const int left = panel.Width() / 2 + 25 - param->width / 2;
    const int top = panel.Height() - (panel.Height() / 2 - 35) - param->height / 2;
    const auto inView = [&](int along, int side) { return 110 + side / 2.0 + kViewScale * (along - side / 2.0); };
    for (int frame = 0; frame < param->frames; ++frame) {
        SCOPED_TRACE(Format("frame %d", frame));
        const auto image = m_ImageStore.GetImage(path, frame);
        ASSERT_TRUE(image);
        const auto [x0, y0, x1, y1] = DrawnBounds(*image);
        // Whole: no edge of the canvas cuts it.
        EXPECT_GT(x0, 0);
        EXPECT_GT(y0, 0);
        EXPECT_LT(x1, param->width);
        EXPECT_LT(y1, param->height);

        EXPECT_THAT(top + y0, testing::AllOf(testing::Ge(130), testing::Le(180)));
        EXPECT_THAT(top + y1, testing::AllOf(testing::Ge(480), testing::Le(530)));
        EXPECT_GE(left + x0, 212);
        EXPECT_LE(left + x1, 419);

        EXPECT_GE(inView(x0, param->width), 70 + kBorder);
        EXPECT_GE(inView(y0, param->height), 88 + kBorder);
        EXPECT_LE(inView(x1, param->width), 70 + viewFrame.Width() - kBorder);
        EXPECT_LE(inView(y1, param->height), 88 + viewFrame.Height() - kBorder);
    }
}

// Whether a frame's top row is opaque over `limit` pixels in a row, as that of a figure cut straight by the top of
// the canvas it was drawn on is. A whole figure's outline is round there.
bool CutFlat(const KImageFrame& image, int limit) {
    const std::vector<bool> opaque = OpaquePixels(image);
    for (int x = 0, run = 0; x < image.frame.width; ++x) {
        run = opaque[x] ? run + 1 : 0;
        if (run >= limit) return true;
    }
    return false;
}

TEST_F(Pictures, TheCharacterScenesFiguresAreWhole) {
    // Hair and a raised sword are wider than this where a canvas cuts them. Elsewhere only the image's edges could.
    constexpr int kFlatCut = 12;
    for (const char* element : {"金", "木", "水"}) {
        for (const char* sex : {"男", "女"}) {
            for (int pose = 0; pose < 3; ++pose) {
                const std::string path =
                    EncodeGbkPath(Format("\\spr\\ui4\\登陆界面\\选存档人物\\角色_%s_%s_%d.spr", element, sex, pose));
                const auto param = m_ImageStore.GetImageParam(path);
                ASSERT_TRUE(param) << path;
                for (int frame = 0; frame < param->frames; ++frame) {
                    SCOPED_TRACE(Format("%s%s%d, frame %d", element, sex, pose, frame));
                    const auto image = m_ImageStore.GetImage(path, frame);
                    ASSERT_TRUE(image);
                    const SPRFRAME& drawn = image->frame;
                    EXPECT_GT(drawn.offsetX, 0);
                    EXPECT_GT(drawn.offsetY, 0);
                    EXPECT_LT(drawn.offsetX + drawn.width, param->width);
                    EXPECT_LT(drawn.offsetY + drawn.height, param->height);
                    EXPECT_FALSE(CutFlat(*image, kFlatCut));
                }
            }
        }
    }
}

}  // namespace
}  // namespace sample
