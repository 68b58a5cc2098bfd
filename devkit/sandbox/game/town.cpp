/*
 * Populates the town when the server starts and supplies what the scripted players say. OnStart
 * spawns the residents from a table, then builds each scripted player: body first, then admission
 * to the server, then clothes, pack and money. The players live in m_players, which both
 * FindPlayer lookups search. ChatterAt keeps no state and works out the line due from the step
 * number alone.
 */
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

// OnStart spawns one NPC for each row and files it in m_residents under its id, so an id listed
// twice would leave only the later one to be found there.
constexpr NpcSpot kResidents[] = {
    {sample::kNpcElder, sample::town::kElderSpot},
    {sample::kNpcHealer, sample::town::kHealerSpot},
    {sample::kNpcMerchant, sample::town::kMerchantSpot},
    {sample::kNpcSmith, sample::town::kSmithSpot},
    {sample::kNpcStorekeeper, sample::town::kStorekeeperSpot},
    {sample::kNpcGateKeeper, sample::town::kGuardSpot},
    {sample::kNpcHen, sample::town::kHenSpot},
};

// One piece of the outfit: what to make and which equipment place it goes to. The places in
// kOutfit must differ from each other and from PLACE_WEAPON, which Dress fills separately.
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
// Given as one item with this count, unlike the kPack entries, which are made one by one.
constexpr int kPackPotions = 20;
constexpr int kPlayerMoney = 50'000;

void Dress(Character& character, int playerClass, int level) {
    for (const WornGear& gear : kOutfit) PutItem(character, MakeItem(gear.kind), {POS_EQUIP, gear.place, 0});
    Item weapon = MakeItem(sample::Gear(EQUIP_MELEE_WEAPON, sample::GearOfClass(playerClass)));
    // The oldest of them has had the weapon forged to the full.
    weapon.enhanceKind = sample::kEnhanceWeapon;
    // Half the level, rounded down, until level 20, where it jumps to 12: level 7 gives 3, level
    // 19 gives 9. The enhancement is set before the weapon is put on.
    weapon.enhanceLevel = level >= 20 ? 12 : level / 2;
    PutItem(character, weapon, {POS_EQUIP, PLACE_WEAPON, 0});
    for (const sample::ItemKind& kind : kPack) GiveItem(character, MakeItem(kind), false);
    GiveItem(character, MakeItem(sample::kLifePotion, kPackPotions), false);
    character.bagMoney = kPlayerMoney;
}

// Both times are counted in server steps: a line every 150 seconds, the first of them after 60.
constexpr uint32_t kChatterSteps = 150 * kStepsPerSecond;
constexpr uint32_t kFirstChatterStep = 60 * kStepsPerSecond;
// By turns: the world's line, then the local one.
constexpr Chatter kChatter[] = {
    {"Trang", "Tổ đội của Trang còn chỗ, ai muốn đi săn sói thì xin vào nhé!", true},
    {"Nguyệt", "Hôm nay quảng trường đông vui quá!", false},
    {"Phong", "Bán nhẫn tốt giá rẻ, ai cần thì nhắn cho Phong.", true},
    {"Khoa", "Chào mọi người, mình mới đến làng.", false},
    {"Khoa", "Có ai đi cùng ra cổng làng không? Mình mới cấp 7 thôi.", true},
    {"Phong", "Ai muốn đổi đồ thì mời mình nhé.", false},
    {"Nguyệt", "Ai biết Ma Trơi ở đâu không? Nghe nói nó ở tận cuối Đồng Mây.", true},
    {"Trang", "Đài nước này mát ghê, đứng đây nghỉ chân một lát.", false},
    {"Trang", "Đừng một mình đến gần Người Đá, cả tổ đội còn chưa chắc thắng.", true},
    {"Khoa", "Lính Gác Cổng bảo mình thử tài tinh mắt, khó hơn mình tưởng.", false},
    {"Phong", "Cần mua Da Sói, trả giá cao. Nhắn riêng cho Phong.", true},
    {"Nguyệt", "Thầy Thuốc nhờ phơi thuốc, ai rảnh thì giúp bà ấy một tay.", false},
    {"Khoa", "Vừa xin quẻ Thái Tuế được 100 tiền, hôm nay may thật!", true},
    {"Phong", "Thợ Rèn vừa mài lại vũ khí cho mình, sắc như mới.", false},
    {"Nguyệt", "Sơn Tặc đánh đau lắm, mọi người ra đồng nhớ mang thuốc.", true},
    {"Trang", "Ai vào tổ đội thì đứng gần Trang nhé, sắp xuất phát rồi.", false},
    {"Trang", "Chiều nay tổ đội Trang đi đánh Sơn Tặc, cần thêm hai người.", true},
    {"Khoa", "Con gà mái kia cứ đi theo mình mãi.", false},
    {"Phong", "Kỳ trân các có ngựa đẹp lắm, ai có đồng thì ghé xem.", true},
    {"Nguyệt", "Trời sắp vào đông rồi, Trưởng Làng đang lo áo ấm cho người già.", false},
    {"Khoa", "Cảm ơn chị Trang đã dẫn đi săn, mình lên cấp rồi!", true},
    {"Phong", "Nhà kho của Bác Tư rộng thật, gửi bao nhiêu cũng vừa.", false},
    {"Nguyệt", "Ai qua được khe tường thành chưa? Đồng cỏ ngoài tường yên tĩnh lắm.", true},
    {"Trang", "Nghỉ một chút cho hồi sức đã, rồi mình lại ra đồng.", false},
};

}  // namespace

// Gives a line only on the exact step when one is due and null on all others, so a caller that
// skips a step can miss a line. At 60 seconds it is entry 0, at 210 seconds entry 1. After the 24
// entries the remainder starts the list again, at 3660 seconds. The first test also keeps the
// unsigned subtraction from wrapping round.
const Chatter* ChatterAt(uint32_t step) {
    if (step < kFirstChatterStep || (step - kFirstChatterStep) % kChatterSteps != 0) return nullptr;
    return &kChatter[(step - kFirstChatterStep) / kChatterSteps % std::size(kChatter)];
}

// Matches the whole name in the game's encoding, which is how AddPlayer stores it, so a UTF-8 name
// has to be converted first. Gives null when no scripted player has that name.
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
    // Players and spots are paired by index, so kPlayerSpots needs at least as many entries as
    // kScriptedPlayers.
    for (size_t i = 0; i < kScriptedPlayers.size(); ++i) AddPlayer(kScriptedPlayers[i], sample::town::kPlayerSpots[i]);
}

void Town::OnTick() {}

void Town::AddPlayer(const ScriptedPlayer& who, MapPoint at) {
    // The character is placed in m_players before anything is filled in, so the body passed to
    // Admit is the stored one and not a temporary.
    Character& player = m_players.emplace_back();
    player.body = MakePlayerBody(utf2tcvn(DisplayView(who.name)), who.female, who.playerClass, sample::kTownMap.id, at);
    player.body.level = static_cast<uint8_t>(who.level);
    // Starts at full life, which grows by 20 a level: level 7 has 240.
    player.body.life = player.body.lifeMax = 100 + 20 * who.level;
    // Called once level and life are set, so that it works on the finished values and not on those
    // from MakePlayerBody.
    Rank(player.body);
    if (who.recruits) player.body.menuState = kRecruitingMenuState;
    m_server.Admit(player.body);
    Dress(player, who.playerClass, who.level);
}

}  // namespace sandbox
