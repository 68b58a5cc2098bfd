// The character type table, and the monsters and townsfolk, which are one sprite for each action.
#include <map>

#include "sample/figures/creatures.h"
#include "sample/figures/figure_files.h"
#include "sample/figures/people.h"
#include "sample/figures/player_figures.h"
#include "sample/kit/sprite.h"
#include "sample/npc_ids.h"
#include "sample/world.h"

namespace sample {
namespace {

using namespace palette;

using Builder = std::function<Model(const Shot&)>;

// The talk window scales a speaker's first frame to its own width; this leaves room around the figure.
constexpr int kPortraitWidth = 150;

// `id` indexes kNpcs, which gives the resource name and the kind. `build` makes the model for a
// single direction and frame, so it runs many times for one figure.
struct Figure {
    NpcId id;
    Builder build;
    NpcShadow shadow = kShadowMedium;
};

// The lambda copies its four arguments, because Figures() passes temporaries and the models are
// built after they are gone. The skeleton is made anew for each shot, and body, head, hat and tool
// all take their pose from it.
Builder Person(const Face& face, const Outfit& outfit, Hat hat, Tool tool) {
    return [=](const Shot& shot) {
        const Skeleton body = MakeSkeleton(shot);
        Model model;
        AddBody(model, body, outfit);
        AddHead(model, body, face);
        AddHat(model, body, hat);
        AddTool(model, body, tool);
        return model;
    };
}

// The first is the default type.
std::vector<Figure> Figures() {
    constexpr Color kSilver = 0xE6E6E0;
    return {
        {kNpcBandit, Person({.hair = Hair::Wild, .ribbon = kRed.Darker(0.25), .masked = true},
                            {0x5A5060, kRed.Darker(0.25), kInk, 8}, Hat::None, Tool::Axe)},
        {kNpcWolf, MakeWolf},
        {kNpcBoar, MakeBoar},
        {kNpcWisp, MakeWisp, kShadowSmall},
        {kNpcGolem, MakeGolem, kShadowLarge},
        {kNpcHound, MakeHound},
        {kNpcHen, MakeHen, kShadowSmall},
        {kNpcMerchant,
         Person({.hair = Hair::Ponytail, .female = true}, {kPink, kIvory, kLacquer, 22}, Hat::Straw, Tool::Basket)},
        {kNpcStorekeeper, Person({.hairColor = kGrey}, {kPurple, kGold, kIvory, 22, true}, Hat::Turban, Tool::Fan)},
        {kNpcElder, Person({.hair = Hair::Topknot, .hairColor = kSilver, .beard = true},
                           {kBronze, kIvory, kInk, 26, true}, Hat::None, Tool::Cane)},
        {kNpcSmith, Person({.beard = true}, {kOrange.Darker(0.15), kWood, kSlate, 14}, Hat::None, Tool::Hammer)},
        {kNpcGateKeeper, Person({}, {kBlue.Darker(0.2), kSteel, kLacquer, 14, false, kSteel}, Hat::Iron, Tool::Spear)},
        {kNpcHealer,
         Person({Hair::Buns, kSilver, kGreen, true}, {kGreen, kIvory, kWood, 25, true}, Hat::None, Tool::Basket)},
    };
}

// The nearest motion that a character of this kind has pictures for.
Motion DrawnMotion(Motion motion, NPCKIND kind) {
    // Other kinds have no pictures of fighting, so attacks, casts, wounds and deaths show them
    // standing.
    const bool fights = kind == KIND_NORMAL || kind == KIND_COMPANION;
    // Sit ends in the default. A fighter therefore needs five sprites (Stand, Run, Attack, Hurt,
    // Death) and the rest need two (Stand, Run).
    switch (motion) {
        case Motion::Run:
        case Motion::Jump: return Motion::Run;
        case Motion::Attack:
        case Motion::Cast: return fights ? Motion::Attack : Motion::Stand;
        case Motion::Hurt:
        case Motion::Death: return fights ? motion : Motion::Stand;
        default: return Motion::Stand;
    }
}

// Fills one row in both tables and queues one sprite for each distinct motion. The rows are added
// before the loop, because the Set() calls name a column but no row.
void AddSprites(World& world, const Figure& figure, Table& files, Table& counts) {
    const NpcInfo& npc = kNpcs[figure.id];
    files.AddRow({{"Type", npc.resType}});
    counts.AddRow({{"Type", npc.resType}});

    std::map<Motion, std::string> sprites;
    for (int action = 0; action <= ACTION_LAST; ++action) {
        const Motion motion = DrawnMotion(MotionOfAction(action), npc.kind);
        // emplace() keeps an entry that is already there, so a sprite is named after the first
        // action that needs it. "Default" comes first and stands, so Sit and Stand also point to
        // Default.spr, and Jump points to Move.spr.
        const auto sprite =
            sprites.emplace(motion, t_sprintf("%s\\%s.spr", npc.resType, kClientActionNames[action])).first;
        files.Set({kClientActionNames[action], sprite->second});
        // Counted for the motion that is drawn, not for the action, so that the table agrees with
        // the frames rendered below.
        counts.Set({kClientActionNames[action], FigureCounts(motion)});
    }
    for (const auto& sprite : sprites) {
        const Motion motion = sprite.first;
        // Companions get the portrait width too. With 0, RenderFigure() fits the canvas to the
        // figure and asks for cropping.
        const int width = motion == Motion::Stand && npc.kind != KIND_NORMAL ? kPortraitWidth : 0;
        // Path and builder are copied, since `sprites` and the list that holds `figure` do not
        // outlive AddFigures().
        world.AddLater([path = FigurePath(sprite.second), build = figure.build, motion, width](World& later) {
            const auto shoot = [&](int direction, int frame) { return build({motion, direction, frame}); };
            later.AddSprite(path, RenderFigure(FrameCount(motion), shoot, width));
        });
    }
}

void AddShadow(World& world, std::string_view file, double radius) {
    // The radius is half the shadow's width, so it must stay below 60 to fit. The largest, 46,
    // covers 92 by about 41 pixels.
    constexpr int kWidth = 120, kHeight = 60;
    const auto draw = [radius](Canvas& canvas, int) {
        canvas.Ellipse(canvas.Bounds().Center(), radius, radius * 0.45).Fill(kBlack.WithAlpha(0.25));
    };
    world.AddSprite(FigurePath(file), MakeSprite(kWidth, kHeight, 1, {kWidth / 2, kHeight / 2}, draw));
}

}  // namespace

void AddFigures(World& world) {
    AddShadow(world, kSmallShadow, 15);
    AddShadow(world, kMediumShadow, 26);
    AddShadow(world, kLargeShadow, 46);

    // The tables are filled side by side and handed over at the end. A figure's resType is the key
    // in all three, so it must be the same text in each.
    Table types(t_sprintf("CharacterName | 人物类型 | 资源文件路经 | 影子 | 影子信息 | %s", kComposedTypeColumns));
    types.SetDefault({"资源文件路经", kFigureFolder});

    Table files(ClientActionColumns("Type"));
    Table counts(ClientActionColumns("Type"));
    for (const Figure& figure : Figures()) {
        types.AddRow({{"CharacterName", kNpcs[figure.id].resType},
                      {"人物类型", "普通npc"},
                      {"影子", figure.shadow},
                      {"影子信息", "1,1,1"}});
        AddSprites(world, figure, files, counts);
    }
    // Takes `types` as well, so it has to run before that table goes to the world below.
    AddPlayerFigures(world, types);

    Table actions("Action");
    for (const std::string_view name : kClientActionNames) actions.AddRow({{"Action", name}});
    world.AddTable(FigureTablePath("npc动作表.txt"), actions);
    world.AddTable(FigureTablePath("普通npc资源.txt"), files);
    world.AddTable(FigureTablePath("普通npc资源信息.txt"), counts);
    world.AddTable(FigureTablePath("人物类型.txt"), types);
}

}  // namespace sample
