// The operations, queries and notifications between the core and the windows, each with its number and signature:
//
//     g_pCoreShell->OperationRequest(OP_SHOP_BUY, goods, 3);
//     for (const KUiObjAtRegion& item : g_pCoreShell->GetGameData(GD_BAG_ITEMS)) ...
//     CoreDataChanged(NTF_ITEM_CHANGED, record, true);
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/game_text.h"
#include "core/shell_call.h"
#include "core/ui_records.h"

struct KMagicAttrib;
struct KMERIDIANMAP;

struct OperationFamily;
struct QueryFamily;
struct TeamOperationFamily;
struct TongOperationFamily;
struct NotificationFamily;

template <typename Signature>
using OperationCode = ShellCode<OperationFamily, Signature>;
template <typename Signature>
using QueryCode = ShellCode<QueryFamily, Signature>;
template <typename Signature>
using TeamOperationCode = ShellCode<TeamOperationFamily, Signature>;
template <typename Signature>
using TongOperationCode = ShellCode<TongOperationFamily, Signature>;
template <typename Signature>
using NotificationCode = ShellCode<NotificationFamily, Signature>;

// ---- iCoreShell::OperationRequest. `npc` is an index in Npc.

enum class MoneyMove { StoreToBag = 0, BagToStore = 1 };
enum class PlayerAction { ToggleRun = 1, ToggleSit = 2, Ride = 4, TalkToNearest = 5 };
enum class SkillRole { Left = 0, Aura = 1, Right = 2 };
enum class SortedRoom { Bag = 3, StoreBox = 4 };
enum ReviveChoice { REVIVE_IN_PLACE = 0, REVIVE_IN_TOWN = 1 };

// As the left skill: whichever skill goes with the weapon in hand.
inline constexpr int kCurrentWeaponSkill = -1;

inline constexpr OperationCode<void(MoneyMove, int amount)> OP_EXCHANGE_MONEY{0};
// False while trading.
inline constexpr OperationCode<bool(PlayerAction)> OP_PLAYER_ACTION{1};
inline constexpr OperationCode<void(ReviveChoice)> OP_REVIVE{2};
// Dismisses information pages.
inline constexpr OperationCode<void()> OP_DIALOG_CLOSE{3};
// Answer a question and a talk box. Ignored when the last one offered no answers.
inline constexpr OperationCode<void(int answer)> OP_DIALOG_ANSWER{4};
inline constexpr OperationCode<void(int answer)> OP_DIALOG2_ANSWER{5};
inline constexpr OperationCode<void(KUiObjAtContRegion from, KUiObjAtContRegion to)> OP_MOVE_ITEM{6};
// Uses an item where it lies (UOC_NONE) or sends it to another container. A quick-use slot uses one from the bag.
inline constexpr OperationCode<void(KUiObjAtContRegion item, UiContainer destination)> OP_USE_ITEM{7};
inline constexpr OperationCode<void(SkillRole, int skill)> OP_SET_SKILL{9};
inline constexpr OperationCode<void(KUiPlayerItem inviter, bool accept)> OP_TRADE_INVITE_REPLY{12};
inline constexpr OperationCode<void(KUiPlayerItem inviter, bool accept)> OP_GAME_INVITE_REPLY{13};
inline constexpr OperationCode<void(int amount)> OP_TRADE_SET_MONEY{14};
inline constexpr OperationCode<void()> OP_TRADE_LOCK{16};
// Only once both sides are locked. The hand is that of a wager, 0 in a plain trade.
inline constexpr OperationCode<void(int hand)> OP_TRADE_CONFIRM{17};
inline constexpr OperationCode<void()> OP_TRADE_CANCEL{18};
inline constexpr OperationCode<void(KUiObjAtRegion goods, int count)> OP_SHOP_BUY{19};
// False when the record names no item of the player.
inline constexpr OperationCode<bool(KUiObjAtRegion item)> OP_SHOP_SELL{20};
// False when the item needs no repair or, with a notice, when the money does not suffice.
inline constexpr OperationCode<bool(KUiObjAtRegion item)> OP_ITEM_REPAIR{21};
inline constexpr OperationCode<void(int state)> OP_SET_PK_STATE{25};
inline constexpr OperationCode<void(int npc)> OP_ENMITY_PK{26};
inline constexpr OperationCode<void(int npc)> OP_FOLLOW_TARGET{27};
// Answered by NTF_RANK_DATA.
inline constexpr OperationCode<void(uint32_t ladderId)> OP_QUERY_LADDER{28};
inline constexpr OperationCode<void(GameText roleName)> OP_FRIEND_APPLY{30};
inline constexpr OperationCode<void(GameText roleName, bool accept)> OP_FRIEND_REPLY{31};
// These run the task scripts, which answer with NTF_TASK_INDEX, NTF_TASK_INFO and NTF_TASK_TRACK.
inline constexpr OperationCode<void()> OP_TASK_INDEX_REQUEST{32};
inline constexpr OperationCode<void(int taskNumber)> OP_TASK_CONTENT_REQUEST{33};
inline constexpr OperationCode<void()> OP_TASK_TRACK_REQUEST{34};
// Answered by NTF_OPEN_PARADE_ITEM.
inline constexpr OperationCode<void(GameText roleName)> OP_VIEW_EQUIP{35};
inline constexpr OperationCode<void(KUiObjAtRegion item)> OP_ITEM_NOTIFY{36};
inline constexpr OperationCode<void(int setting)> OP_MANDATE{37};
inline constexpr OperationCode<void(GameText text)> OP_STRING_BOX_REPLY{38};
// Answered by NTF_OPEN_SUPER_SHOP.
inline constexpr OperationCode<void(int tab)> OP_SUPER_SHOP_OPEN{39};
inline constexpr OperationCode<void()> OP_EXCHANGE_COIN{40};
// Only for fewer pieces than the stack holds.
inline constexpr OperationCode<void(KUiObjAtRegion item, int pieces)> OP_SPLIT_ITEM{41};
inline constexpr OperationCode<void(GameText text)> OP_STALL_TEXT{45};
inline constexpr OperationCode<void()> OP_CLEAR_STALL_VIEW{47};
// False, with a notice, when the bag has no room for an item of this size.
inline constexpr OperationCode<bool(KUiObjAtRegion item)> OP_CHECK_BAG_ROOM{48};
inline constexpr OperationCode<void(KUiObjAtRegion item, int mode)> OP_BIND_ITEM{49};
inline constexpr OperationCode<void(GameText text)> OP_TEXT_CMD_6{50};
inline constexpr OperationCode<void(int titleId)> OP_SET_TITLE{52};
inline constexpr OperationCode<void()> OP_CHEST_DONE{53};
inline constexpr OperationCode<void()> OP_CHEST_CLEAR{54};
inline constexpr OperationCode<void(int recipe)> OP_ENCHASE{55};
inline constexpr OperationCode<void(bool open)> OP_ENCHASE_WINDOW{56};
inline constexpr OperationCode<void(int value)> OP_NOTIFY_19{57};
// Stores the value on the server.
inline constexpr OperationCode<void(int taskId, int value)> OP_SET_TASK_VALUE{58};
inline constexpr OperationCode<void(SortedRoom)> OP_SORT_ITEMS{60};
inline constexpr OperationCode<void()> OP_UNLOCK_TARGET{61};
inline constexpr OperationCode<void()> OP_CHANGE_TARGET{62};
inline constexpr OperationCode<void()> OP_PET_FEED{63};
inline constexpr OperationCode<void()> OP_PET_SUMMON{64};
inline constexpr OperationCode<void()> OP_PET_UNSUMMON{65};
inline constexpr OperationCode<void()> OP_PET_CHAT{66};
inline constexpr OperationCode<void()> OP_PET_LINH_LONG{67};
inline constexpr OperationCode<void()> OP_PET_GUARD{68};
inline constexpr OperationCode<void()> OP_BAG_TOUCH{69};
// The command a chat link carries.
inline constexpr OperationCode<void(GameText text)> OP_CHAT_LINK_COMMAND{70};
// Puts a template of that kind of item into a quick-use slot; its index in Item, or 0 on failure.
inline constexpr OperationCode<int(int slot, int genre, int detail, int particular, int level)> OP_SET_QUICK_ITEM{71};
// The outcome of the anti-bot puzzle, for the game server.
inline constexpr OperationCode<void(bool solved)> OP_CAPTCHA_ANSWER{72};

// The core accepts these and does nothing.
inline constexpr OperationCode<void(int amount)> OP_DESC_AMOUNT{10};
inline constexpr OperationCode<void(int amount)> OP_ITEM_AMOUNT_ADJUST{42};
inline constexpr OperationCode<void()> OP_LADDER_OPEN{44};
inline constexpr OperationCode<void(int npc)> OP_VIEW_STALL{46};
inline constexpr OperationCode<void(std::vector<uint32_t> itemIds)> OP_EXCHANGE_ITEM_SUBMIT{51};

// ---- iCoreShell::GetGameData. `npcId` is a character's server id, or kOwnCharacter.

inline constexpr uint32_t kOwnCharacter = 0;
inline constexpr int kAttributeTextCount = 40;

enum class TradeFlag { OwnLocked = 1, OwnConfirmed = 2, PartnerLocked = 3, PartnerConfirmed = 4 };

// Empty for an unknown character.
inline constexpr QueryCode<KUiRoleBaseInfo(uint32_t npcId)> GD_ROLE_BASE_INFO{5};
inline constexpr QueryCode<KUiRoleRuntimeInfo()> GD_RUNTIME_INFO{6};
inline constexpr QueryCode<KUiRoleAttributeInfo()> GD_ATTRIBUTE_INFO{8};
inline constexpr QueryCode<KUiImmediateInfo()> GD_IMMEDIATE_ITEMS{9};
inline constexpr QueryCode<int()> GD_BAG_MONEY{10};
inline constexpr QueryCode<int()> GD_STORE_MONEY{11};
inline constexpr QueryCode<bool(uint32_t npcId)> GD_NPC_HAS_STALL{12};
// With `needsPassword`, -1 while the player has set none.
inline constexpr QueryCode<int(bool needsPassword)> GD_LOCK_STATE{13};
// True for an unknown character.
inline constexpr QueryCode<bool(uint32_t npcId)> GD_NPC_IS_MALE{14};
// The character's class; 1 for an unknown character.
inline constexpr QueryCode<int(uint32_t npcId)> GD_NPC_SERIES{15};
inline constexpr QueryCode<KUiPartnerInfo()> GD_PARTNER_INFO{17};
// Rows count over all pages and boxes.
inline constexpr QueryCode<std::vector<KUiObjAtRegion>()> GD_BAG_ITEMS{18};
inline constexpr QueryCode<std::vector<KUiObjAtRegion>()> GD_STORE_ITEMS{19};
inline constexpr QueryCode<KUiEquipment()> GD_EQUIPMENTS{20};
// The goods of the open shop. With 0 goods a page, all are on page 0.
inline constexpr QueryCode<std::vector<KUiShopGoods>(int perPage)> GD_SHOP_ITEMS{21};
// The buying price in UOC_SHOP, else the selling price. None while an item request is under way.
inline constexpr QueryCode<std::optional<KUiItemBuySelInfo>(KUiObjAtContRegion object)> GD_ITEM_PRICE{22};
// The buying price of a shop's goods as the shop window shows it: in 64 bits, and also while an item request is under
// way. None for a position that holds no goods.
inline constexpr QueryCode<std::optional<KUiGoodsPrice>(int shop, int position)> GD_GOODS_PRICE{64};
// None when the item cannot be repaired.
inline constexpr QueryCode<std::optional<KUiItemBuySelInfo>(KUiObjAtContRegion item)> GD_ITEM_REPAIR_INFO{23};
inline constexpr QueryCode<bool(TradeFlag)> GD_TRADE_STATE{24};
inline constexpr QueryCode<int()> GD_AMOUNT_LIMIT{27};
inline constexpr QueryCode<std::vector<KUiSkillData>(int skillType)> GD_SKILL_LIST{28};
inline constexpr QueryCode<std::vector<KUiSkillData>()> GD_LEFT_SKILLS{30};
inline constexpr QueryCode<std::vector<KUiSkillData>()> GD_RIGHT_SKILLS{31};
inline constexpr QueryCode<std::vector<KUiSkillData>()> GD_ATTACK_SKILLS{32};
inline constexpr QueryCode<std::vector<KUiSkillData>()> GD_SUPPORT_SKILLS{33};
inline constexpr QueryCode<std::vector<KUiPlayerItem>()> GD_AROUND_PLAYERS{34};
inline constexpr QueryCode<std::vector<KUiPlayerItem>()> GD_AROUND_PLAYERS_FOR_TEAM{35};
// True for equipment that the player cannot wear: in one equipment cell, or with std::nullopt anywhere.
inline constexpr QueryCode<bool(KUiObjAtRegion object, std::optional<int> cell)> GD_ITEM_CANNOT_EQUIP{38};
inline constexpr QueryCode<KUiEquipment()> GD_PARADE_EQUIPMENTS{40};
// How many pieces of a quick-use slot's kind the bag holds.
inline constexpr QueryCode<int(int slot)> GD_SAME_ITEM_COUNT{41};
// Boxes beyond the first, and rows beyond the seventh.
inline constexpr QueryCode<int()> GD_STORE_EXPAND{42};
inline constexpr QueryCode<int()> GD_BAG_EXPAND{43};
inline constexpr QueryCode<std::vector<KUiObjAtRegion>()> GD_STALL_ITEMS{44};
// Slots are 0..19; an empty one gives 0.
inline constexpr QueryCode<int(int slot)> GD_TITLE_INDEX{45};
inline constexpr QueryCode<int(int titleId)> GD_TITLE_TIME{46};
inline constexpr QueryCode<GameText(int titleId)> GD_TITLE_NAME{47};
inline constexpr QueryCode<std::vector<KUiObjAtRegion>()> GD_CHEST_ITEMS{48};
inline constexpr QueryCode<int()> GD_TASK_VALUE_209{51};
// Lines are 0..7. The second gives how many points of a line are open.
inline constexpr QueryCode<KMERIDIANMAP(int line)> GD_MERIDIAN_MAP{52};
inline constexpr QueryCode<int(int line)> GD_TASK_VALUES_210{53};
inline constexpr QueryCode<GameText(KMagicAttrib attribute)> GD_MAGIC_DESC{54};
// One row of the character sheet's detail panel, as "12" or "12%"; empty beyond kAttributeTextCount.
inline constexpr QueryCode<GameText(int row)> GD_ATTRIBUTE_TEXT{55};
inline constexpr QueryCode<int()> GD_ACTIVE_TITLE{63};

// ---- iCoreShell::TeamOperation. Lists begin with the captain, and are empty without a team.

inline constexpr TeamOperationCode<std::optional<KUiPlayerTeam>()> TEAMOP_GET_INFO{0};
inline constexpr TeamOperationCode<std::vector<KUiPlayerItem>()> TEAMOP_GET_MEMBERS{1};
inline constexpr TeamOperationCode<std::vector<KUiPlayerTeamInfo>()> TEAMOP_GET_MEMBERS_INFO{2};
inline constexpr TeamOperationCode<void()> TEAMOP_CREATE{6};
inline constexpr TeamOperationCode<void(KUiPlayerItem member)> TEAMOP_CHANGE_CAPTAIN{7};
inline constexpr TeamOperationCode<void(KUiPlayerItem player)> TEAMOP_INVITE{8};
inline constexpr TeamOperationCode<void(KUiPlayerItem member)> TEAMOP_KICK{9};
inline constexpr TeamOperationCode<void()> TEAMOP_LEAVE{10};
inline constexpr TeamOperationCode<void(KUiPlayerItem applicant, bool accept)> TEAMOP_REPLY_APPLY{13};
inline constexpr TeamOperationCode<void(KUiPlayerItem inviter, bool accept)> TEAMOP_REPLY_INVITE{14};
inline constexpr TeamOperationCode<void(int mode)> TEAMOP_SET_MODE{15};

// ---- iCoreShell::TongOperation. The protocol has no guild requests: these do nothing, and nobody has a guild.

inline constexpr TongOperationCode<std::optional<KTongInfo>()> TONGOP_GET_INFO{1};
inline constexpr TongOperationCode<std::optional<KTongInfo>(KUiPlayerItem player)> TONGOP_GET_TARGET_INFO{2};
inline constexpr TongOperationCode<void(bool recruiting)> TONGOP_SET_OPTION{3};
inline constexpr TongOperationCode<void(KTongActionParam)> TONGOP_MEMBER_ACTION{4};
inline constexpr TongOperationCode<void(KUiPlayerItem inviter, bool accept)> TONGOP_REPLY_INVITE{5};
inline constexpr TongOperationCode<void(KUiPlayerItem self)> TONGOP_GET_COMPOSITION{7};
inline constexpr TongOperationCode<void(KUiGameObjectWithName list)> TONGOP_REQUEST_DATA{8};
inline constexpr TongOperationCode<void(int amount)> TONGOP_MONEY{9};
inline constexpr TongOperationCode<void(GameText notice)> TONGOP_SET_NOTICE{10};

// ---- CoreDataChanged

inline constexpr NotificationCode<void()> NTF_MOUSE_ITEM{1};
inline constexpr NotificationCode<void()> NTF_FACTION_CHANGED{2};
inline constexpr NotificationCode<void()> NTF_LEFT_SKILL_CHANGED{4};
inline constexpr NotificationCode<void(KUiObjAtContRegion object, bool added)> NTF_ITEM_CHANGED{6};
inline constexpr NotificationCode<void(std::optional<KUiSkillData> skill)> NTF_SKILLS_CHANGED{10};
inline constexpr NotificationCode<void(std::optional<KUiPlayerTeam> team)> NTF_TEAM_CHANGED{12};
inline constexpr NotificationCode<void(KUiPlayerItem partner, bool wager)> NTF_TRADE_OPEN{15};
// An item, or with UOK_MONEY the money, of the partner's offer.
inline constexpr NotificationCode<void(KUiObjAtRegion object, bool added)> NTF_TRADE_PARTNER_ITEM{16};
// The flags of GD_TRADE_STATE have changed.
inline constexpr NotificationCode<void(int partnerHand)> NTF_TRADE_OPER_DATA{17};
inline constexpr NotificationCode<void(bool reopened)> NTF_TRADE_END{18};
inline constexpr NotificationCode<void(BuySellInfo)> NTF_OPEN_NPC_SHOP{19};
inline constexpr NotificationCode<void()> NTF_START_GAME{21};
inline constexpr NotificationCode<void()> NTF_QUIT_GAME{22};
// The flag is set for a script action of kind 1.
inline constexpr NotificationCode<void(KUiQuestionAndAnswer, bool flag)> NTF_NPC_QUESTION{23};
inline constexpr NotificationCode<void(std::vector<KUiInformationParam> pages)> NTF_NPC_INFORMATION{24};
inline constexpr NotificationCode<void(GameText text, int buttons)> NTF_NPC_TALK{25};
inline constexpr NotificationCode<void(KSystemMessage)> NTF_SYSTEM_MESSAGE{33};
inline constexpr NotificationCode<void(KNewsMessage, KSystemTime)> NTF_NEWS_MESSAGE{34};
inline constexpr NotificationCode<void(KNewsMessage, KSystemTime)> NTF_NEWS_MESSAGE2{35};
inline constexpr NotificationCode<void()> NTF_OPEN_STORE_BOX{36};
inline constexpr NotificationCode<void(std::vector<KRankIndex> ladders)> NTF_RANK_INDEX{41};
inline constexpr NotificationCode<void(int ladderId, std::vector<KRankMessage> rows)> NTF_RANK_DATA{42};
inline constexpr NotificationCode<void()> NTF_OPEN_TONG_CREATE{46};
inline constexpr NotificationCode<void(BuySellInfo)> NTF_OPEN_SUPER_SHOP{47};
inline constexpr NotificationCode<void(KTaskIndex)> NTF_TASK_INDEX{48};
inline constexpr NotificationCode<void(KTaskInfo)> NTF_TASK_INFO{49};
// The text is not encoded.
inline constexpr NotificationCode<void(GameText text)> NTF_TASK_TRACK{50};
inline constexpr NotificationCode<void(KUiPlayerParade)> NTF_OPEN_PARADE_ITEM{51};
inline constexpr NotificationCode<void()> NTF_OPEN_MOUSE_GET{52};
// The limit is -1 for a text, -2 for a hidden text, else the largest number.
inline constexpr NotificationCode<void(GameText title, int limit)> NTF_OPEN_STRING_BOX{53};
inline constexpr NotificationCode<void()> NTF_SUB_SKILL_CHANGED{54};
inline constexpr NotificationCode<void(GameText caption, int steps)> NTF_OPEN_PROGRESS_BAR{55};
inline constexpr NotificationCode<void(KUiPlayerItem seller)> NTF_OPEN_PLAYER_SHOP{56};
inline constexpr NotificationCode<void(GameText caption, int capacity)> NTF_OPEN_EXCHANGE_ITEM{57};
inline constexpr NotificationCode<void(int drawnSlot)> NTF_OPEN_TREASURE_CHEST{58};
inline constexpr NotificationCode<void(int value)> NTF_OPEN_ENCHASE{59};
// The recipe is -1 when none fits.
inline constexpr NotificationCode<void(int recipe, int cost)> NTF_ENCHASE_INFO{60};
inline constexpr NotificationCode<void(int picture)> NTF_SHOW_CAPTCHA{61};
inline constexpr NotificationCode<void()> NTF_RELOAD_TASKS{62};
inline constexpr NotificationCode<void(KUiQuestionAndAnswer)> NTF_GIVE_TASK_DIALOG{64};
// 0 when the target was let go.
inline constexpr NotificationCode<void(int npc)> NTF_LOCK_TARGET{65};
