#include "sandbox/game/town.h"

#include <algorithm>
#include <iterator>

#include "sample/item_ids.h"
#include "sample/map_ids.h"
#include "sandbox/game/game_server.h"
#include "sandbox/game/items.h"
#include "sandbox/game/ladders.h"
#include "sandbox/game/trade.h"

namespace sandbox {
namespace {

constexpr NpcSpot kResidents[] = {
    {sample::kNpcElder, sample::town::kElderSpot},
    {sample::kNpcHealer, sample::town::kHealerSpot},
    {sample::kNpcMerchant, sample::town::kMerchantSpot},
    {sample::kNpcSmith, sample::town::kSmithSpot},
    {sample::kNpcStorekeeper, sample::town::kStorekeeperSpot},
    {sample::kNpcGateKeeper, sample::town::kGuardSpot},
    {sample::kNpcHen, sample::town::kHenSpot},
};

struct WornGear {
    sample::ItemKind kind;
    int place;
    int enhanceLevel = 0;
};

// What every scripted player wears, all of it shown on the equipment page; the weapon is of the wearer's class.
constexpr WornGear kOutfit[] = {
    {sample::Gear(EQUIP_HELM), PLACE_HELM},
    {sample::Gear(EQUIP_ARMOR, sample::kGearCommon, 2), PLACE_ARMOR},
    {sample::Gear(EQUIP_BELT), PLACE_BELT},
    {sample::Gear(EQUIP_BOOTS), PLACE_BOOTS},
    {sample::Gear(EQUIP_RING), PLACE_RING1},
    {sample::Gear(EQUIP_PENDANT), PLACE_PENDANT},
    {sample::Gear(EQUIP_JADE_PENDANT), PLACE_JADE_PENDANT},
};

// What each carries, to trade and to stake.
constexpr sample::ItemKind kPack[] = {kTradedGear, sample::kTownPortal, sample::kLantern};
constexpr int kPackPotions = 20;
constexpr int kPlayerMoney = 50'000;

void Dress(Character& character, int playerClass, int level) {
    for (const WornGear& gear : kOutfit) PutItem(character, MakeItem(gear.kind), {POS_EQUIP, gear.place, 0});
    Item weapon = MakeItem(sample::Gear(EQUIP_MELEE_WEAPON, sample::GearOfClass(playerClass)));
    // The oldest of them has had the weapon forged to the full.
    weapon.enhanceKind = sample::kEnhanceWeapon;
    weapon.enhanceLevel = level >= 20 ? 12 : level / 2;
    PutItem(character, weapon, {POS_EQUIP, PLACE_WEAPON, 0});
    for (const sample::ItemKind& kind : kPack) GiveItem(character, MakeItem(kind), false);
    GiveItem(character, MakeItem(sample::kLifePotion, kPackPotions), false);
    character.bagMoney = kPlayerMoney;
}

}  // namespace

Character* Town::FindPlayer(const GameText& name) {
    const auto found = std::ranges::find(m_players, name, [](const Character& player) { return player.body.name; });
    return found != m_players.end() ? &*found : nullptr;
}

Character* Town::FindPlayer(uint32_t actorId) {
    const auto found = std::ranges::find(m_players, actorId, [](const Character& player) { return player.body.id; });
    return found != m_players.end() ? &*found : nullptr;
}

void Town::OnStart() {
    for (const NpcSpot& resident : kResidents) {
        m_residents[resident.npc] = &m_server.Spawn(MakeNpc(resident, sample::kTownMap.id));
    }
    for (size_t i = 0; i < kScriptedPlayers.size(); ++i) AddPlayer(kScriptedPlayers[i], sample::town::kPlayerSpots[i]);
}

void Town::OnTick() {}

void Town::AddPlayer(const ScriptedPlayer& who, MapPoint at) {
    Character& player = m_players.emplace_back();
    player.body = MakePlayerBody(utf2tcvn(DisplayView(who.name)), who.female, who.playerClass, sample::kTownMap.id, at);
    player.body.level = static_cast<uint8_t>(who.level);
    player.body.life = player.body.lifeMax = 100 + 20 * who.level;
    Rank(player.body);
    if (who.recruits) player.body.menuState = kRecruitingMenuState;
    m_server.Admit(player.body);
    Dress(player, who.playerClass, who.level);
}

}  // namespace sandbox
