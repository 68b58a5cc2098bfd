// Rebuilding items from the numbers the server sends: a bag full arrives at once on entering the world, and a shop
// or a viewed player's sheet brings a dozen more. Each item with random attributes walks its class lists five times.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/core.h"
#include "core/item/buy_sell.h"
#include "core/item/item.h"
#include "core/item/item_set.h"
#include "sample/item_ids.h"
#include "support/home.h"

namespace {

// A warrior's weapon with five random attributes at the highest magic level, the costliest item to rebuild.
void GenerateEquipment(benchmark::State& state) {
    support::TempHome home;
    home.MountSamplePacks();
    g_InitCore();
    const sample::ItemKind sword = sample::Gear(EQUIP_MELEE_WEAPON, sample::kGearWarrior);
    const MagicLevels levels = {9, 9, 9, 9, 9};
    uint32_t seed = 1;
    int attributes = 0;
    for (auto _ : state) {
        const int item =
            ItemSet.Add(sword.nature, sword.genre, sword.level, 0, sword.detail, sword.particular, &levels, 1, seed++);
        attributes = 0;
        for (const KMagicAttrib& attrib : Item[item].m_aryMagicAttrib) attributes += attrib.nAttribType != 0;
        benchmark::DoNotOptimize(attributes);
        ItemSet.Remove(item);
    }
    state.counters["attributes"] = attributes;
    g_ReleaseCore();
}

// Every shop's goods, generated once when the core starts.
void GenerateShopGoods(benchmark::State& state) {
    support::TempHome home;
    home.MountSamplePacks();
    g_InitCore();
    for (auto _ : state) benchmark::DoNotOptimize(BuySell.Init());
    state.counters["shopSlots"] = static_cast<double>(BuySell.GetShopCount() * BuySell.GetSlotCount());
    g_ReleaseCore();
}

}  // namespace

BENCHMARK(GenerateEquipment)->Name("Items/GenerateEquipment");
BENCHMARK(GenerateShopGoods)->Name("Items/GenerateShopGoods")->Unit(benchmark::kMicrosecond);
