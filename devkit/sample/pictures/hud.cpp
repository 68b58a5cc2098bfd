// The pictures of the heads-up display: the control bar, the skill pad, the joystick, the role-state and target
// panels, the minimap's frame and the faces that the panels show.

#include <algorithm>
#include <string>

#include "sample/world.h"

namespace sample {
namespace {

using namespace palette;

// A button whose title the game writes over its lower part: the glyph keeps to the upper part.
struct TitledButton {
    std::string_view stem;  // under ui/game_play/control/, without ".png"
    Glyph glyph;
    Color color;
    int width = 80, height = 80;
};

constexpr TitledButton kTitledButtons[] = {
    {"nhan-vat", Glyph::Person, kGold},       {"to-doi", Glyph::Team, kCyan},
    {"lanh-dia", Glyph::Flag, kOrange},       {"vo-cong", Glyph::Fist, kRed},
    {"nhiem-vu", Glyph::Scroll, kSand},       {"hao-huu", Glyph::Heart, kPink},
    {"cai-dat", Glyph::Gear, kSteel},         {"tui-do", Glyph::Bag, kBronze, 62, 62},
    {"ngu-cac", Glyph::Gem, kPurple, 66, 66},
};

void AddTitledButton(World& world, const TitledButton& button, bool pressed) {
    Canvas canvas(button.width, button.height);
    DrawStyle(canvas, canvas.Bounds(), Style::DarkButton, {.state = pressed ? State::Pressed : State::Normal});
    const double side = std::min(button.width, button.height) - 32.0;
    DrawGlyph(canvas, button.glyph, {16, 8, side, side}, button.color, kBlack);
    std::string path = std::string("ui/game_play/control/").append(button.stem);
    world.AddPicture(path.append(pressed ? "-click.png" : ".png"), canvas);
}

// The faces of those who are not players, by how the player stands to them ("3-0" to talk to, "3-1" enemies). Those
// of players, by class and sex, come with the login's pictures.
struct Face {
    std::string_view path;
    Glyph glyph;
    Color color;
};

constexpr Face kFaces[] = {
    {"ui/3-0.png", Glyph::Chat, kGold},
    {"ui/3-1.png", Glyph::Skull, kRed},
    {"ui/3-2.png", Glyph::Paw, kStone},
};

void DrawAvatarWells(Canvas& canvas) {
    // The portrait's ring, and the grooves of the three bars.
    DrawStyle(canvas, {4, canvas.Height() - 111.0, 108, 108}, Style::Ring);
    DrawStyle(canvas, {104, canvas.Height() - 100.0, 232, 20}, Style::BarTrack);
    DrawStyle(canvas, {104, canvas.Height() - 123.0, 232, 18}, Style::BarTrack);
}

void DrawTargetWells(Canvas& canvas) {
    DrawStyle(canvas, {4, canvas.Height() - 66.0, 62, 62}, Style::Ring);
    DrawStyle(canvas, {74, canvas.Height() - 33.0, 178, 20}, Style::BarTrack);
}

void DrawRange(Canvas& canvas) {
    const Box box = canvas.Bounds().Inset(4);
    canvas.Ellipse(box.Center(), box.width / 2, box.height / 2).Fill(kCyan.WithAlpha(0.12));
    canvas.Ellipse(box.Center(), box.width / 2, box.height / 2).Stroke(kCyan.WithAlpha(0.8), 4);
}

void DrawAimMarker(Canvas& canvas) {
    const Point center = canvas.Bounds().Center();
    canvas.Circle(center, 50).Stroke(kRed, 8);
    canvas.Circle(center, 12).Fill(kRed);
    canvas.Line({{center.x, 0}, {center.x, 30}}).Stroke(kRed, 6);
    canvas.Line({{center.x, 90}, {center.x, 120}}).Stroke(kRed, 6);
    canvas.Line({{0, center.y}, {30, center.y}}).Stroke(kRed, 6);
    canvas.Line({{90, center.y}, {120, center.y}}).Stroke(kRed, 6);
}

// The game turns it by the stick's angle less 45 degrees, so the arrow points up and to the right.
void DrawJoystickArrow(Canvas& canvas) {
    const Point c = canvas.Bounds().Center();
    const double r = canvas.Width() / 2.0;
    // Along the diagonal towards the top right corner (y grows down), and across it.
    const auto at = [&](double along, double across) {
        return Point{c.x + (along + across) * 0.7071, c.y + (-along + across) * 0.7071};
    };
    canvas.Polygon({at(r * 0.92, 0), at(r * 0.62, r * 0.22), at(r * 0.62, -r * 0.22)}).FillOutlined(kIvory, kBlack, 3);
}

// A PK camp's mark, in the colour of its title, at the left where its title leaves room: the four camps of the
// territories share one title and differ in their colour.
template <Glyph glyph, uint32_t rgb>
void DrawCampMark(Canvas& canvas) {
    DrawGlyph(canvas, glyph, {8, 4, 20, 20}, Color(rgb), kNight);
}

void DrawAgeNotice(Canvas& canvas) {
    canvas.Text("Dành cho người chơi trên 18 tuổi", canvas.Bounds(), 14).Fill(kIvory);
}

constexpr Picture kPictures[] = {
    // The control bar.
    {"ui/game_play/control/in-icon.png", 36, 36, Style::RoundButton, {.glyph = Glyph::Up}},
    {"ui/game_play/control/in-icon-out.png", 36, 36, Style::RoundButton, {.glyph = Glyph::Down}},
    {"ui/game_play/control/len-ngua.png", 96, 96, Style::RoundButton, {.glyph = Glyph::Horse, .color = kBronze}},
    {"ui/game_play/control/xuong-ngua.png", 96, 96, Style::RoundButton, {.glyph = Glyph::Horse, .color = kGrey}},
    {"ui/game_play/control/chuyen-trang.png",
     96,
     96,
     Style::RoundButton,
     {.glyph = Glyph::Swap, .pressed = "ui/game_play/control/chuyen-trang-click.png"}},
    {"ui/game_play/control/doi-pk.png", 60, 44, Style::DarkButton, {.glyph = Glyph::Swords, .color = kRed}},
    {"ui/game_play/control/doi-thoai.png",
     56,
     56,
     Style::RoundButton,
     {.glyph = Glyph::Chat, .pressed = "ui/game_play/control/doi-thoai-click.png"}},
    {"ui/game_play/control/nhat-do.png",
     56,
     56,
     Style::RoundButton,
     {.glyph = Glyph::Palm, .pressed = "ui/game_play/control/nhat-do-click.png"}},
    {"ui/game_play/control/show_player.png", 56, 56, Style::RoundButton, {.glyph = Glyph::Eye, .color = kGold}},
    {"ui/game_play/control/hide_player.png", 56, 56, Style::RoundButton, {.glyph = Glyph::Eye, .color = kGrey}},
    {"ui/game_play/control/mo-khoa.png", 56, 56, Style::RoundButton, {.glyph = Glyph::Unlock}},
    {"ui/game_play/control/khoa.png", 56, 56, Style::RoundButton, {.glyph = Glyph::Lock, .state = State::Pressed}},
    {"ui/game_play/control/auto.png", 72, 56, Style::DarkButton, {.glyph = Glyph::Play, .caption = "Auto"}},
    {"ui/game_play/control/auto-click.png",
     72,
     56,
     Style::DarkButton,
     {.glyph = Glyph::Pause, .caption = "Auto", .color = kGreen, .state = State::Pressed}},
    {"ui/game_play/control/cai-dat-auto.png", 72, 56, Style::DarkButton, {.glyph = Glyph::Gear, .caption = "Auto"}},
    {"ui/game_play/control/expand_skill_state.png", 36, 36, Style::RoundIcon, {.glyph = Glyph::Plus}},
    {"ui/game_play/18.png", 34, 34, Style::RoundIcon, {.caption = "18+", .color = kRed}},
    {"ui/game_play/18-sub-text.png", 240, 26, Style::Plate, {.draw = DrawAgeNotice}},

    // The PK modes, and the notice icon.
    {"ui/tools/pk1.png",
     190,
     28,
     Style::DarkButton,
     {.pressed = "ui/tools/pk1_s.png", .draw = DrawCampMark<Glyph::Heart, 0x4CC663>}},
    {"ui/tools/pk2.png",
     190,
     28,
     Style::DarkButton,
     {.pressed = "ui/tools/pk2_s.png", .draw = DrawCampMark<Glyph::Flag, 0xE6DE4B>}},
    {"ui/tools/pk3.png",
     190,
     28,
     Style::DarkButton,
     {.pressed = "ui/tools/pk3_s.png", .draw = DrawCampMark<Glyph::Flag, 0x4C4CEE>}},
    {"ui/tools/pk4.png",
     190,
     28,
     Style::DarkButton,
     {.pressed = "ui/tools/pk4_s.png", .draw = DrawCampMark<Glyph::Flag, 0xCB4CFF>}},
    {"ui/tools/pk5.png",
     190,
     28,
     Style::DarkButton,
     {.pressed = "ui/tools/pk5_s.png", .draw = DrawCampMark<Glyph::Flag, 0xD1AA6E>}},
    {"ui/tools/pk6.png",
     190,
     28,
     Style::DarkButton,
     {.pressed = "ui/tools/pk6_s.png", .draw = DrawCampMark<Glyph::Skull, 0xFF0000>}},
    {"ui/tools/icon-loi-moi.png", 60, 60, Style::RoundIcon, {.glyph = Glyph::Mail, .color = kGold}},
    {"ui/tools/bg-noti.png", 26, 26, Style::Disc, {.color = kRed}},

    // The skill pad.
    {"ui/game_play/skills/item_bg.png", 64, 64, Style::Slot, {.glyph = Glyph::Potion}},
    {"ui/game_play/skills/khoa-target.png", 60, 60, Style::RoundButton, {.glyph = Glyph::Target}},
    {"ui/game_play/skills/mo_target.png", 60, 60, Style::RoundButton, {.glyph = Glyph::Target, .color = kRed}},
    {"ui/game_play/skills/doi-target.png", 60, 60, Style::RoundButton, {.glyph = Glyph::Refresh}},
    {"ui/game_play/skills/doi-vo-cong.png", 60, 60, Style::RoundButton, {.glyph = Glyph::Swap, .color = kGold}},
    {"ui/game_play/skills/main_skill_bg.png", 140, 150, Style::Ring},
    {"ui/game_play/skills/skill_bg.png", 76, 86, Style::Ring},
    {"useskill_b.png", 240, 240, Style::Ring, {.color = kGold}},
    {"useskill_z.png", 100, 100, Style::Disc, {.color = kGold}},
    {"useskill_d.png", 120, 120, Style::Clear, {.draw = DrawAimMarker}},
    {"\\spr\\Ui4\\zorvellipse.spr", 740, 370, Style::Clear, {.draw = DrawRange}},

    // The joystick.
    {"joy_stick/back.png", 170, 170, Style::Ring, {.color = kIvory, .draw = DrawJoystickArrow}},
    {"joy_stick/control.png", 76, 76, Style::Disc, {.color = kGold}},

    // The panels.
    {"ui/game_play/role_state/bg_avatar.png", 350, 130, Style::Plate, {.draw = DrawAvatarWells}},
    {"ui/game_play/role_state/life.png", 110, 16, Style::Bar, {.color = kRed}},
    {"ui/game_play/role_state/mana.png", 110, 16, Style::Bar, {.color = kBlue}},
    {"ui/game_play/role_state/exp.png", 224, 14, Style::Bar, {.color = kYellow}},
    {"ui/selnpc2.png", 260, 70, Style::Plate, {.draw = DrawTargetWells}},
    {"ui/mana.png", 170, 14, Style::Bar, {.color = kRed}},
    {"ui/game_play/sub_npc_bg.png", 220, 50, Style::Plate},
    {"ui/game_play/bg_title_minimap.png", 200, 30, Style::Banner},
    {"ui/battery_small.png", 30, 18, Style::Frame},
};

}  // namespace

void AddHudPictures(World& world) {
    world.AddPictures(kPictures);
    for (const TitledButton& button : kTitledButtons) {
        AddTitledButton(world, button, false);
        AddTitledButton(world, button, true);
    }
    for (const Face& face : kFaces) {
        world.AddPicture({face.path, 80, 80, Style::RoundIcon, {.glyph = face.glyph, .color = face.color}});
    }
}

}  // namespace sample
