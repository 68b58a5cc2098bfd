// The core shell's typed calls.
#include "core/core_shell.h"

#include <algorithm>

#include "core/autoplay/auto_robot_mgr.h"
#include "core/client_callback.h"
#include "core/core.h"
#include "core/item/buy_sell.h"
#include "core/item/item.h"
#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/player/player.h"
#include "core/player/team.h"
#include "core/protocol/client_commands.h"
#include "core/protocol/protocol_process.h"
#include "core/shell/handlers.h"
#include "core/world/object.h"
#include "core/world/sub_world.h"
#include "net/protocol/message_sizes.h"
#include "scene/scene_place.h"

namespace {

// The items that are the item mall's coins.
constexpr int kCoinGenre = 4;
constexpr int kCoinDetail = 47;

KNpc& Body() { return LocalPlayer().Body(); }

// The guard shared by the calls that move, target or deal with others: they do nothing while a
// trade is on.
bool IsTrading() { return LocalPlayer().CheckTrading(); }

// Leaves the group id at its default; FindSpecialNPC fills it in afterwards.
FoundNpc Describe(const KNpc& npc) {
    return {
        .player = {.name = npc.m_strName, .id = npc.GetID(), .index = npc.m_nIndex, .menuState = npc.GetMenuState()},
        .kind = npc.GetKind()};
}

// Puts the game's global objects behind one interface. Typed calls act on them directly, while
// numbered calls go through the handler tables, which are the only data the class holds itself.
class KCoreShell final : public iCoreShell {
public:
    // CoreGetShell builds this object before it calls g_InitCore, so the Add functions should only
    // register. The item handlers keep to this: they ask for LocalPlayer() when they are called,
    // not when they are added.
    KCoreShell() {
        AddPlayerOperations(m_Operations);
        AddItemOperations(m_Operations);
        AddPlayerQueries(m_Queries);
        AddItemQueries(m_Queries);
        AddTeamOperations(m_TeamOperations);
    }

    // The world moves first, so the scene and then the automatic play work on the state that this
    // turn has produced.
    void Breathe() override {
        g_SubWorldSet.MainLoop();
        g_ScenePlace.Breathe();
        AutoRobotMgr::Singleton().Activate();
    }

    int GetProtocolSize(uint8_t protocol) const override { return ProtocolSize(protocol); }

    void NetMsgCallbackFunc(std::span<const uint8_t> message) override { g_ProtocolProcess.ProcessNetMsg(message); }

    void SendNewDataToServer(std::span<const uint8_t> packet) override { SendToServer(packet); }

    // The world and the scene each take the view size, so both have to be told or they would work
    // with different areas.
    void SetRepresentAreaSize(int width, int height) override {
        CurrentWorld().SetViewSize(static_cast<float>(width), static_cast<float>(height));
        g_ScenePlace.RepresentShellReset();
        g_ScenePlace.SetRepresentAreaSize(width, height);
    }

    void SetCallDataChangedNofify(IClientCallback* callback) override { SetClientCallback(callback); }

    void GotoWhere(int x, int y, int mode) override {
        // Both ends of the mode range are allowed; a mode outside it is dropped without a word,
        // like a move during a trade.
        if (IsTrading() || mode < GOTO_BY_TOGGLE || mode > GOTO_RUN) return;
        KPlayer& player = LocalPlayer();
        // The automatic path is stopped before the new destination is set, so that the two do not
        // compete for the body.
        player.StopAutoPath();
        const MapPoint to = CurrentWorld().GetMpsByLocalPosition(x, y);
        Body().ClientGotoPos(to.x, to.y, mode);
        player.m_uMoveThrottle = 0;
        player.m_cAI.m_bManualMove = true;
    }

    // Makes the spot where the body stands its new destination, in place of the one it was heading
    // for. Unlike GotoWhere, it neither checks for a trade nor marks the move as manual.
    void SetNpcCurPos() override {
        const MapPoint at = CurrentWorld().NewMap2Mps(Body().m_Place);
        Body().ClientGotoPos(at.x, at.y);
    }

    void AutoWalkTo(int x, int y) override { g_ScenePlace.SetPathFinder(x, y); }

    void SetManualMove() override { LocalPlayer().m_cAI.m_bManualMove = true; }

    std::optional<FoundNpc> FindSelectNPC(int x, int y, int relationMask, bool keep) override {
        KPlayer& player = LocalPlayer();
        player.FindSelectNpc(x, y, relationMask);
        // The search leaves its result in the player. Without `keep` it is read and cleared in one
        // step: if NPC 12 was found, 12 is described and m_nSelectedNpc is 0 afterwards.
        const int npc = keep ? player.m_nSelectedNpc : std::exchange(player.m_nSelectedNpc, 0);
        if (!IsNpcIndex(npc)) return std::nullopt;
        return Describe(Npc[npc]);
    }

    std::optional<FoundObject> FindSelectObject(int x, int y, bool keep) override {
        KPlayer& player = LocalPlayer();
        player.FindSelectObject(x, y);
        // Same read-and-clear as in FindSelectNPC, on the player's selected object.
        const int object = keep ? player.m_nSelectedObject : std::exchange(player.m_nSelectedObject, 0);
        if (!IsObjectIndex(object)) return std::nullopt;
        return FoundObject{.index = object, .kind = Object[object].GetKind()};
    }

    std::optional<FoundNpc> FindSpecialNPC(std::string_view name) const override {
        const auto npc = std::ranges::find_if(Npc, [&](const KNpc& n) { return n.IsOnMap() && n.m_strName == name; });
        // The test for an empty name matters, since an empty name would otherwise match an NPC on
        // the map that has none. When several share the name, the first in the array is taken.
        if (name.empty() || npc == Npc.end()) return std::nullopt;
        FoundNpc found = Describe(*npc);
        found.player.groupId = npc->m_nGroup;
        return found;
    }

    // An index that names no NPC gives RELATION_NONE, so callers may pass one unchecked.
    int GetNPCRelation(int npc) const override {
        return IsNpcIndex(npc) ? NpcSet.GetRelation(LocalPlayer().m_nIndex, npc) : RELATION_NONE;
    }

    // True only when an enemy has become the target of both the body and its AI. On false the
    // selection, and even the active or queued skill, may already have changed.
    bool LockSomeoneUseSkill(int npc, int skill) override {
        if (IsTrading() || !IsNpcIndex(npc) || npc == LocalPlayer().m_nIndex) return false;
        KNpc& body = Body();
        KPlayerAI& ai = LocalPlayer().m_cAI;
        body.m_Target.selected = npc;
        if (body.CheckCanSkill()) {
            body.SetActiveSkill(skill);
        } else {
            // Asking again for the attack that is already going on must not queue it once more. If
            // the AI is active against NPC 30 with skill 5 and nothing is queued, another request
            // for 30 and 5 ends here.
            const bool alreadyAtIt = ai.m_nTargetNpc == npc && ai.IsActiving() && body.m_nActiveSkillId == skill &&
                                     body.m_QueuedSkill.id == 0;
            if (alreadyAtIt) return false;
            body.m_QueuedSkill.id = skill;
        }
        if (GetNPCRelation(npc) != RELATION_ENEMY) return false;
        ai.m_nTargetNpc = npc;
        body.m_Target.npc = npc;
        return true;
    }

    bool LockSomeoneAction(int npc) override {
        if (IsTrading()) return false;
        // The player's own NPC can be chosen only when this task value is not zero.
        if (npc == LocalPlayer().m_nIndex && GetTaskValue(task_value::kMaySelectSelf) == 0) return false;
        NpcTargets& target = Body().m_Target;
        // Passing an index that names no NPC is the way to let go: the target and the followed NPC
        // are cleared, the selection stays, and the call succeeds.
        if (!IsNpcIndex(npc)) {
            target.npc = 0;
            target.followed = 0;
            return true;
        }
        target.selected = npc;
        // The reverse of LockSomeoneUseSkill: here an enemy is selected but not made the target,
        // while others become both.
        if (GetNPCRelation(npc) == RELATION_ENEMY) return false;
        target.npc = npc;
        return true;
    }

    // Lets go in two steps. With a locked target and a selection, the first call clears the lock
    // and gives true; the second clears the selection and gives false.
    bool DropShownTarget() override {
        NpcTargets& target = Body().m_Target;
        if (target.locked >= 1) {
            target.locked = 0;
            return true;
        }
        target.selected = 0;
        return false;
    }

    // False only during a trade. Clearing the object counts as success too.
    bool LockObjectAction(int object) override {
        if (IsTrading()) return false;
        if (IsObjectIndex(object)) {
            Body().m_Target.object = object;
            LocalPlayer().m_cAI.m_nTargetObj = object;
        } else {
            Body().m_Target.object = 0;
        }
        return true;
    }

    // True means that the skill became active and was passed on. While the body is busy the skill
    // is queued instead, with its point and mode, and the answer is false.
    bool UseSkill(int x, int y, int skill, int mode) override {
        KNpc& body = Body();
        if (!body.CheckCanSkill()) {
            if (skill != body.m_nActiveSkillId) {
                // The whole record is replaced, so `used` has to be carried over or it would fall
                // back to its default.
                body.m_QueuedSkill = {.id = skill, .x = x, .y = y, .mode = mode, .used = body.m_QueuedSkill.used};
            }
            return false;
        }
        if (!body.SetActiveSkill(skill)) return false;
        body.m_SkillList.UseSkill(x, y, mode);
        return true;
    }

    void ApplyInviteTeam(int npc) override {
        // The invitation goes by the NPC's id, not by its index, which the two calls below pass
        // on.
        if (!IsTrading() && IsNpcIndex(npc)) LocalPlayer().TeamInviteAdd(Npc[npc].GetID());
    }

    void ApplyAddTeam(int npc) override {
        if (!IsTrading() && IsNpcIndex(npc)) LocalPlayer().ApplyAddTeam(npc);
    }

    void TradeApplyStart(int npc, bool wager) override {
        if (!IsTrading() && IsNpcIndex(npc)) LocalPlayer().TradeApplyStart(npc, wager);
    }

    bool GetTradeState() const override { return IsTrading(); }

    // An unknown currency gives 0, which callers cannot tell from owning none.
    int GetOwnValue(int currency) const override {
        constexpr int kAny = -1;
        const KItemList& items = LocalPlayer().m_ItemList;
        switch (currency) {
            case CURRENCY_MONEY: return items.GetEquipmentMoney();
            // Coins are items, so they are counted in the bag; those in the store box are left
            // out.
            case CURRENCY_COINS:
                return items.CountCommonItem(NATURE_PLAIN, kCoinGenre, kCoinDetail, kAny, kAny, POS_BAG);
            case CURRENCY_POINTS: return GetTaskValue(task_value::kPoints);
            case CURRENCY_BLESSING: return GetTaskValue(task_value::kBlessing);
            case CURRENCY_REPUTATION: return GetTaskValue(task_value::kReputation);
            case CURRENCY_ACCUMULATED: return GetTaskValue(task_value::kAccumulated);
            case CURRENCY_HONOUR: return GetTaskValue(task_value::kHonour);
            case CURRENCY_RENOWN: return GetTaskValue(task_value::kRenown);
            default: return 0;
        }
    }

    int GetTaskValue(int taskId) const override { return LocalPlayer().m_cTask.GetSaveVal(taskId); }

    bool ThrowAwayItem(int item) override { return LocalPlayer().ThrowAwayItem(item); }

    // Only sends the request; no item is moved here. OP_MOVE_ITEM takes another way, through the
    // player's own MoveItem.
    void MoveItem(int place, int fromX, int fromY, int toX, int toY) override {
        if (!IsTrading()) SendClientCmdMoveItem(place, fromX, fromY, toX, toY);
    }

    std::vector<KUiShopGoods> GetSuperShop(int perPage) const override { return ListShopGoods(perPage); }

    bool ChatSpecialPlayer(const KUiPlayerItem& who, std::string_view text) override {
        // The slot may hold a different NPC by now, so the id must still match the record before
        // the text is shown over it.
        if (!IsNpcIndex(who.index) || Npc[who.index].GetID() != who.id) return false;
        Npc[who.index].SetChatInfo(text);
        return true;
    }

    void DrawCustom(int view, int group, int look, int transparency, int tint) override {
        KNpcRes::DrawCustom(view, Body().m_nSettingIdx, Body().m_nClass, group, look, transparency, tint);
    }

    void PlayPlayerSprite(std::string_view file, int dx, int dy) override { Body().m_Res.SetSpecialSpr(file, dx, dy); }

    uint32_t GetLoopCount() const override { return g_SubWorldSet.m_nLoopCount; }
    uint32_t GetPing() const override { return g_SubWorldSet.m_nPing; }

    const KPlayer& GetPlayer() const override { return LocalPlayer(); }
    const KNpc& GetPlayerNpc() const override { return LocalPlayer().Body(); }
    // The index is used as it comes, here and in GetItem, so the caller has to pass a valid one.
    const KNpc& GetNpc(int npc) const override { return Npc[npc]; }
    const KItem& GetItem(int item) const override { return Item[item]; }
    const KBuySell& GetShops() const override { return BuySell; }
    const KSubWorld& GetWorld() const override { return CurrentWorld(); }
    const KTeam& GetTeam() const override { return g_Team[0]; }
    std::vector<KRPosition2> GetWalkingRoute() const override {
        std::vector<KRPosition2> route;
        AutoRobotMgr::Singleton().GetWalkingPos(route);
        return route;
    }
    // This and the next call hand out references: what the caller writes takes effect in the
    // player at once.
    KPlayerAI& GetPlayerAI() override { return LocalPlayer().m_cAI; }
    bool& GetTeamAutoAccept() override { return LocalPlayer().m_cTeam.m_bAutoAccept; }

private:
    // The type of the call picks the table, so equal numbers in different families cannot be mixed
    // up.
    std::any Dispatch(const ShellCall<OperationFamily>& call) override { return m_Operations.Dispatch(call); }
    std::any Dispatch(const ShellCall<QueryFamily>& call) override { return m_Queries.Dispatch(call); }
    std::any Dispatch(const ShellCall<TeamOperationFamily>& call) override { return m_TeamOperations.Dispatch(call); }
    // The protocol has no guild requests.
    std::any Dispatch(const ShellCall<TongOperationFamily>&) override { return {}; }

    OperationHandlers m_Operations;
    QueryHandlers m_Queries;
    TeamOperationHandlers m_TeamOperations;
};

}  // namespace

// The shell is built on the first call and lives until the program ends. g_InitCore runs on every
// call, so it has to bear being repeated.
iCoreShell* CoreGetShell() {
    static KCoreShell g_CoreShell;
    g_InitCore();
    return &g_CoreShell;
}
