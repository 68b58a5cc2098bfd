// The sandbox's world file: reading any text, and writing back what was read.

#include <cstdlib>
#include <list>
#include <optional>
#include <string>

#include "fuzz_target.h"
#include "sandbox/game/items.h"
#include "sandbox/state.h"
#include "sandbox/world_file.h"

// A text that ReadWorld refuses ends the run at once. One that it takes goes through write, read
// and write again, so the reader must accept whatever the writer makes of it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const std::optional<std::list<sandbox::Account>> accounts = sandbox::ReadWorld(fuzz::AsText(data, size), error);
    if (!accounts) return 0;
    // What was taken is written again as the same world.
    const std::string text = sandbox::WriteWorld(*accounts);
    const std::optional<std::list<sandbox::Account>> again = sandbox::ReadWorld(text, error);
    // The two written texts are compared, not the input with its copy, so an input laid out in
    // another way is no fault. The test for an empty result comes first because `*again` needs a
    // value.
    if (!again || sandbox::WriteWorld(*again) != text) std::abort();
    return 0;
}

// One seed fills many parts of a character, and the other is a world without accounts.
void fuzz::WriteSeeds(const SeedFolder& seeds) {
    sandbox::State state;
    sandbox::Account& account = state.AddAccount("demo", "demo");
    sandbox::Character& hero = *state.CreateCharacter(account, "Thạch Hổ"_tcvn, false, 0);
    hero.taskValues[1001] = 3;
    hero.relations = {.met = true, .friends = {{"Phong", true}}, .enemies = {{"Trang", false}}};
    hero.buffs.push_back({.skillId = 7, .stepsLeft = 90});
    sandbox::GiveItem(hero, sandbox::MakeItem(sample::kLifePotion, 20), false);
    sandbox::PutItem(hero, sandbox::MakeItem(sample::kWolfPelt), {POS_REPOSITORY, 0, 0});
    state.CreateCharacter(account, "Vân Nhi"_tcvn, true, 1)->partner.partner = 1;
    seeds.Write("demo", sandbox::WriteWorld(state.Accounts()));
    seeds.Write("empty", sandbox::WriteWorld({}));
}
