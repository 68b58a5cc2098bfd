// What the task scripts must know of the quest, written from the same numbers as the sandbox uses.

#include "sample/item_ids.h"
#include "sample/npc_ids.h"
#include "sample/quest_ids.h"
#include "sample/world.h"

namespace sample {

void AddQuestData(World& world) {
    std::string script;
    const auto number = [&script](std::string_view name, int value) { script += t_sprintf("%s = %d\n", name, value); };
    const auto text = [&script](std::string_view name, std::string_view value) {
        script += t_sprintf("%s = \"%s\"\n", name, value);
    };

    text("QUEST_TITLE", kQuestTitle);
    number("QUEST_TASK", kQuestTask);
    number("STAGE_NOT_TAKEN", kQuestNotTaken);
    number("STAGE_CARRY_LETTER", kQuestCarryLetter);
    number("STAGE_GATHER_PELTS", kQuestGatherPelts);
    number("STAGE_DONE", kQuestDone);
    number("QUEST_PELTS", kQuestPelts);
    number("QUEST_REWARD", kQuestReward);
    number("PELT_NATURE", kWolfPelt.nature);
    number("PELT_GENRE", kWolfPelt.genre);
    number("PELT_DETAIL", kWolfPelt.detail);
    number("WILD_MAP", kWildMap.id);
    // A link that names a person leads to the front of them, not onto them.
    text("ELDER_LINK", TownLink(kNpcs[kNpcElder].name, town::InFrontOf(town::kElderSpot)));
    text("HEALER_LINK", TownLink(kNpcs[kNpcHealer].name, town::InFrontOf(town::kHealerSpot)));
    // The wolves live out past the gate. A link leads only on its own map, so in the wild the steps have links of the
    // wild: to the wolves' clearing, and back to the gate home.
    text("GATE_LINK", TownLink("Cổng làng", town::kArrival));
    text("WOLVES_LINK", MapLink(kWildMap, "Bãi sói", wild::kWolfClearing));
    text("HOME_GATE_LINK", MapLink(kWildMap, "Cổng làng", wild::kGate));
    world.AddText("\\Ui\\QuestData.lua", script);
}

}  // namespace sample
