// The pictures of the ranking window, the guild window, its text pad and the guild form.

#include <string_view>

#include "sample/kit/sprite.h"
#include "sample/world.h"

namespace sample {
namespace {

using namespace palette;

// The rows' well and the headings' strip; y runs down from the top.
void DrawRankWells(Canvas& canvas) {
    const double height = canvas.Height();
    DrawStyle(canvas, {60, height - 500, 920, 4}, Style::Divider);
    DrawStyle(canvas, {50, height - 465, 940, 430}, Style::Inset);
}

// Modal forms lie over other windows, so they are opaque.
void DrawBorder(Canvas& canvas) {
    DrawStyle(canvas, {0, 0, static_cast<double>(canvas.Width()), static_cast<double>(canvas.Height())}, Style::Frame);
}

constexpr Picture kPictures[] = {
    {"ui/rank/bg.png", 1180, 670, Style::Window, {.band = 72, .draw = DrawRankWells}},
    {"ui/rank/page_normal.png", 150, 70, Style::Tab},
    {"ui/rank/page_click.png", 150, 70, Style::Tab, {.state = State::Selected}},
    {"ui/rank/tab_normal.png", 150, 50, Style::DarkButton},
    {"ui/rank/tab_click.png", 150, 50, Style::Button},
    {"ui/tongsheet.png", 180, 130, Style::Flat, {.color = kLacquer, .draw = DrawBorder}},
    {"ui/btn_sel_1.png", 70, 30, Style::DarkButton, {.pressed = "ui/btn_sel_2.png"}},
};

// A sprite of a few frames, each in one style: the normal look first.
struct SpriteRow {
    std::string_view path;
    int width, height;
    Style styles[3];
    int frameCount;
    Look look = {};
};

void DrawGuildWells(Canvas& canvas) {
    // Notice, member list and details, as the window lays them out; y runs down from the top.
    const double height = canvas.Height();
    DrawStyle(canvas, {0, 0, static_cast<double>(canvas.Width()), height}, Style::Frame);
    DrawStyle(canvas, {20, height - 360, 175, 200}, Style::DarkInset);
    DrawStyle(canvas, {188, 96, 214, 278}, Style::DarkInset);
    DrawStyle(canvas, {20, height - 150, 170, 62}, Style::DarkInset);
}

constexpr SpriteRow kSprites[] = {
    {"\\spr\\Ui3\\特殊对话条\\输入文字条2.spr", 170, 80, {Style::Flat}, 1, {.color = kLacquer, .draw = DrawBorder}},
    {"\\Spr\\Ui3\\特殊对话条\\输入文字条－确定.spr",
     46,
     20,
     {Style::Button, Style::Button},
     2,
     {.glyph = Glyph::Check}},
    {"\\Spr\\Ui3\\特殊对话条\\输入文字条－取消.spr",
     46,
     20,
     {Style::DarkButton, Style::DarkButton},
     2,
     {.glyph = Glyph::Close}},
    {"\\Spr\\Ui3\\帮派\\帮派.spr", 420, 460, {Style::Flat}, 1, {.color = kLacquer, .draw = DrawGuildWells}},
    {"\\Spr\\Ui3\\帮派\\帮派－长老.spr", 124, 28, {Style::Tab, Style::Tab}, 2, {.caption = "Trưởng lão"}},
    {"\\Spr\\Ui3\\帮派\\帮派－队长.spr", 124, 28, {Style::Tab, Style::Tab}, 2, {.caption = "Đội trưởng"}},
    {"\\Spr\\Ui3\\帮派\\帮派－帮众.spr", 124, 28, {Style::Tab, Style::Tab}, 2, {.caption = "Thành viên"}},
    {"\\Spr\\Ui3\\帮会界面\\Close.spr",
     84,
     24,
     {Style::DarkButton, Style::DarkButton, Style::DarkButton},
     3,
     {.caption = "Đóng"}},
    {"\\Spr\\Ui3\\帮会界面\\Recruit.spr",
     84,
     24,
     {Style::DarkButton, Style::DarkButton, Style::Button},
     3,
     {.caption = "Chiêu mộ"}},
    {"\\Spr\\Ui3\\帮派\\帮派创建-取消.spr",
     56,
     22,
     {Style::DarkButton, Style::DarkButton, Style::DarkButton},
     3,
     {.glyph = Glyph::Close}},
    {"\\Spr\\Ui3\\帮派\\帮派创建-确定.spr",
     56,
     22,
     {Style::Button, Style::Button, Style::Button},
     3,
     {.glyph = Glyph::Check}},
};

}  // namespace

void AddGuildPictures(World& world) {
    world.AddPictures(kPictures);
    for (const SpriteRow& row : kSprites) {
        world.AddLater([row](World& later) {
            const auto draw = [&row](Canvas& canvas, int frame) {
                Look look = row.look;
                // The second frame is pressed, and a tab's second frame is the chosen one.
                if (frame == 1) look.state = row.styles[1] == Style::Tab ? State::Selected : State::Pressed;
                if (frame == 2) look.state = State::Pressed;
                DrawStyle(canvas, {0, 0, static_cast<double>(row.width), static_cast<double>(row.height)},
                          row.styles[frame], look);
            };
            later.AddSprite(row.path, MakeSprite(row.width, row.height, row.frameCount, {.crop = false}, draw));
        });
    }
}

}  // namespace sample
