// The pictures of NPC talk, the task offer, the quest book, the confirmation box, the top message and the puzzle.

#include "sample/world.h"

namespace sample {
namespace {

// The message is white and the choices are blue.
void DrawChoiceBand(Canvas& canvas) {
    canvas.Rectangle(FromBottom(canvas, 9, 9, canvas.Width() - 18, 37), 5).Fill(palette::kPaper);
}

void DrawTalkDivider(Canvas& canvas) { DrawStyle(canvas, FromBottom(canvas, 263, 130, 922, 4), Style::Divider); }

// A scroll between two rods.
void DrawTaskScroll(Canvas& canvas) {
    DrawStyle(canvas, FromBottom(canvas, 44, 24, 532, 604), Style::Paper);
    DrawStyle(canvas, FromBottom(canvas, 114, 206, 392, 4), Style::Divider);
    for (const double y : {12, 614}) {
        const Box rod = FromBottom(canvas, 20, y, 580, 24);
        canvas.Rectangle(rod, 12).FillAndStroke(
            Paint::Vertical(rod, palette::kWood.Lighter(0.25), palette::kWood.Darker(0.3)), palette::kNight, 2);
    }
}

void DrawQuestBookPage(Canvas& canvas) {
    DrawStyle(canvas, FromBottom(canvas, 10, 10, 317, 544), Style::Inset);
    const auto section = [&canvas](double y, double height, Glyph glyph) {
        const Box well = FromBottom(canvas, 341, y, 588, height);
        canvas.Rectangle(well, 6).FillAndStroke(palette::kWhite, palette::kSand, 2);
        DrawGlyph(canvas, glyph, Box::Around({383, well.y - 27}, 32), palette::kBronze);
    };
    section(230, 272, Glyph::Scroll);
    section(10, 171, Glyph::Flag);
}

void DrawPuzzleFrame(Canvas& canvas) { canvas.Rectangle(canvas.Bounds().Inset(2)).Stroke(Color(0xFF2A1E), 4); }

constexpr Picture kPictures[] = {
    // Tall enough for the four lines of the death message above the choices.
    {"ui/confirm_box/bg-box.png", 440, 180, Style::Panel, {.draw = DrawChoiceBand}},
    {"ui/textbg_1.png", 110, 36, Style::DarkButton, {.color = palette::kNight, .pressed = "ui/textbg_2.png"}},
    // Drawn over the system strip, which it hides while it lasts.
    {"ui/game_play/top_message_frame.png", 640, 44, Style::Panel},

    {"ui/talk-box.png", 1280, 300, Style::Panel, {.draw = DrawTalkDivider}},
    {"ui/common/bt-cam-192-x-48-normal.png",
     192,
     48,
     Style::Button,
     {.color = palette::kPaper, .pressed = "ui/common/bt-cam-192-x-48-click.png"}},
    {"ui/common/chuyen-trang-len-normal.png",
     52,
     52,
     Style::RoundButton,
     {.glyph = Glyph::Up, .pressed = "ui/common/chuyen-trang-len-click.png"}},
    {"ui/common/talk-close-normal.png",
     52,
     52,
     Style::RoundButton,
     {.glyph = Glyph::Close, .pressed = "ui/common/talk-close-click.png"}},
    {"ui/so-nhiem-vu-bg.png", 620, 640, Style::Clear, {.draw = DrawTaskScroll}},

    {"ui/task/task-bg.png", 940, 559, Style::Clear, {.draw = DrawQuestBookPage}},
    {"ui/task/task-btn.png", 272, 46, Style::Inset, {.state = State::Selected}},
    {"ui/task/task-icon-normal.png", 36, 36, Style::RoundIcon, {.glyph = Glyph::Scroll, .color = palette::kBronze}},
    {"ui/task/task-icon-clicked.png", 36, 36, Style::RoundIcon, {.glyph = Glyph::Scroll, .color = palette::kJade}},

    {"ui/captcha/square2.png", 80, 80, Style::Clear, {.draw = DrawPuzzleFrame}},
    {"ui/captcha/square3.png", 80, 80, Style::Flat},
};

}  // namespace

void AddDialoguePictures(World& world) { world.AddPictures(kPictures); }

}  // namespace sample
