// The one interface through which the user interface drives the game core. Render thread only.
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/shell_codes.h"

class IClientCallback;
class KBuySell;
class KItem;
class KNpc;
class KPlayer;
class KPlayerAI;
class KSubWorld;
class KTeam;
struct KRPosition2;

struct FoundNpc {
    KUiPlayerItem player;
    int kind = 0;  // NPCKIND
};

struct FoundObject {
    int index = 0;
    int kind = 0;  // ObjectKind
};

// `npc`, `object` and `item` are pool indices. While the player trades, the calls that would move, aim or start
// another dealing are refused.
class iCoreShell {
public:
    virtual ~iCoreShell() = default;

    // One logic step.
    virtual void Breathe() = 0;
    // The size of a server message: 0 for an unused number, -1 when it carries its length or is out of range.
    virtual int GetProtocolSize(uint8_t protocol) const = 0;
    // Hands one whole server message to its handler.
    virtual void NetMsgCallbackFunc(std::span<const uint8_t> message) = 0;
    // Sends one whole packet that a window has built.
    virtual void SendNewDataToServer(std::span<const uint8_t> packet) = 0;
    virtual void SetRepresentAreaSize(int width, int height) = 0;
    virtual void SetCallDataChangedNofify(IClientCallback* callback) = 0;

    // The numbered calls; shell_codes.h gives each code's arguments and result.
    template <typename Result, typename... Args>
    Result OperationRequest(OperationCode<Result(Args...)> code, std::type_identity_t<Args>... args) {
        return Call(code, std::move(args)...);
    }
    template <typename Result, typename... Args>
    Result GetGameData(QueryCode<Result(Args...)> code, std::type_identity_t<Args>... args) {
        return Call(code, std::move(args)...);
    }
    template <typename Result, typename... Args>
    Result TeamOperation(TeamOperationCode<Result(Args...)> code, std::type_identity_t<Args>... args) {
        return Call(code, std::move(args)...);
    }
    template <typename Result, typename... Args>
    Result TongOperation(TongOperationCode<Result(Args...)> code, std::type_identity_t<Args>... args) {
        return Call(code, std::move(args)...);
    }

    // Sends the character to a view point. Modes are those of KNpc::ClientGotoPos.
    virtual void GotoWhere(int x, int y, int mode) = 0;
    // Stops a walk in place.
    virtual void SetNpcCurPos() = 0;
    // Starts the character's automatic walk to a point of the map's picture, as KScenePlaceC::SetPathFinder takes it.
    virtual void AutoWalkTo(int x, int y) = 0;
    // The user moves or aims by hand: the automatic play picks no target until the character stands.
    virtual void SetManualMove() = 0;

    // What lies under a view point. With `keep` it stays the player's selection.
    virtual std::optional<FoundNpc> FindSelectNPC(int x, int y, int relationMask, bool keep) = 0;
    virtual std::optional<FoundObject> FindSelectObject(int x, int y, bool keep) = 0;
    // The character of that name on the map.
    virtual std::optional<FoundNpc> FindSpecialNPC(std::string_view name) const = 0;
    virtual int GetNPCRelation(int npc) const = 0;

    // Selects a character and, if it is an enemy, goes after it with the skill.
    virtual bool LockSomeoneUseSkill(int npc, int skill) = 0;
    // Selects a character and, unless it is an enemy, walks up to it. 0 lets go of the target.
    virtual bool LockSomeoneAction(int npc) = 0;
    // Lets go of the character that the target panel shows: the locked one, else the selected one. True when it was
    // the locked one. Unlike OP_UNLOCK_TARGET it leaves the automatic play's target as it is and tells nobody.
    virtual bool DropShownTarget() = 0;
    // Walks to a ground object and acts on it. 0 lets go of it.
    virtual bool LockObjectAction(int object) = 0;
    // False when the character is busy; a skill other than the active one is then queued.
    virtual bool UseSkill(int x, int y, int skill, int mode) = 0;

    virtual void ApplyInviteTeam(int npc) = 0;
    virtual void ApplyAddTeam(int npc) = 0;
    virtual void TradeApplyStart(int npc, bool wager) = 0;
    virtual bool GetTradeState() const = 0;

    // What the player holds in a Currency.
    virtual int GetOwnValue(int currency) const = 0;
    virtual int GetTaskValue(int taskId) const = 0;
    virtual bool ThrowAwayItem(int item) = 0;
    virtual void MoveItem(int place, int fromX, int fromY, int toX, int toY) = 0;
    // The goods of the open shop; the last one's page tells the number of pages. With 0 goods a page all are on
    // page 0, and with -1 each has its own.
    virtual std::vector<KUiShopGoods> GetSuperShop(int perPage) const = 0;

    // Shows a chat bubble over a player, if the record still matches its character.
    virtual bool ChatSpecialPlayer(const KUiPlayerItem& who, std::string_view text) = 0;
    // Paints the player's figure for a window; see KNpcRes::DrawCustom.
    virtual void DrawCustom(int view, int group, int look, int transparency, int tint) = 0;
    // Plays a sprite once over the player's character, moved by dx, dy.
    virtual void PlayPlayerSprite(std::string_view file, int dx, int dy) = 0;

    // Logic steps since the start.
    virtual uint32_t GetLoopCount() const = 0;
    // The last round trip to the game server, in milliseconds.
    virtual uint32_t GetPing() const = 0;

    // Read-only views of the core's records for the windows that show them, so that a window changes the core only
    // through the calls above. A reference stays valid while the core lives; what it shows changes with each step.
    virtual const KPlayer& GetPlayer() const = 0;
    // The local player's character.
    virtual const KNpc& GetPlayerNpc() const = 0;
    virtual const KNpc& GetNpc(int npc) const = 0;
    virtual const KItem& GetItem(int item) const = 0;
    // The goods of the shops.
    virtual const KBuySell& GetShops() const = 0;
    // The map the player is on.
    virtual const KSubWorld& GetWorld() const = 0;
    // The player's team; its captain is KTeam::kNone outside one.
    virtual const KTeam& GetTeam() const = 0;
    // Map points along the rest of the route that the character walks by itself; empty when it walks none.
    virtual std::vector<KRPosition2> GetWalkingRoute() const = 0;
    // Writable, unlike the views above: the automatic-play window sets the local player's play in place.
    virtual KPlayerAI& GetPlayerAI() = 0;
    // The team's auto-accept, which that window sets in the same way.
    virtual bool& GetTeamAutoAccept() = 0;

private:
    template <typename Family, typename Result, typename... Args>
    Result Call(ShellCode<Family, Result(Args...)> code, std::type_identity_t<Args>... args) {
        return UnpackShellResult<Result>(Dispatch(ShellCall<Family>(code, std::move(args)...)));
    }

    virtual std::any Dispatch(const ShellCall<OperationFamily>& call) = 0;
    virtual std::any Dispatch(const ShellCall<QueryFamily>& call) = 0;
    virtual std::any Dispatch(const ShellCall<TeamOperationFamily>& call) = 0;
    virtual std::any Dispatch(const ShellCall<TongOperationFamily>& call) = 0;
};

// Creates the core on the first call.
iCoreShell* CoreGetShell();

// Null until the init scene has created the core.
inline iCoreShell* g_pCoreShell = nullptr;
