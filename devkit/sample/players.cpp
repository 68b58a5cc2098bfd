// The player tables that follow a rule: class names, gains by level, starting values, meridians and menu states.
#include <array>
#include <string>

#include "base/format.h"
#include "core/npc/npc_types.h"
#include "core/player/menu_state.h"
#include "core/player/meridian.h"
#include "sample/kit/sprite.h"
#include "sample/player_ids.h"
#include "sample/world.h"

namespace sample {
namespace {

void AddLevelGains(World& world) {
    constexpr int kLevelCount = 200;
    constexpr int kColumnsPerClass = 6;
    // A number before a name sets its column, counted from 1. Each class has four columns and then
    // two empty ones, so the classes start at 1, 7 and 13, in step with kColumnsPerClass.
    Table table("Str0 | Dex0 | Vit0 | Eng0 | 7:Str1 | Dex1 | Vit1 | Eng1 | 13:Str2 | Dex2 | Vit2 | Eng2");
    table.AddRow({{"Str0", 0}});  // level 1 has only the starting values
    // Every level from 2 to 200 gets a row of its own with the same gains, so a row's place in the
    // table tells its level.
    for (int level = 2; level <= kLevelCount; ++level) {
        table.AddRow();
        for (int playerClass = 0; playerClass < kPlayerClassCount; ++playerClass) {
            // The names bind by position, so they must follow the order of the fields in Points.
            const auto& [strength, dexterity, vitality, energy] = kClasses[playerClass].perLevel;
            int column = playerClass * kColumnsPerClass;
            // The column is raised before each write: class 2 starts from 12 and fills 13 to 16.
            for (const int points : {strength, dexterity, vitality, energy}) table.Set({++column, points});
        }
    }
    world.AddTable("\\settings\\npc\\player\\level_add.txt", table);
}

void AddClasses(World& world) {
    Table factors("Class | Life | Mana | AttackRating | Defence | PhysicsMin | PhysicsMax | MagicMin | MagicMax");
    for (int playerClass = 0; playerClass < kPlayerClassCount; ++playerClass) {
        const ClassInfo& info = kClasses[playerClass];
        // Life and Mana alone differ between the classes; the other factors are the same for all.
        factors.AddRow({{"Class", playerClass},
                        {"Life", info.lifePerVitality},
                        {"Mana", info.manaPerEnergy},
                        {"AttackRating", 4},
                        {"Defence", 1},
                        {"PhysicsMin", 20},
                        {"PhysicsMax", 40},
                        {"MagicMin", 20},
                        {"MagicMax", 40}});

        // Vitality is written as iouter and energy as iinside. The text does not depend on the
        // sex, so both files of a class get the same one.
        const std::string role =
            Format("[ROLE]\nipower=%d\niagility=%d\niouter=%d\niinside=%d\nimaxlife=%d\nimaxinner=%d\nimaxstamina=%d\n",
                   info.start.strength, info.start.dexterity, info.start.vitality, info.start.energy, info.life,
                   info.mana, kStartStamina);
        for (const int sex : {0, 1}) {
            // Two files for each class, numbered from 00: class 1 has 02 and 03, class 2 has 04
            // and 05.
            world.AddText(Format("\\settings\\npc\\player\\NewPlayerIni%02d.ini", playerClass * 2 + sex), role);
        }
    }
    world.AddTable("\\settings\\npc\\player\\basenumcalc.txt", factors);
}

void AddMeridians(World& world) {
    struct Line {
        const char* name;
        const char* attrib;
        int step;
    };
    // The order gives the line numbers of the table. If kMeridianLineCount grows, add an entry
    // here too, since the language fills the rest with null names and a step of 0.
    constexpr std::array<Line, kMeridianLineCount> kLines = {{
        {"Sinh", "lifemax_v", 10},
        {"Khí", "manamax_v", 10},
        {"Lực", "strength_v", 1},
        {"Tốc", "dexterity_v", 1},
        {"Hỏa", "fireres_p", 1},
        {"Băng", "coldres_p", 1},
        {"Lôi", "lightingres_p", 1},
        {"Thổ", "earthres_p", 1},
    }};

    Table table("Line | Point | Name | Level | Attrib | 7:Value1 | Value2 | Value3 | Extra1 | Extra2 | Extra3");
    for (int line = 0; line < kMeridianLineCount; ++line) {
        for (int point = 0; point < kMeridianPointCount; ++point) {
            table.AddRow({{"Line", line},
                          {"Point", point},
                          {"Name", Format("Huyệt %s %d", kLines[line].name, point + 1)},
                          {"Level", point + 1},
                          {"Attrib", kLines[line].attrib},
                          {"Value1", kLines[line].step * (point + 1)}});
        }
    }
    world.AddTable("\\settings\\npc\\player\\Meridian.txt", table);
}

void AddMenuStates(World& world) {
    struct State {
        Glyph glyph;
        Color color;
    };
    // State 0 has no icon, hence one entry fewer than there are states. State 1 takes entry 0, the
    // blue Team.
    constexpr std::array<State, kMenuStateCount - 1> kStates = {{
        {Glyph::Team, palette::kBlue},
        {Glyph::Scales, palette::kOrange},
        {Glyph::Swap, palette::kOrange},
        {Glyph::Moon, palette::kPurple},
        {Glyph::Shop, palette::kJade},
        {Glyph::Dice, palette::kPink},
        {Glyph::Question, palette::kGold},
        {Glyph::Flag, palette::kBlue},
    }};
    constexpr int kSize = 32;

    Table table("State | Sprite");
    for (int state = 1; state < kMenuStateCount; ++state) {
        const std::string path = Format("\\spr\\menustate\\state%d.spr", state);
        const auto& [glyph, color] = kStates[state - 1];
        Canvas icon(kSize, kSize);
        DrawStyle(icon, icon.Bounds(), Style::RoundIcon, {.glyph = glyph, .color = color});
        // A sprite of one frame, with its centre at (16, 32), the middle of the icon's lower edge.
        world.AddSprite(path, MakeSprite({&icon, 1}, {.centerX = kSize / 2, .centerY = kSize}));
        // The row uses the same path as the sprite above, so the two cannot drift apart.
        table.AddRow({{"State", state}, {"Sprite", path}});
    }
    world.AddTable("\\settings\\npcres\\界面状态与图形对照表.txt", table);
}

}  // namespace

void AddPlayerTables(World& world) {
    std::string factions;
    // One name on each line, in the order of the class numbers that also index kClasses.
    for (const std::string_view name : kClassNames) factions.append(name).append("\n");
    world.AddText("\\settings\\faction\\门派设定.txt", factions);
    AddLevelGains(world);
    AddClasses(world);
    AddMeridians(world);
    AddMenuStates(world);
}

}  // namespace sample
