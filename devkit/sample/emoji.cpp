// The emoji catalogue with its sprites, and the eight emotes of the quick-chat panel.

#include <algorithm>
#include <string>
#include <vector>

#include "base/format.h"
#include "sample/kit/sprite.h"
#include "sample/world.h"

namespace sample {
namespace {

using namespace palette;

constexpr int kEmojiSize = 28;
constexpr int kEmoteSize = 64;
constexpr int kFrameCount = 2;

// Faces are drawn on a square of this side.
constexpr double kFaceSide = 32;

// Coordinates lie on the face square with y growing downwards, and the pairs mirror each other
// about x = 16, the middle of the face: 11.5 and 20.5 here.
constexpr std::string_view kOpenEyes = "M 11.5 11.5 L 11.5 14 M 20.5 11.5 L 20.5 14";
constexpr std::string_view kHappyEyes = "M 9 14 Q 11.5 10 14 14 M 18 14 Q 20.5 10 23 14";
constexpr std::string_view kShutEyes = "M 9 13 Q 11.5 15.5 14 13 M 18 13 Q 20.5 15.5 23 13";
constexpr std::string_view kWinkingEyes = "M 11.5 11.5 L 11.5 14 M 18.5 13 L 23 13";
constexpr std::string_view kAngryEyes = "M 9 10 L 14 13 L 11 14 M 23 10 L 18 13 L 21 14";
constexpr std::string_view kCrossedEyes =
    "M 9.5 11 L 13.5 15 M 13.5 11 L 9.5 15 M 18.5 11 L 22.5 15 M 22.5 11 L 18.5 15";
constexpr std::string_view kSunglasses = "M 6 12 L 26 12 R 8.5 12 5 2.5 1 R 18.5 12 5 2.5 1";

// The middle point of a Q bends the curve: at 26 it lies below the ends at 20 and gives a smile,
// while the frown has it above its ends.
constexpr std::string_view kSmile = "M 10.5 20 Q 16 26 21.5 20";
constexpr std::string_view kLaugh = "M 10 19 Q 16 30 22 19 Z";
constexpr std::string_view kFrown = "M 11 23.5 Q 16 18 21 23.5";
constexpr std::string_view kRoundMouth = "O 16 22 2.6";
constexpr std::string_view kStraightMouth = "M 12 22 L 20 22";
constexpr std::string_view kSmirk = "M 12 22.5 Q 18 23.5 22 19";
constexpr std::string_view kWavyMouth = "M 10 22 Q 13 18.5 16 22 Q 19 25.5 22 22";
constexpr std::string_view kTongue = "M 10.5 20 L 21.5 20 M 14 20 Q 17 30 20 20";

// A face if it has eyes, with the glyph at its temple; otherwise the glyph alone.
struct Drawing {
    // The order of the fields matters, as many drawings list their values without names. Eyes and
    // mouth have the same type, so swapping them would still compile.
    Glyph glyph = Glyph::None;
    Color glyphColor = kCyan;
    // Empty eyes mean that there is no face, and then mouth and skin go unused.
    std::string_view eyes{}, mouth{};
    Color skin = kYellow;
};

constexpr Drawing kProud{.eyes = kHappyEyes, .mouth = kLaugh};
constexpr Drawing kShy{.eyes = kShutEyes, .mouth = kSmile, .skin = kPink};
constexpr Drawing kCrying{Glyph::Drop, kBlue, kShutEyes, kFrown};
constexpr Drawing kSweating{Glyph::Drop, kCyan, kOpenEyes, kWavyMouth};
constexpr Drawing kInLove{Glyph::Heart, kRed, kHappyEyes, kSmile};
constexpr Drawing kDizzy{Glyph::Swirl, kPurple, kCrossedEyes, kWavyMouth};
constexpr Drawing kFurious{Glyph::Flame, kYellow, kAngryEyes, kFrown, kRed};
constexpr Drawing kWaving{Glyph::Palm, kSkin, kOpenEyes, kSmile};

// The position gives the file its number: kProud becomes 01.spr and kWaving 08.spr.
constexpr Drawing kEmotes[] = {kProud, kShy, kCrying, kSweating, kInLove, kDizzy, kFurious, kWaving};

struct EmojiRow {
    std::string_view shortCode, tip;
    Drawing drawing;
};

// The order here settles only ties between codes of equal length, because the rows are sorted
// before they are numbered. Thus ":)" comes first here but gets number 26, after the 25 longer
// codes.
constexpr EmojiRow kEmoji[] = {
    {":)", "Mỉm cười", {.eyes = kOpenEyes, .mouth = kSmile}},
    {":D", "Cười lớn", kProud},
    {":o", "Ngạc nhiên", {.eyes = kOpenEyes, .mouth = kRoundMouth}},
    {":(", "Buồn", {.eyes = kOpenEyes, .mouth = kFrown}},
    {":L", "Khóc", kCrying},
    {":B", "Đắc ý", {.eyes = kShutEyes, .mouth = kSmirk}},
    {":@", "Nổi giận", kFurious},
    {"@@", "Chóng mặt", kDizzy},
    {":H", "Toát mồ hôi", kSweating},
    {"^^", "Vui vẻ", {.eyes = kHappyEyes, .mouth = kSmile}},
    {":P", "Lè lưỡi", {.eyes = kWinkingEyes, .mouth = kTongue}},
    {":S", "Cạn lời", {.eyes = kOpenEyes, .mouth = kStraightMouth}},
    {":K", "Ngầu", {.eyes = kSunglasses, .mouth = kSmirk}},
    {":W", "Vẫy tay", kWaving},
    {":U", "Phát tài", {Glyph::Coin, kOrange, kHappyEyes, kLaugh}},
    {"!:D", "Khoái chí", {Glyph::Sparkle, kWhite, kHappyEyes, kLaugh, kOrange}},
    {"!:L", "Hờn dỗi", {Glyph::Drop, kCyan, kAngryEyes, kWavyMouth, kOrange}},
    {"!:(", "Rầu rĩ", {.eyes = kShutEyes, .mouth = kFrown, .skin = kCyan}},
    {"(zyx)", "Nháy mắt", {.eyes = kWinkingEyes, .mouth = kSmile}},
    {"(nwx)", "Mắc cỡ", kShy},
    {"(lhh)", "Say mê", kInLove},
    {"(shui)", "Ngủ", {Glyph::Moon, kBlue, kShutEyes, kRoundMouth}},
    {"(otu)", "Khó chịu", {.eyes = kCrossedEyes, .mouth = kTongue, .skin = kGreen}},
    {"(!pk)", "Tỉ thí", {Glyph::Swords, kSteel}},
    {"(!hh)", "Cố lên", {Glyph::Fist, kOrange}},
    {"(!hs)", "Đi cùng", {Glyph::Boot, kEarth}},
    {"(gift)", "Quà", {Glyph::Gift, kRed}},
    {"(hx)", "Trái tim", {Glyph::Heart, kRed}},
    {"(sl)", "Chiến thắng", {Glyph::Scissors, kSkin}},
    {"(yl)", "Trăng", {Glyph::Moon, kYellow}},
    {"(xy)", "Mưa", {Glyph::Drop, kBlue}},
    {"(sd)", "Sét", {Glyph::Bolt, kYellow}},
    {"(wh)", "Thắc mắc", {Glyph::Question, kCyan}},
    {"(gt)", "Chú ý", {Glyph::Warning, kOrange}},
    {"(kl)", "Đầu lâu", {Glyph::Skull, kIvory}},
    {"(xh)", "Hoa cỏ", {Glyph::Herb, kGreen}},
    {"(dz)", "Kiếm", {Glyph::Sword, kSteel}},
    {"(qd)", "Búa", {Glyph::Hammer, kStone}},
    {"(sr)", "Ngọc", {Glyph::Gem, kJade}},
    {"($)", "Tiền", {Glyph::Ingot, kGold}},
};

// It hops on its second frame.
void Draw(Canvas& canvas, const Drawing& drawing, int frame) {
    // One drawing serves both sizes: a unit of the face square is 0.875 pixels in an emoji and 2
    // in an emote.
    const double scale = canvas.Width() / kFaceSide;
    // The hop is one unit of the face square upwards, so it grows with the picture.
    const Canvas::Transform transform(canvas, {0, frame == 0 ? 0 : -scale}, 0, scale);
    if (drawing.eyes.empty()) return DrawGlyph(canvas, drawing.glyph, {3, 3, 26, 26}, drawing.glyphColor, kNight);

    // The circle reaches from 3 to 30 in height. With half the outline and the hop its top edge is
    // still at 1.3, inside the square.
    canvas.Circle({16, 16.5}, 13.5)
        .FillAndStroke(Paint::Vertical({0, 0, kFaceSide, kFaceSide}, drawing.skin.Lighter(0.35), drawing.skin),
                       drawing.skin.Darker(0.55), 1.4);
    // Drawn over the skin, as one path, so that eyes and mouth share a single stroke.
    canvas.Path(drawing.eyes).Path(drawing.mouth).Stroke(kNight, 1.9);
    // Last, because its box, from 20 to 31.5 across and 1.5 to 13 down, overlaps the face and has
    // to cover it.
    DrawGlyph(canvas, drawing.glyph, {20, 1.5, 11.5, 11.5}, drawing.glyphColor, kNight);
}

void AddSprite(World& world, std::string_view path, int size, const Drawing& drawing) {
    world.AddSprite(path, MakeSprite(size, size, kFrameCount, {.crop = false},
                                     [&](Canvas& canvas, int frame) { Draw(canvas, drawing, frame); }));
}

}  // namespace

void AddEmoji(World& world) {
    // The client takes the first short code that matches, so one that holds another must come before it.
    std::vector<EmojiRow> rows(std::begin(kEmoji), std::end(kEmoji));
    // Longest first puts "!:D" ahead of ":D", which it contains. Being stable, the sort keeps the
    // table's order among equals, so the numbers are the same on each run.
    std::ranges::stable_sort(rows, std::greater{}, [](const EmojiRow& row) { return row.shortCode.size(); });

    std::string catalogue = t_sprintf("[List]\nFace=%d\n", rows.size());
    int number = 0;
    // The same number goes into the section name and the sprite path, so the two stay in step when
    // a new row shifts the numbers after it.
    for (const auto& [shortCode, tip, drawing] : rows) {
        const std::string path = Format("\\spr\\emoji\\%02d.spr", ++number);
        catalogue += t_sprintf("\n[Face%d]\nText=%s\nTip=%s\nSpr=%s\n", number, shortCode, tip, path);
        AddSprite(world, path, kEmojiSize, drawing);
    }
    world.AddText("\\Ui\\表情大全.ini", catalogue);

    // Emotes have a folder of their own and count from 1 again, in table order and without
    // sorting.
    number = 0;
    for (const Drawing& emote : kEmotes) {
        AddSprite(world, Format("\\spr\\ui4\\emote\\%02d.spr", ++number), kEmoteSize, emote);
    }
}

}  // namespace sample
