/*
 * Keeps accounts, their characters and the login keys that lead to them. A new character is built
 * from its class's table entry, placed in its account, given an id and then armed. Keys and
 * callers hold plain pointers to characters, which is why these live in linked lists: adding an
 * entry does not move the others.
 */
#include "sandbox/state.h"

#include <algorithm>
#include <random>
#include <utility>

#include "base/string_util.h"
#include "core/skill/skill_types.h"
#include "sample/item_ids.h"
#include "sample/map_ids.h"
#include "sample/player_ids.h"
#include "sandbox/game/items.h"

namespace sandbox {
namespace {

constexpr int kStartWeightMax = 500;
constexpr int kStartMoney = 2000;
constexpr int kStartSavings = 15'000;  // in the storage chest
constexpr int kFirstLevelExperience = 100;
constexpr int kAtNearestTarget = 0;  // a pad slot's use mode

// Uses playerClass as an index without a check, so CreateCharacter tests the range beforehand. The
// body gets its id there too.
Character MakeBeginner(const GameText& name, bool female, int playerClass) {
    const sample::ClassInfo& info = sample::kClasses[playerClass];
    Character character{.body = MakePlayerBody(name, female, playerClass, sample::kTownMap.id, sample::town::kSpawn),
                        .mana = info.mana,
                        .manaMax = info.mana,
                        .staminaMax = sample::kStartStamina,
                        .strength = static_cast<uint16_t>(info.start.strength),
                        .dexterity = static_cast<uint16_t>(info.start.dexterity),
                        .vitality = static_cast<uint16_t>(info.start.vitality),
                        .energy = static_cast<uint16_t>(info.start.energy),
                        .weightMax = kStartWeightMax,
                        .nextLevelExperience = kFirstLevelExperience,
                        .faction = static_cast<int8_t>(playerClass),
                        .bagMoney = kStartMoney,
                        .storeMoney = kStartSavings,
                        .skills = {{.skillId = static_cast<uint16_t>(kWeaponSkillOfClass[playerClass]), .level = 1}}};
    // Sets the maximum and the current value together, so a beginner starts with full life.
    character.body.life = character.body.lifeMax = info.life;
    return character;
}

// A beginner can fight at once: the class's own weapon in hand and its plain blow on the skill pad.
void Arm(Character& character, int playerClass) {
    Item weapon = MakeItem(sample::Gear(EQUIP_MELEE_WEAPON, sample::GearOfClass(playerClass)));
    // Has to come before GiveItem, because the weapon is looked up by its id two lines below.
    Register(weapon);
    GiveItem(character, weapon, false);
    // Equip works on the item in the character's own list, not on the local one. Null means that
    // the list does not hold it, and the hand then stays empty.
    if (Item* held = FindItem(character, weapon.id)) Equip(character, *held);
    PutOnSkillPad(character, kWeaponSkillOfClass[playerClass]);
}

}  // namespace

void PutOnSkillPad(Character& character, int skillId) {
    // The last decimal digit is the use mode and the rest the skill: skill 53 gives 530. Whatever
    // the slot held is overwritten.
    character.taskValues[kFirstPadSlotTask] = skillId * 10 + kAtNearestTarget;
}

Account& State::AddAccount(std::string_view name, std::string_view password) {
    // The name is stored in lower case and FindAccount lowers what it is given, so Demo and demo
    // are one account. Nothing here tests for a duplicate, so look the name up first, as
    // FindAccount returns the earliest match.
    return m_accounts.emplace_back(Account{g_StrLower(name), VDM_StringToMD5String(password)});
}

Account* State::FindAccount(std::string_view name) {
    const auto found = std::ranges::find(m_accounts, g_StrLower(name), &Account::name);
    return found != m_accounts.end() ? &*found : nullptr;
}

void State::Adopt(std::list<Account> accounts) {
    // The keys point to characters that the assignment below destroys, so they have to go first.
    m_keys.clear();
    m_accounts = std::move(accounts);
    for (Account& account : m_accounts) {
        for (Character& character : account.characters) {
            // Session pointers and actor ids belong to one run. The counter simply goes on, so the
            // new ids cannot meet any that this State has already given out.
            character.session = nullptr;
            character.body.id = NewActorId();
        }
    }
}

Character* State::CreateCharacter(Account& account, const GameText& name, bool female, int playerClass) {
    // FindCharacter searches every account, so a name is unique in the whole world. It compares
    // exactly, without the lowering that account names get.
    if (name.empty() || FindCharacter(name) || playerClass < 0 || playerClass >= kPlayerClassCount) return nullptr;
    // The character goes into the list before it is armed, so the id, the weapon and the returned
    // pointer all belong to the object that stays.
    Character& character = account.characters.emplace_back(MakeBeginner(name, female, playerClass));
    character.body.id = NewActorId();
    Arm(character, playerClass);
    return &character;
}

Character* State::FindCharacter(std::string_view name) {
    for (Account& account : m_accounts) {
        for (Character& character : account.characters) {
            if (character.body.name == name) return &character;
        }
    }
    return nullptr;
}

LoginKey State::IssueKey(Character& character) {
    std::random_device random;
    LoginKey key;
    std::ranges::generate(key, [&random] { return static_cast<uint8_t>(random()); });
    // Earlier keys of the same character remain valid until they are redeemed or Adopt clears
    // them.
    m_keys[key] = &character;
    return key;
}

Character* State::RedeemKey(const LoginKey& key) {
    // Finds and removes the entry in one step, so a second attempt with the same key gets null,
    // just as an unknown key does.
    const auto entry = m_keys.extract(key);
    return entry ? entry.mapped() : nullptr;
}

}  // namespace sandbox
