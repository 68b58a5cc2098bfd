// The pictures of the friends window, the team window, the quick-track panel and the people menu.

#include "sample/world.h"

namespace sample {
namespace {

using namespace palette;

// The window's title, "Hảo Hữu" from (256, 620) up, stands on a plaque at the upper left; the shown list's name, from
// (484, 560), heads the list, over a rule across the list's three columns.
void DrawFriendsBackground(Canvas& canvas) {
    DrawStyle(canvas, FromBottom(canvas, 230, 610, 128, 50), Style::Tab, {.state = State::Selected});
    DrawStyle(canvas, FromBottom(canvas, 60, 550, 816, 4), Style::Divider);
}

constexpr Picture kPictures[] = {
    {"ui/friends/bg.png", 1180, 670, Style::Paper, {.draw = DrawFriendsBackground}},
    {"ui/friends/bg_tab.png", 170, 380, Style::Inset},
    {"ui/friends/tab-normal.png", 156, 62, Style::Tab},
    {"ui/friends/tab-click.png", 156, 62, Style::Button, {.color = kBronze}},
    {"ui/button_list_frame.png", 196, 408, Style::Panel},
    {"ui/team/team-button-normal.png", 150, 50, Style::Button, {.pressed = "ui/team/team-button-clicked.png"}},
    {"ui/team/btn-refresh-normal.png", 160, 50, Style::Button, {.pressed = "ui/team/btn-refresh-clicked.png"}},
    {"ui/team/team-left-box-bg.png", 498, 496, Style::Inset},
    {"ui/team/team-right-box-bg.png", 498, 496, Style::Inset},
    {"ui/team/team-captain-flag.png", 26, 25, Style::Clear, {.glyph = Glyph::Crown, .color = kGold}},
    {"ui/team/btn_team_nornal.png", 52, 98, Style::DarkButton, {.glyph = Glyph::Team}},
    {"ui/team/btn_team_active.png", 52, 98, Style::Tab, {.glyph = Glyph::Team, .state = State::Selected}},
    {"ui/team/btn_task_normal.png", 52, 98, Style::DarkButton, {.glyph = Glyph::Scroll}},
    {"ui/team/btn_task_active.png", 52, 98, Style::Tab, {.glyph = Glyph::Scroll, .state = State::Selected}},
    {"ui/team/bg.png", 260, 198, Style::Plate},
    {"ui/quick_track/team-giap-si-ic.png", 24, 24, Style::Icon, {.glyph = Glyph::Shield, .color = kBronze}},
    {"ui/quick_track/team-dao-si-ic.png", 24, 24, Style::Icon, {.glyph = Glyph::Staff, .color = kBlue}},
    {"ui/quick_track/team-di-nhan-ic.png", 24, 24, Style::Icon, {.glyph = Glyph::Bow, .color = kGreen}},
    {"ui/quick_track/team-hp-bg.png", 160, 16, Style::BarTrack},
    {"ui/quick_track/team-hp.png", 152, 10, Style::Bar, {.color = kRed}},
};

}  // namespace

void AddSocialPictures(World& world) { world.AddPictures(kPictures); }

}  // namespace sample
