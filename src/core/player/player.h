// The person playing: all that the client knows of them beyond their body on the map, which is an ordinary KNpc.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/byte_reader.h"
#include "base/game_text.h"
#include "core/autoplay/player_ai.h"
#include "core/item/buy_sell.h"
#include "core/item/item_list.h"
#include "core/player/faction.h"
#include "core/player/menu_state.h"
#include "core/player/partner.h"
#include "core/player/pk.h"
#include "core/player/task.h"
#include "core/player/team.h"
#include "core/player/trade.h"
#include "net/protocol/script_messages.h"
#include "net/protocol/trade_messages.h"

class KNpc;
struct SyncCurPlayerMessage;

enum AutoPathMode : int {
    AUTO_PATH_NONE = 0,
    AUTO_PATH_MAP = 1,  // to a point chosen on a map
    AUTO_PATH_AI = 2,   // driven by the automatic play
};

// The window that an answer comes from.
enum UIInfo : int {
    UI_QUESTION = 0,
    UI_INFORMATION = 2,
    UI_QUESTION_SECOND_STYLE = 3,
};

enum EchoSkill : int { ECHO_LEFT_SKILL = 0, ECHO_RIGHT_SKILL = 1 };
enum EchoElement : int { ECHO_FIRE = 1, ECHO_COLD = 2, ECHO_LIGHTNING = 3, ECHO_EARTH = 4 };

// The functions that take a message read the whole of it, from its protocol byte on, and ignore one that is too short.
class KPlayer {
public:
    static constexpr int kExtPointCount = 8;
    static constexpr int64_t kFirstLevelExp = 48;

    void Release();
    void SetPlayerIndex(int index) { m_nPlayerIndex = index < 0 ? 0 : index; }
    // One logic step.
    void Active();
    // The unused slot 0 of Npc until the player has entered a world.
    KNpc& Body();
    const KNpc& Body() const;

    // Both take a view point. FindSelectNpc returns the camp of the character there, even when it cannot be selected.
    int FindSelectNpc(int x, int y, int relationMask);
    int FindSelectObject(int x, int y);
    // Whether the index names a character other than the player's own.
    bool ConformIdx(int npc) const { return npc != 0 && npc != m_nIndex; }
    // Trading or keeping a stall, which bars most other actions.
    bool CheckTrading() const;

    void StartAutoPath(int mapX, int mapY, AutoPathMode mode);
    // Also stops the body, unless no path was being followed.
    void StopAutoPath();

    void SetLockState(int state) { m_nLockState = state; }
    int GetLockState() const { return m_nLockState; }
    void SetEnchaseMode(int mode) { m_nEnchaseMode = mode; }
    void SetEquipExpand(int rows) { m_nEquipExpand = static_cast<uint8_t>(rows); }
    void SetExpandBox(int boxes) { m_nExpandBox = static_cast<uint8_t>(boxes); }
    // Counters that do not exist are ignored and read as 0.
    void SetExtPoint(int counter, int value);
    int GetExtPoint(int counter) const;
    GameText GetFaction() const { return m_cFaction.GetCurFactionName(); }
    int GetFactionNo() const { return m_cFaction.GetCurFactionNo(); }

    // Titles.
    int GetActiveTitle() const { return m_cTask.GetSaveVal(task_value::kActiveTitle); }
    GameText GetTitleName(int id) const;
    int GetTitleIndex(int slot) const;
    int GetTitleTime(int id) const;
    void SetTitle(int id);
    void SetTempTitle(int id);

    // Attributes and levels. SyncCurPlayer returns the body's index, or 0 when it ignored the message.
    int SyncCurPlayer(ByteReader message);
    void s2cGetCurAttribute(ByteReader message);
    void s2cLevelUp(ByteReader message);
    void s2cSetExp(int64_t experience);
    void s2cSyncMoney(ByteReader message);
    // Derives all of the body's current values afresh from its base values, equipment, states and meridians.
    void UpdateCurData();
    void AddBaseStrength(int points);
    void AddBaseDexterity(int points);
    void AddBaseVitality(int points);
    void AddBaseEngergy(int points);
    // For points that equipment and states add.
    void ChangeCurStrength(int points);
    void ChangeCurDexterity(int points);
    void ChangeCurVitality(int points);
    void ChangeCurEngergy(int points);
    void SetNpcPhysicsDamage();
    void SetBaseResistData();
    void AddWeightMax(int weight);

    // Skills. Only a learned skill is taken; SetRightSkill returns its level.
    void SetLeftSkill(int skillId);
    int SetRightSkill(int skillId);
    void SetDefaultImmedSkill();
    void SetMorphSkill(int skillId, int level);
    // The damage that the character sheet shows for one skill, and for one element over both skills.
    DamageRange GetEchoDamage(EchoSkill which) const;
    DamageRange GetEchoDamage2(EchoElement element) const;

    // Requests to the server. A bool result says whether the request went out.
    bool UseItem(int item, const UseItemPos& at);
    bool ThrowAwayItem(int item);
    void MoveItem(const ItemPos& from, const ItemPos& to);
    void PickUpObj(int object);
    void ObjMouseClick(int object);
    // Acts on a ground object that the body has reached.
    void CheckObject(int object);
    // Sent only while the server waits for that window.
    void OnSelectFromUI(int answer, SelectUiKind kind, UIInfo window);
    void SendTextCmdToServer(int kind, std::string_view text);

    // Team.
    void ApplyTeamInfo(uint32_t id);
    void ApplySelfTeamInfo();
    bool ApplyCreateTeam() { return m_cTeam.ApplyCreate(); }
    void ApplyAddTeam(int npc);
    void AcceptTeamMember(uint32_t id);
    void TeamKickMember(uint32_t id);
    void ApplyTeamChangeCaptain(uint32_t id);
    bool ApplyTeamTeamMode(int mode);
    void LeaveTeam();
    void TeamInviteAdd(uint32_t id) { m_cTeam.InviteAdd(id); }
    void s2cApplyAddTeam(ByteReader message);

    // Trade.
    void TradeApplyStart(int npc, bool wager);
    bool TradeMoveMoney(int amount);
    void TradeDecision(TradeDecisionKind kind, int value);
    void TradeApplyLock() { TradeDecision(TRADE_LOCK, 0); }
    void s2cTradeApplyStart(ByteReader message);
    void s2cTradeChangeState(ByteReader message);
    void s2cTradeMoneySync(ByteReader message);
    void s2cTradeDecision(ByteReader message);

    // Scripts.
    void OnScriptAction(ByteReader message);
    // Fills in <npc>, <player> and <sex> as far as the text still fits a field of `size` bytes.
    void OnReplaceText(GameText& text, size_t size) const;
    // Calls a function of a loaded script. Gives the number it returned, 1 for any other outcome, 0 without the script.
    int ExecuteScript(std::string_view file, std::string_view function, int argument);

    int m_nPlayerIndex = 0;  // into Player
    int m_nIndex = 0;        // the body, into Npc
    int m_nGamePlatform = -1;

    int m_nLeftSkillID = 0;
    int m_nRightSkillID = 0;
    int m_nSelectedNpc = 0;
    int m_nSelectedObject = 0;
    int m_nDialogNpc = 0;  // the character being talked to
    bool m_bRunMode = true;
    uint32_t m_uMoveThrottle = 0;  // the world frame before which no walk or run request is sent
    AutoPathMode m_nAutoPathMode = AUTO_PATH_NONE;

    // Base points are the server's; current ones include equipment and states.
    int m_nStrength = 0;
    int m_nDexterity = 0;
    int m_nVitality = 0;
    int m_nEngergy = 0;
    int m_nLucky = 0;
    int m_nCurStrength = 0;
    int m_nCurDexterity = 0;
    int m_nCurVitality = 0;
    int m_nCurEngergy = 0;
    int64_t m_nExp = 0;
    int64_t m_nNextLevelExp = kFirstLevelExp;

    KItemList m_ItemList;
    BuySellInfo m_BuyInfo;
    KPlayerMenuState m_cMenuState;
    KTrade m_cTrade;
    KPlayerTeam m_cTeam;
    KPlayerFaction m_cFaction;
    KPlayerTask m_cTask;
    KPlayerPK m_cPK;
    KPlayerAI m_cAI;
    KPlayerPartner m_cPartner;

    int m_nLockState = 0;  // non-zero while the player has locked their items
    int m_nEnchaseMode = 0;
    int m_nEnchaseKind = 0;  // what the server opened the enchasing window for
    int m_nEquipExpand = 0;  // extra rows of the bag
    int m_nExpandBox = 0;    // extra boxes of the repository
    int m_nTitle = 0;
    bool m_bReloadTasks = false;  // the windows should read the task list again
    bool m_bServerFlag = false;   // comes with the periodic sync of life and mana
    GameText m_szSpouseName;

private:
    void ExpireTeamApplications();
    void SyncBody(const SyncCurPlayerMessage& sync);
    void ResetCurrentPoints();
    void ReCalcEquip();
    void ReCalcSuite();
    void ReCalcStrike();
    void SetFirstDamage();
    void SetFirstMagic();
    void SetBaseAttackRating();
    void SetBaseEvade();
    void SetBaseSpeedAndRadius();
    void ResetAttribute();
    void BeginTrade(uint32_t partnerId, bool wager);
    void EndTrade(const GameText& announcement);

    std::array<int, kExtPointCount> m_nExtPoint{};
};

inline constexpr int MAX_PLAYER = 2;
inline constexpr int kLocalPlayer = 1;
extern std::array<KPlayer, MAX_PLAYER> Player;

inline KPlayer& LocalPlayer() { return Player[kLocalPlayer]; }
