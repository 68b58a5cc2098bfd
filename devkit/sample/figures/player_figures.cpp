#include "sample/figures/player_figures.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "sample/figure_ids.h"
#include "sample/figures/creatures.h"
#include "sample/figures/figure_files.h"
#include "sample/figures/people.h"
#include "sample/kit/sound.h"
#include "sample/world.h"

namespace sample {
namespace {

using namespace palette;

struct PlayerType {
    std::string_view typeName;  // as the client asks for it
    std::string_view file;
    Face face;
    Outfit outfit;
};

// By class, the man before the woman.
constexpr PlayerType kPlayerTypes[] = {
    {"男甲士", "warrior_m", {Hair::Topknot}, {kRed, kGold, kSlate, 10, false, kBronze}},
    {"女甲士",
     "warrior_f",
     {Hair::Ponytail, 0x6B3A2C, kGold, true},
     {kRed.Lighter(0.1), kIvory, kLacquer, 13, false, kGold}},
    {"男术士", "mage_m", {Hair::Topknot, 0xD8DCE6, kBlue}, {kBlue, kIvory, kLacquer, 24, true}},
    {"女术士",
     "mage_f",
     {Hair::Long, 0x35345A, kPink, true},
     {kIvory.Lighter(0.5), kCyan.Darker(0.1), kBlue, 25, true}},
    {"男异人",
     "shaman_m",
     {.hair = Hair::Wild, .hairColor = 0x9A4A2E, .ribbon = kJade, .warPaint = true},
     {kLeaf.Lighter(0.1), kOrange, kWood, 14, false, kSand}},
    {"女异人", "shaman_f", {Hair::Buns, 0x5C3A70, kYellow, true}, {kJade, kYellow, kPurple.Darker(0.3), 15, true}},
};

// These follow the order of the looks.
constexpr Hat kHats[kHelmLookCount] = {Hat::None, Hat::Straw, Hat::Iron, Hat::Plumed};
constexpr Tool kWeapons[kWeaponLookCount] = {Tool::None, Tool::Sword, Tool::Spear, Tool::Axe, Tool::Staff, Tool::Fan};
constexpr Outfit kLeather = {0xA8744A, kSand, kWood.Darker(0.3), 12, false, kWood};
constexpr Outfit kPlate = {kSteel, kGold, kSlate, 14, false, kSteel.Lighter(0.4)};
constexpr std::pair<Color, Color> kHorses[kHorseLookCount] = {{0xA9683C, 0x3E2A26}, {0xF4F0E6, 0xA9B4C4}};

struct Action {
    std::string_view name;
    Motion motion;
    bool riding = false;
};

constexpr Action kActions[] = {
    {"FreeStand1", Motion::Stand},
    {"FreeRun", Motion::Run},
    {"FreeSit", Motion::Sit},
    {"FreeAttack", Motion::Attack},
    {"FreeCast", Motion::Cast},
    {"FreeHurt", Motion::Hurt},
    {"FreeDeath", Motion::Death},
    {"FreeJump", Motion::Jump},
    {"RideStand", Motion::Stand, true},
    {"RideRun", Motion::Run, true},
    {"RideAttack", Motion::Attack, true},
};

enum Part { kHat = 0, kHead = 1, kBody = 5, kWeapon = 6, kCape = 9, kHorseFar = 12, kHorseNear = 13 };

std::string ActionColumns() {
    std::string columns = "Look";
    for (const Action& action : kActions) columns.append(" | ").append(action.name);
    return columns;
}

// ---- Pieces

// One look of one part. An empty name shows nothing.
struct Piece {
    std::string name;
    bool ridingOnly = false;

    bool Shows(const Action& action) const { return !name.empty() && (action.riding || !ridingOnly); }
    std::string File(const Action& action) const { return t_sprintf("%s\\%s.spr", name, action.name); }
};

Piece AddPiece(World& world, const Piece& piece, const std::function<Model(const Shot&, bool riding)>& build) {
    for (const Action& action : kActions) {
        if (!piece.Shows(action)) continue;
        world.AddLater([path = FigurePath(piece.File(action)), action, build](World& later) {
            later.AddSprite(path, RenderFigure(FrameCount(action.motion), [&](int direction, int frame) {
                                return build({action.motion, direction, frame}, action.riding);
                            }));
        });
    }
    return piece;
}

// A piece that `add` hangs on the skeleton.
template <typename Look, typename Adder>
Piece AddWorn(World& world, const std::string& name, Adder add, const Look& look) {
    return AddPiece(world, {name}, [add, look](const Shot& shot, bool riding) {
        Model model;
        add(model, MakeSkeleton(shot, riding), look);
        return model;
    });
}

// Gives the name of the table, which repeats the pieces up to the last look.
std::string AddPartTable(World& world, const std::string& name, const std::vector<Piece>& pieces) {
    Table files(ActionColumns());
    Table counts(ActionColumns());
    for (int look = 0; look <= kLastLook; ++look) {
        // Window figures wear the last look when they wear nothing special.
        const Piece& piece = pieces[look == kLastLook ? 0 : look % pieces.size()];
        files.AddRow({{"Look", look}});
        counts.AddRow({{"Look", look}});
        for (const Action& action : kActions) {
            if (!piece.Shows(action)) continue;
            files.Set({action.name, piece.File(action)});
            counts.Set({action.name, FigureCounts(action.motion)});
        }
    }
    world.AddTable(FigureTablePath(name + ".txt"), files);
    world.AddTable(FigureTablePath(name + "信息.txt"), counts);
    return name + ".txt";
}

// The first look is to go without.
template <typename Look, size_t kCount, typename Adder>
std::string AddOptionalPart(World& world, const std::string& name, Adder add, const Look (&looks)[kCount]) {
    std::vector<Piece> pieces(1);
    for (size_t look = 1; look < kCount; ++look)
        pieces.push_back(AddWorn(world, name + std::to_string(look), add, looks[look]));
    return AddPartTable(world, name, pieces);
}

std::string AddHorses(World& world, const std::string& name, HorseHalf half) {
    std::vector<Piece> pieces;
    for (const auto& colors : kHorses) {
        pieces.push_back(AddPiece(
            world, {name + std::to_string(pieces.size()), true},
            [colors, half](const Shot& shot, bool) { return MakeHorse(shot, colors.first, colors.second, half); }));
    }
    return AddPartTable(world, name, pieces);
}

// ---- Tables that all six share

Table MakePartNames() {
    Table table("Group | Count | First | Second | Third");
    table.AddRow({{"Group", "helm"}, {"First", "Hat"}, {"Second", "Head"}});
    table.AddRow({{"Group", "armour"}, {"Third", "Body"}});
    table.AddRow({{"Group", "weapon"}, {"First", "Weapon"}});
    table.AddRow({{"Group", "cape"}, {"First", "Cape"}});
    table.AddRow({{"Group", "horse"}, {"First", "HorseFar"}, {"Second", "HorseNear"}});
    return table;
}

const Action& ActionFor(Motion motion, Tool weapon, bool riding) {
    // A staff is pointed rather than swung. A rider has fewer moves, and falls off when killed.
    if (motion == Motion::Attack && weapon == Tool::Staff) motion = Motion::Cast;
    riding = riding && motion != Motion::Death;
    if (riding && motion == Motion::Cast) motion = Motion::Attack;
    if (riding && motion != Motion::Attack && motion != Motion::Run) motion = Motion::Stand;
    return *std::ranges::find_if(
        kActions, [&](const Action& action) { return action.motion == motion && action.riding == riding; });
}

Table MakeWeaponActions(bool riding) {
    Table table(ClientActionColumns("Weapon"));
    for (int look = 0; look <= kLastLook; ++look) {
        table.AddRow({{"Weapon", look}});
        for (int action = 0; action <= ACTION_LAST; ++action) {
            table.Set({kClientActionNames[action],
                       ActionFor(MotionOfAction(action), kWeapons[look % kWeaponLookCount], riding).name});
        }
    }
    return table;
}

// Works the order out from which pieces are nearer to the viewer than the body.
std::string DrawOrder(const Shot& shot, bool riding) {
    const Skeleton body = MakeSkeleton(shot, riding);
    const double chest = body.torso.At({0, 0, 25}).y;
    const bool headInFront = body.head.origin.y > chest - 20;
    const bool capeInFront = body.torso.ahead.y < -0.5 * body.torso.ahead.Length();
    const bool weaponInFront = body.grip.At({0, 0, 8}).y > chest;

    const std::pair<Part, int> layers[] = {{kHorseFar, 0},
                                           {kWeapon, weaponInFront ? 8 : 1},
                                           {kCape, capeInFront ? 5 : 2},
                                           {kHead, headInFront ? 6 : 3},
                                           {kHat, headInFront ? 6 : 3},
                                           {kBody, 4},
                                           {kHorseNear, 7}};
    std::vector sorted(std::begin(layers), std::end(layers));
    std::ranges::stable_sort(sorted, {}, &std::pair<Part, int>::second);
    std::string text;
    for (const auto& [part, layer] : sorted) text += Format(",%d", part);
    return text;
}

// The order at rest for each direction, then every frame that differs from it.
std::string MakeDrawOrders() {
    constexpr int kTableDirections = 16;
    const auto atRest = [](int direction) { return DrawOrder({.direction = direction % kFigureDirections}, false); };

    std::string ini = "[DEFAULT]\r\n";
    for (int direction = 0; direction < kTableDirections; ++direction) {
        ini += t_sprintf("Dir%d=-1%s\r\n", direction + 1, atRest(direction));
    }
    for (const Action& action : kActions) {
        ini += t_sprintf("[%s]\r\n", action.name);
        const int frames = FrameCount(action.motion);
        for (int index = 0, line = 0; index < frames * kFigureDirections; ++index) {
            const std::string order = DrawOrder({action.motion, index / frames, index % frames}, action.riding);
            if (order != atRest(index / frames)) ini += t_sprintf("Line%d=%d%s\r\n", ++line, index, order);
        }
    }
    return ini;
}

void AddShadowTable(World& world) {
    std::string columns = "Type";
    for (const Action& action : kActions) columns += t_sprintf(" | %s | %sCounts", action.name, action.name);
    Table table(columns);
    for (const PlayerType& type : kPlayerTypes) {
        table.AddRow({{"Type", type.typeName}});
        for (const Action& action : kActions) {
            table.Set({action.name, action.riding ? kLargeShadow : kMediumShadow});
            table.Set({t_sprintf("%sCounts", action.name), "1,1,1"});
        }
    }
    world.AddTable(FigureTablePath("主角动作阴影对应表.txt"), table);
}

void AddSounds(World& world) {
    world.AddFile("\\sound\\figure\\swing.wav", MakeEffect(Effect::Swing));
    world.AddFile("\\sound\\figure\\hurt.wav", MakeEffect(Effect::Hurt));

    std::string columns = "Action";
    for (const PlayerType& type : kPlayerTypes) columns.append(" | ").append(type.typeName);
    Table table(columns);
    for (const Action& action : kActions) {
        table.AddRow({{"Action", action.name}});
        for (const PlayerType& type : kPlayerTypes) {
            if (action.motion == Motion::Attack) table.Set({type.typeName, "figure\\swing.wav"});
            if (action.motion == Motion::Hurt) table.Set({type.typeName, "figure\\hurt.wav"});
        }
    }
    world.AddTable(FigureTablePath("主角动作声音表.txt"), table);
}

void AddSharedTables(World& world) {
    Table actions("Action");
    for (const Action& action : kActions) actions.AddRow({{"Action", action.name}});
    world.AddTable(FigureTablePath("动作编号表.txt"), actions);
    world.AddTable(FigureTablePath("parts.txt"), MakePartNames());
    world.AddTable(FigureTablePath("actions_on_foot.txt"), MakeWeaponActions(false));
    world.AddTable(FigureTablePath("actions_riding.txt"), MakeWeaponActions(true));
    world.AddText(FigureTablePath("draw_order.ini"), MakeDrawOrders());
    AddShadowTable(world);
    AddSounds(world);
}

}  // namespace

void AddPlayerFigures(World& world, Table& types) {
    AddSharedTables(world);
    const std::string hats = AddOptionalPart(world, "hat", AddHat, kHats);
    const std::string weapons = AddOptionalPart(world, "weapon", AddTool, kWeapons);
    const std::string capes = AddPartTable(world, "cape", {AddWorn(world, "cape", AddCape, kRed.Darker(0.15))});
    const std::string farHorses = AddHorses(world, "horse_far", HorseHalf::Far);
    const std::string nearHorses = AddHorses(world, "horse_near", HorseHalf::Near);
    const Piece leather = AddWorn(world, "leather", AddBody, kLeather);
    const Piece plate = AddWorn(world, "plate", AddBody, kPlate);

    for (const PlayerType& type : kPlayerTypes) {
        const std::string head = std::string(type.file) + "_head";
        const std::string body = std::string(type.file) + "_body";
        types.AddRow({{"CharacterName", type.typeName},
                      {"人物类型", "特殊npc"},
                      {"部件说明文件名", "parts.txt"},
                      {"武器行为关联表1", "actions_on_foot.txt"},
                      {"武器行为关联表2", "actions_riding.txt"},
                      {"动作贴图顺序表", "draw_order.ini"},
                      {"Hat", hats},
                      {"Head", AddPartTable(world, head, {AddWorn(world, head, AddHead, type.face)})},
                      {"Body", AddPartTable(world, body, {AddWorn(world, body, AddBody, type.outfit), leather, plate})},
                      {"Weapon", weapons},
                      {"Cape", capes},
                      {"HorseFar", farHorses},
                      {"HorseNear", nearHorses}});
    }
}

PlayerLook LookOfPlayer(int playerClass, bool female) {
    const PlayerType& type = kPlayerTypes[2 * playerClass + (female ? 1 : 0)];
    return {type.face, type.outfit};
}

Model MakePlayerPortrait(int playerClass, bool female, const Shot& shot) {
    return DressPlayer(playerClass, female, MakeSkeleton(shot));
}

Model DressPlayer(int playerClass, bool female, const Skeleton& body) {
    const PlayerType& type = kPlayerTypes[2 * playerClass + (female ? 1 : 0)];
    Model model;
    AddBody(model, body, type.outfit);
    AddHead(model, body, type.face);
    AddTool(model, body, kWeapons[kWeaponLookOfClass[playerClass]]);
    return model;
}

}  // namespace sample
