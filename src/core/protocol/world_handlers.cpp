// Entering a map, the pings and the numbered notices.
#include "base/string_util.h"
#include "core/chat_view.h"
#include "core/client_callback.h"
#include "core/core.h"
#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/player/player.h"
#include "core/protocol/client_commands.h"
#include "core/protocol/handlers.h"
#include "core/world/sub_world.h"
#include "engine/clock.h"
#include "net/protocol/world_messages.h"

namespace {

// Keeps the low 32 bits of the clock, which is enough because only differences between two
// readings are used.
uint32_t PingClock() { return static_cast<uint32_t>(engine::clock::WallMilliseconds()); }

// The targets refer to characters and objects of the map being left, so both the body's and the
// automatic player's are cleared before the new map is loaded. The stand command then ends
// whatever the character was doing.
void HaltForMapChange(KPlayer& player) {
    KNpc& body = player.Body();
    body.ClearFlyChar();
    body.m_Target.npc = body.m_Target.followed = body.m_Target.object = body.m_Target.locked = 0;
    player.m_cAI.m_nTargetNpc = player.m_cAI.m_nTargetObj = 0;
    body.ProcNetCommand(DO_STAND);
    body.SetInstantSpr(kInstantRevive);
}

void SyncWorld(const SyncWorldMessage& message) {
    // On the first entry there is no player character yet and the index is 0, so there is nothing
    // to halt.
    if (LocalPlayer().m_nIndex > 0) HaltForMapChange(LocalPlayer());
    if (g_pWorldChangeView) {
        g_pWorldChangeView->NotifyToCloseIfVisible();
        g_pWorldChangeView->NotifyToSyncWorld();
    }
    KSubWorld& world = CurrentWorld();
    world.m_strName = FieldText(message.mapName);
    world.LoadMapC(message.mapId, message.worldId, message.regionId, 0, 0, true);
    NpcSet.CheckBalance();
    // Set after the map is loaded, so that loading cannot replace the server's frame. SyncEnd
    // later hands this value to the music.
    world.m_nFrame = static_cast<uint32_t>(message.frame);
}

// Relies on SyncWorld having set the map and its frame. The interface is told that the game starts
// only after the skill, the music and the PK state are ready, since it may read them at once.
void SyncEnd(const SyncEndMessage&) {
    SendToServer(SyncEndPacket{});
    m_bIsPlayerInGame = true;
    KPlayer& player = LocalPlayer();
    player.SetDefaultImmedSkill();
    g_SubWorldSet.m_cMusic.Start(CurrentWorld().m_nMapId, CurrentWorld().m_nFrame, player.Body().IsFightMode());
    player.m_cPK.Init();
    CoreDataChanged(NTF_START_GAME);
    player.m_bReloadTasks = true;
}

// The server's value goes back unchanged, together with the client's own clock, which
// ServerReplyClientPing needs to find the delay.
void s2cPing(const PingMessage& message) {
    SendToServer(PingPacket{.serverValue = message.serverValue, .clientTime = PingClock()});
}

void ServerReplyClientPing(const PingReplyMessage& message) {
    // Half the round trip. The subtraction is unsigned, so it holds across a wrap of the clock:
    // sent at 0xFFFFFFF0 and answered at 0x10 makes 32 ms, hence a ping of 16.
    g_SubWorldSet.m_nPing = (PingClock() - message.clientTime) / 2;
}

// Of the value's nine decimal digits, the first four name the picture and the last one waives the puzzle.
void AskCaptcha(int value) {
    // For 123400001 the ninth digit is 1, so success is reported at once. For 123400000 it is 0,
    // and picture 1234 is shown.
    const int waived = VDM_StringGetValue(1, value, 9);
    if (waived > 0) {
        onCaptchaSuccess();
    } else {
        CoreDataChanged(NTF_SHOW_CAPTCHA, VDM_StringGetValue(4, value, 1));
    }
}

void s2cNotifyClient(const NotifyClientMessage& message) {
    using enum ServerNotice;
    KPlayer& player = LocalPlayer();
    const int value = message.value;
    // Kinds from kFirstExtPoint upward form an open range in which the distance from the first is
    // the point's index, so kFirstExtPoint + 2 sets point 2. They have no cases below and would be
    // dropped by the switch's default.
    if (message.kind >= kFirstExtPoint) {
        return player.SetExtPoint(static_cast<int>(message.kind) - static_cast<int>(kFirstExtPoint), value);
    }
    switch (message.kind) {
        case kQuitGame: return CoreDataChanged(NTF_QUIT_GAME);
        case kBagExpansion: return player.SetEquipExpand(value);
        case kStoreExpansion: return player.SetExpandBox(value);
        case kLockState: return player.SetLockState(value);
        // The kind is stored before the notice goes out, so that whoever handles the notice
        // already finds it in the player.
        case kOpenEnchase: player.m_nEnchaseKind = value; return CoreDataChanged(NTF_OPEN_ENCHASE, value);
        case kEnchaseMode: return player.SetEnchaseMode(value);
        case kOpenTreasureChest: return CoreDataChanged(NTF_OPEN_TREASURE_CHEST, value);
        case kAddWeightMax: return player.AddWeightMax(value);
        case kOpenMouseGet: return CoreDataChanged(NTF_OPEN_MOUSE_GET);
        case kGroupValue: player.Body().m_nGroup = value; return;
        case kCaptcha: return AskCaptcha(value);
        case kRollCall: return SendClientCmdNotify(NOTIFY_ROLL_CALL, 0);
        default: return;
    }
}

}  // namespace

void AddWorldHandlers(KProtocolProcess& table) {
    table.On(SyncWorld);
    table.On(SyncEnd);
    table.On(s2cPing);
    table.On(ServerReplyClientPing);
    table.On(s2cNotifyClient);
}
