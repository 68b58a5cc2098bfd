// The pictures of the area map, the world map, the options window and its offline-entrustment page.

#include "base/format.h"
#include "sample/map_ids.h"
#include "sample/world.h"

namespace sample {
namespace {

using namespace palette;

// The world map's spots of the sample's maps, from the picture's lower-left corner, where the window has them. The
// window has spots for many more maps, which the sample world lacks: they are left out of the picture, so that no
// marker promises a journey that a tap cannot make.
struct Place {
    double x, y;
    const MapInfo& map;
};

constexpr Place kPlaces[] = {{948, 524, kTownMap}, {1075, 375, kWildMap}};

// A continent in a sea, with a road between the two places and a named marker on each.
void DrawWorld(Canvas& canvas) {
    const double height = canvas.Height();
    canvas.Rectangle(canvas.Bounds().Inset(6), 18).Fill(Paint::Vertical(canvas.Bounds(), kWater.Lighter(0.2), kWater));
    canvas.Ellipse({600, height - 330}, 520, 270).FillAndStroke(kGrass, kEarth, 4);
    canvas.Ellipse({420, height - 420}, 160, 90).Fill(kLeaf);
    canvas.Ellipse({860, height - 200}, 190, 100).Fill(kLeaf);
    canvas.Ellipse({780, height - 450}, 120, 60).Fill(kStone.Lighter(0.2));
    const Point town{kPlaces[0].x, height - kPlaces[0].y}, wild{kPlaces[1].x, height - kPlaces[1].y};
    canvas
        .Path(Format("M %d %d Q %d %d %d %d", static_cast<int>(town.x), static_cast<int>(town.y),
                     static_cast<int>(wild.x - 20), static_cast<int>(town.y + 10), static_cast<int>(wild.x),
                     static_cast<int>(wild.y)))
        .Stroke(kSand.Darker(0.2), 5);
    for (const Place& place : kPlaces) {
        const Point at{place.x, height - place.y};
        canvas.Circle(at, 9).FillAndStroke(kGold, kNight, 2);
        canvas.Text(place.map.name, {at.x - 70, at.y + 12, 140, 26}, 18).Fill(kIvory);
    }
}

void DrawMapBox(Canvas& canvas) { canvas.Rectangle(canvas.Bounds().Inset(5)).Fill(kNight); }

constexpr Picture kPictures[] = {
    // The area map
    {"ui/map/map-box.png", 870, 512, Style::Panel, {.draw = DrawMapBox}},
    // The tabs of its lists: the chosen one raised and lit, the other flat and dim.
    {"ui/common/tab-148-x-48-normal.png", 148, 48, Style::Tab, {.color = kSand.Darker(0.25)}},
    {"ui/common/tab-148-x-48-click.png", 148, 48, Style::Button, {.state = State::Selected}},
    {"ui/common/bt-xanh-la-120-x-40-normal.png",
     120,
     40,
     Style::Button,
     {.color = kJade, .pressed = "ui/common/bt-xanh-la-120-x-40-click.png"}},
    {"ui/map/button-search-pos-normal.png",
     120,
     44,
     Style::Button,
     {.glyph = Glyph::Boot, .caption = "Đi", .pressed = "ui/map/button-search-pos-click.png"}},
    {"ui/map/button-search-normal.png",
     48,
     48,
     Style::RoundButton,
     {.glyph = Glyph::Search, .pressed = "ui/map/button-search-click.png"}},
    {"ui/map/button-x-normal.png",
     48,
     48,
     Style::RoundButton,
     {.glyph = Glyph::Close, .pressed = "ui/map/button-x-click.png"}},
    {"ui/map/box_2.png", 320, 44, Style::Plate},
    {"ui/map/bg-xy.png", 252, 44, Style::Paper},
    {"ui/map/search-box.png", 316, 48, Style::DarkInset},
    {"\\Spr\\Ui4\\小地图\\小旗子.spr", 16, 24, Style::Clear, {.glyph = Glyph::Flag, .color = kRed}},

    // The world map
    {"ui/map/worldmap.png", 1200, 650, Style::Panel, {.draw = DrawWorld}},

    // The options window
    {"ui/setting/system_catalog/bg.png", 330, 420, Style::Window, {.band = 60}},
    {"ui/setting/system_catalog/btn_normal.png",
     260,
     60,
     Style::Button,
     {.pressed = "ui/setting/system_catalog/btn_click.png"}},
    {"ui/setting/bg.png", 1100, 620, Style::Window, {.band = 72}},
    {"ui/setting/tab-normal.png", 130, 70, Style::Tab, {.selected = "ui/setting/tab-click.png"}},
    {"ui/setting/btn_normal.png", 220, 52, Style::Button, {.pressed = "ui/setting/btn_click.png"}},
    {"ui/setting/ghi_2.png", 200, 16, Style::BarTrack},
    {"ui/setting/xanh_2.png", 200, 16, Style::Bar, {.color = kJade}},
    {"ui/setting/nen-btn.png", 40, 40, Style::RoundIcon, {.glyph = Glyph::Music, .color = kGold}},
    {"ui/setting/nhac-btn.png", 40, 40, Style::RoundIcon, {.glyph = Glyph::Speaker, .color = kGold}},
    {"ui/setting/nguoichoi-btn.png", 40, 40, Style::RoundIcon, {.glyph = Glyph::Team, .color = kGold}},
    {"ui/setting/thu-phong-btn.png", 40, 40, Style::RoundIcon, {.glyph = Glyph::Search, .color = kGold}},
    {"ui/common/box.png", 46, 46, Style::CheckBox},

    // The offline-entrustment page
    {"ui/setting/mandate/bg.png", 800, 540, Style::Window, {.band = 60}},
    {"ui/setting/mandate/bg_box.png", 50, 50, Style::Inset},
    {"ui/setting/mandate/box.png", 720, 160, Style::Inset},
};

}  // namespace

void AddMapAndOptionPictures(World& world) { world.AddPictures(kPictures); }

}  // namespace sample
