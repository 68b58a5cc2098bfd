// The records that cross between the core and the windows. Texts that are called encoded have been through
// TEncodeText and may hold any byte. The records that the server sends whole are in shared_records.h.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/game_text.h"
#include "core/item/item_position.h"
#include "net/protocol/shared_records.h"

// ---- Players and teams

struct KUiPlayerItem {
    GameText name{};
    uint32_t id = 0;    // the server's
    int index = 0;      // in Npc. In an invitation, the value that the answer sends back.
    int menuState = 0;  // with NTF_TRADE_OPEN, the partner's level
    int groupId = 0;    // from FindSpecialNPC; -1 for none
    int level = 0;
};

struct KUiPlayerTeam {
    bool isCaptain = false;
    int memberCount = 0;  // with the captain
    int applicantCount = 0;
    int mode = 0;
    int teamId = -1;
};

struct KUiPlayerTeamInfo {
    GameText name{};
    int playerClass = -1;
    int level = 0;
    int lifePercent = 0;
};

using KUiPartnerInfo = KPartnerInfo;

// ---- The character sheet

struct KUiRoleBaseInfo {
    GameText name{};
    GameText secondName{};  // the line that the name plate and the sheet show as the guild
    GameText rankText{};
    GameText factionName{};
    int faction = -1;  // known only for the local player
    int level = 0;
    int playerClass = 0;
    int camp = 0;
    int title = 0;
    int topServerRank = 0;
};

struct KUiRoleRuntimeInfo {
    int lifeMax = 0;
    int life = 0;
    int manaMax = 0;
    int mana = 0;
    int staminaMax = 0;
    int stamina = 0;
    int64_t nextLevelExperience = 0;
    int64_t experience = 0;
    bool running = false;
    bool sitting = false;
};

struct KUiDamageRange {
    int min = 0;
    int max = 0;
};

struct KUiRoleAttributeInfo {
    int playerClass = 0;
    int money = 0;
    int level = 0;
    int fortune = 0;
    int strength = 0;
    int dexterity = 0;
    int vitality = 0;
    int energy = 0;
    KUiDamageRange leftDamage{};
    KUiDamageRange rightDamage{};
    int attackRating = 0;
    int evade = 0;
    int moveSpeed = 0;
    int attackSpeed = 0;
    int castSpeed = 0;
    int criticalRate = 0;
    KUiDamageRange iceDamage{};
    KUiDamageRange lightningDamage{};
    KUiDamageRange fireDamage{};
    KUiDamageRange earthDamage{};
    int defence = 0;
    int iceResist = 0;
    int lightningResist = 0;
    int fireResist = 0;
    int earthResist = 0;
    int pkValue = 0;
    int reputation = 0;
    int blessing = 0;
    int luck = 0;
    int rank = 0;
};

// ---- Items and shops

enum UiObjectKind {
    UOK_NONE = 0,
    UOK_MONEY = 1,         // the index is the amount
    UOK_ITEM = 4,          // the index is in Item
    UOK_SHOP_GOODS = 9,    // the index is the position in the open shop
    UOK_VIEWED_ITEM = 11,  // another player's; the index is in Item
};

enum UiContainer {
    UOC_NONE = 0,
    UOC_HAND = 1,
    UOC_QUICK_USE = 3,
    UOC_BAG = 5,
    UOC_TRADE_OFFER = 6,
    UOC_TRADE_PARTNER = 7,  // only the windows use it
    UOC_EQUIPMENT = 8,
    UOC_VIEWED_EQUIPMENT = 9,
    UOC_SHOP = 10,
    UOC_STORE_BOX = 11,
    UOC_ENCHASE = 14,
    UOC_RUNE = 16,
};

// An object and the grid cells that it covers.
struct KUiObjAtRegion {
    UiObjectKind kind = UOK_NONE;
    int index = 0;
    int column = 0;
    int row = 0;
    int width = 0;
    int height = 0;

    bool operator==(const KUiObjAtRegion&) const = default;
};
using KUiDraggedObject = KUiObjAtRegion;

struct KUiObjAtContRegion : KUiObjAtRegion {
    UiContainer container = UOC_NONE;

    bool operator==(const KUiObjAtContRegion&) const = default;
};

struct KUiShopGoods : KUiObjAtRegion {
    int page = 0;
};

// By equipment place, with UOK_NONE where nothing is worn. A record's row is kWindowSlotOfPlace[place].
using KUiEquipment = std::array<KUiObjAtRegion, PLACE_COUNT>;

enum Currency {
    CURRENCY_MONEY = 0,
    CURRENCY_COINS = 1,  // items that the player holds
    CURRENCY_POINTS = 2,
    CURRENCY_BLESSING = 4,
    CURRENCY_REPUTATION = 5,
    CURRENCY_ACCUMULATED = 6,
    CURRENCY_HONOUR = 7,
    CURRENCY_RENOWN = 8,
};

struct KUiItemBuySelInfo {
    GameText name{};
    int basePrice = 0;
    int tradePrice = 0;  // what buying, selling or repairing one comes to
    int currency = CURRENCY_MONEY;
};

struct KUiGoodsPrice {
    int64_t price = 0;
    int currency = CURRENCY_MONEY;
};

// ---- Skills and shortcuts

inline constexpr int kSkillKindListed = 0x10003;    // in the skill window
inline constexpr int kSkillKindShortcut = 0x30003;  // in the choice lists and shortcuts

struct KUiSkillData {
    int kind = 0;
    int id = 0;
    int level = 0;  // in a choice list, the entry's index divided by 8

    bool operator==(const KUiSkillData&) const = default;
};

struct KUiImmediateInfo {
    std::array<int, kImmediateSlotCount> items{};  // indices in Item; 0 for an empty slot
    int leftSkill = 0;
    int auraSkill = 0;
};

// ---- Dialogues and tasks

struct KUiAnswer {
    GameText text{};
};

struct KUiQuestionAndAnswer {
    int parameter = 0;
    GameText question{};
    std::vector<KUiAnswer> answers{};
};

// One page of an information dialogue.
struct KUiInformationParam {
    GameText text{};  // encoded
    bool needsConfirm = false;
};

struct KTaskIndex {
    int firstValue = 0;
    int taskNumber = 0;  // negated
    GameText title{};    // encoded
};

struct KTaskInfo {
    int taskNumber = 0;
    GameText text{};  // encoded
};

// ---- Messages

// Decides where a system message is shown.
enum SystemMessageKind : uint8_t {
    SMT_NORMAL = 0,  // the system message strip; the other kinds go to the chat list unless their sub-kind says more
    SMT_SYSTEM = 1,
    SMT_PLAYER = 2,
    SMT_TEAM = 3,
    SMT_FRIEND = 4,
    SMT_SILENT = 5,
    SMT_TONG = 6,
    SMT_FRIEND_STATUS = 8,
};

enum SystemMessageSubKind : uint8_t {
    SMCT_NONE = 0,
    SMCT_NOTICE = 1,
    SMCT_DEATH = 3,         // a box that leads back to town
    SMCT_DEATH_CHOICE = 4,  // a box that also offers to revive in place
    SMCT_TEAM_INVITE = 8,
    SMCT_TEAM_APPLY = 9,
    SMCT_TEAM_JOINED = 10,
    SMCT_FRIEND_ADDED = 11,
    SMCT_FRIEND_INVITE = 12,
    SMCT_TRADE_INVITE = 13,
    SMCT_GAME_INVITE = 14,
    SMCT_TONG_INVITE = 15,
    SMCT_TOP_MESSAGE = 18,
};

inline constexpr int kMaxSystemMessageLength = 259;
// The priority of a message that waits for the player's answer.
inline constexpr uint8_t kRequestPriority = 3;

struct KSystemMessage {
    GameText text{};
    SystemMessageKind kind = SMT_NORMAL;
    SystemMessageSubKind subKind = SMCT_NONE;
    uint8_t priority = 0;                   // the third byte; it only tells queued requests apart
    std::optional<KUiPlayerItem> player{};  // who is asking, in a request that waits for an answer
};

enum NewsKind { NEWS_REPEATED = 0, NEWS_TIMED = 1, NEWS_DATED = 2 };

struct KNewsMessage {
    int kind = NEWS_REPEATED;
    GameText text{};  // encoded
};

// Laid out as the server sends it. For repeated and timed news, `second` is the count or the duration.
struct KSystemTime {
    uint16_t year = 0;
    uint16_t month = 0;
    uint16_t weekday = 0;
    uint16_t day = 0;
    uint16_t hour = 0;
    uint16_t minute = 0;
    uint16_t second = 0;
    uint16_t milliseconds = 0;
};

// ---- Rankings

struct KRankIndex {
    bool appended = true;
    bool sorted = true;
    uint16_t id = 0;
};

struct KRankMessage {
    GameText text{};
    uint16_t smallValue = 0;
    int32_t value = 0;
};

// ---- Guilds

struct KTongInfo {
    GameText name{};
    bool recruiting = false;
    int memberCount = 0;
    int captainCount = 0;
    int elderCount = 0;
};

struct KTongActionParam {
    int action = 0;
    int scope = 0;
    int actor = 0;
    GameText text{};
    GameText targetName{};
    int targetId = 0;
};

// Asks for one of a guild's member lists.
struct KUiGameObjectWithName {
    GameText name{};
    int kind = 0;
    int first = 0;
    int count = 0;
};
