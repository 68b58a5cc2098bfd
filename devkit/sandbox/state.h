// What the sandbox's services share and keep for as long as it runs: accounts, characters and login keys.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/game_text.h"
#include "net/protocol/player_messages.h"
#include "net/protocol/world_messages.h"
#include "sandbox/actor.h"
#include "sandbox/item.h"

namespace sandbox {

class Session;

// A timed state of a character.
struct Buff {
    static constexpr int kForever = -1;

    int skillId = 0;  // a skill, or a row of the state table
    int level = 1;
    int stepsLeft = kForever;
    int attrib = 0, value = 0;  // a magic::Id, or 0
};

// What the worn equipment adds. Life and mana are part of the character's maxima.
struct GearBonus {
    int life = 0, mana = 0, damage = 0, defence = 0;
};

// The names on a character's lists of friends and enemies, with whether each is online.
struct Relations {
    bool met = false;  // whether a scripted player has asked to be a friend, which happens once
    // By name, with whether the name was online when it was listed; the lists show who is in the world now.
    std::map<GameText, bool> friends{}, enemies{};
};

// All that outlasts a connection. A family that keeps something for a character adds its fields here, and to the world
// file (world_file.cpp).
struct Character {
    bool IsFemale() const { return body.settingIndex == kFemalePlayerTemplate; }

    Actor body;                  // with the name, class, level, life and place
    Session* session = nullptr;  // while it is in the game

    int mana = 0, manaMax = 0, staminaMax = 0;
    uint16_t strength = 0, dexterity = 0, vitality = 0, energy = 0, luck = 0;
    int weightMax = 0;
    int64_t experience = 0, nextLevelExperience = 0;
    int8_t faction = -1;
    int bagMoney = 0, storeMoney = 0;
    uint8_t bagExpansion = 0, storeExpansion = 0;
    std::list<Item> items{};  // changed through game/items.h, which keeps the client informed
    GearBonus gear{};
    std::vector<SkillRecord> skills{};
    std::vector<Buff> buffs{};
    std::map<uint16_t, int> taskValues{};
    KPartnerInfo partner{};  // the pet; none while partner.partner is 0
    Relations relations{};

    // Repeated to the client with life and mana.
    TeamStanding teamStanding = TeamStanding::kNone;
    std::vector<TeamMemberLine> teamLines{};
};

struct Account {
    std::string name;
    std::string passwordDigest;  // as the client sends it: MD5 in upper-case hexadecimal
    std::list<Character> characters{};
};

// The task value of the skill pad's first slot, which holds skill x 10 + use mode.
inline constexpr uint16_t kFirstPadSlotTask = 2100;
// Puts the skill in the pad's first slot, to be used on the nearest target.
void PutOnSkillPad(Character& character, int skillId);

// Accounts and characters never move in memory.
class State {
public:
    Account& AddAccount(std::string_view name, std::string_view password);
    Account* FindAccount(std::string_view name);

    const std::list<Account>& Accounts() const { return m_accounts; }
    // In place of the accounts that it has, before anybody plays: a world read from a file. Its characters get new ids.
    void Adopt(std::list<Account> accounts);

    // A beginner at the town's spawn point, armed and with its plain blow on the skill pad. Null when the name is empty
    // or taken, or the class unknown.
    Character* CreateCharacter(Account& account, const GameText& name, bool female, int playerClass);
    Character* FindCharacter(std::string_view name);

    // A key admits its character to any game server, once.
    LoginKey IssueKey(Character& character);
    Character* RedeemKey(const LoginKey& key);

    // Unique over all game servers.
    uint32_t NewActorId() { return m_nextActorId++; }

private:
    std::list<Account> m_accounts;
    std::map<LoginKey, Character*> m_keys;
    uint32_t m_nextActorId = 1;
};

}  // namespace sandbox
