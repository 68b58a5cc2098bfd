// The pictures of the automatic-play settings window and of the skill picker.

#include "sample/world.h"

namespace sample {
namespace {

using namespace palette;

// The four pages share one well below the title band; the tabs stand on the right.
void DrawSettingsWells(Canvas& canvas) { DrawStyle(canvas, {10, 66, 1040, canvas.Height() - 80.0}, Style::Inset); }

constexpr Picture kPictures[] = {
    {"ui/setup_auto/bg.png", 1220, 650, Style::Window, {.band = 60, .draw = DrawSettingsWells}},
    {"ui/setup_auto/skill-bg.png", 508, 512, Style::Panel},
    {"ui/setup_auto/skill-frame.png", 70, 70, Style::Slot, {.pressed = "ui/setup_auto/skill-frame-click.png"}},
    {"ui/setup_auto/level-frame.png", 30, 20, Style::Plate},
    {"ui/setup_auto/ellipse-skill.png",
     80,
     80,
     Style::Ring,
     {.glyph = Glyph::Plus, .color = kBronze, .selected = "ui/setup_auto/ellipse-skill-selected.png"}},
    {"ui/setup_auto/sbt-trang-192-x-48-normal.png",
     192,
     48,
     Style::Button,
     {.color = kPaper, .pressed = "ui/setup_auto/sbt-trang-192-x-48-click.png"}},
    {"ui/setup_auto/sbt-trang-462-x-44-normal.png",
     462,
     44,
     Style::Button,
     {.color = kPaper, .pressed = "ui/setup_auto/sbt-trang-462-x-44-click.png"}},
    {"ui/setup_auto/frame-trai.png", 592, 102, Style::DarkInset},

    {"ui/common/tab-normal.png", 150, 70, Style::Tab, {.selected = "ui/common/tab-click.png"}},
    // Laid over the empty box: the same tick as every other ticked box.
    {"ui/common/boxcheck.png", 46, 46, Style::CheckBox, {.state = State::Selected}},
    {"ui/common/editbox.png", 50, 42, Style::DarkInset},
    {"ui/common/arrow.png", 28, 28, Style::Clear, {.glyph = Glyph::ArrowLeft, .color = kBronze}},
};

}  // namespace

void AddAutoPlayPictures(World& world) { world.AddPictures(kPictures); }

}  // namespace sample
