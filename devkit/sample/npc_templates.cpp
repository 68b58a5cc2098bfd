// The character template table.
#include "sample/npc_ids.h"
#include "sample/world.h"

namespace sample {

// Builds the template table with one row for each entry of kNpcs, in id order, and adds it to the
// world under its settings path. The ten columns a row sets come from the NPC's entry or its id;
// the other eight keep the defaults set before the loop.
void AddNpcTemplates(World& world) {
    constexpr int kSeriesCount = 5;
    Table table(
        "Name | Kind | Camp | Series | NpcResType | ArmorType | Stature | LifeBarType | WalkSpeed | RunSpeed | "
        "AttackSpeed | CastSpeed | StandFrame | StandFrame1 | WalkFrame | RunFrame | HurtFrame | DeathFrame");
    for (const Table::Cell& cell : {Table::Cell{"ArmorType", 0},
                                    {"LifeBarType", 0},
                                    {"StandFrame", 24},
                                    {"StandFrame1", 24},
                                    {"WalkFrame", 14},
                                    {"RunFrame", 10},
                                    {"HurtFrame", 8},
                                    {"DeathFrame", 18}}) {
        table.SetDefault(cell);
    }
    for (int id = 0; id < kNpcCount; ++id) {
        const NpcInfo& npc = kNpcs[id];
        // Series follows from the id alone, cycling through 0 to 4: id 7 gets 2. Inserting an
        // entry into kNpcs therefore shifts the series of those after it. One value, attackFrames,
        // fills both AttackSpeed and CastSpeed.
        table.AddRow({{"Name", npc.name},
                      {"Kind", npc.kind},
                      {"Camp", npc.camp},
                      {"Series", id % kSeriesCount},
                      {"NpcResType", npc.resType},
                      {"Stature", npc.stature},
                      {"WalkSpeed", npc.walkSpeed},
                      {"RunSpeed", npc.runSpeed},
                      {"AttackSpeed", npc.attackFrames},
                      {"CastSpeed", npc.attackFrames}});
    }
    world.AddTable("\\settings\\NpcS.txt", table);
}

}  // namespace sample
