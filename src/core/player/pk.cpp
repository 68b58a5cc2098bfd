/*
 * Holds the client's copy of the player's feud, duel and PK value. The setters store a new state
 * and announce feud and PK value changes, while the two Apply functions only check and send, so a
 * request changes no field here until a setter is called. Starting or ending a duel first ends the
 * feud. Active counts down a pending feud but never makes it active; that takes another call of
 * SetEnmityPKState.
 */
#include "core/player/pk.h"

#include <algorithm>

#include "base/format.h"
#include "core/client_callback.h"
#include "core/npc/npc.h"
#include "core/npc/npc_set.h"
#include "core/player/player.h"
#include "core/protocol/client_commands.h"
#include "net/protocol/player_messages.h"

namespace {

constexpr int kMaxPKValue = 10;
constexpr int kEnmityWaitSteps = 90;  // five seconds

void Announce(const GameText& text) { PostSystemMessage(text, SMT_NORMAL, SMCT_NONE, 1); }

}  // namespace

// Builds a fresh object that carries over the one named field, so a field added to the class later
// is reset here without further work.
void KPlayerPK::Init() { *this = {.m_nPKValue = m_nPKValue}; }

void KPlayerPK::Active() {
    // Stops at 0 and stays pending there. The 90 steps for five seconds mean 18 calls a second.
    if (m_nEnmityState == ENMITY_PENDING && m_nEnmityCountdown > 0) --m_nEnmityCountdown;
}

void KPlayerPK::SetEnmityPKState(int state, int partnerId, std::string_view name) {
    if (state == ENMITY_NONE) {
        // SetExercisePKState comes through here even when there is no feud, and then nothing may
        // be announced.
        if (m_nEnmityState != ENMITY_NONE) Announce("Trạng thái cừu sát kết thúc"_tcvn);
        m_nEnmityState = ENMITY_NONE;
        m_nEnmityCountdown = 0;
        m_dwEnmityID = 0;
        m_szEnmityName.clear();
    } else if (state == ENMITY_PENDING) {
        m_nEnmityState = ENMITY_PENDING;
        m_nEnmityCountdown = kEnmityWaitSteps;
        m_dwEnmityID = partnerId;
        m_szEnmityName = name;
        Announce(t_sprintf("%s cùng với Bạn tiến hành cừu sát"_tcvn, name));
        Announce("Sau 5 giây bắt đầu tiến hành cừu sát"_tcvn);
    } else {
        m_nEnmityState = ENMITY_ACTIVE;
        m_nEnmityCountdown = 0;
        if (partnerId > 0) m_dwEnmityID = partnerId;
        if (!name.empty()) m_szEnmityName = name;
        Announce("Bắt đầu tiến hành cừu sát"_tcvn);
    }
}

void KPlayerPK::SetExercisePKState(bool on, int partnerId, std::string_view name) {
    SetEnmityPKState(ENMITY_NONE);
    m_bExercise = on;
    m_dwExerciseID = on ? partnerId : 0;
    m_szExerciseName = on ? name : std::string_view();
}

void KPlayerPK::SetPKValue(int value) {
    // The announcement shows the stored value, not the given one: 12 is kept and shown as 10, and
    // -3 as 0.
    m_nPKValue = std::clamp(value, 0, kMaxPKValue);
    PostSystemMessage(t_sprintf("Trị số PK hiện tại là %d"_tcvn, m_nPKValue));
}

void KPlayerPK::ApplySetPkState(int mode) { SendToServer(SetPKStatePacket{.mode = static_cast<uint8_t>(mode)}); }

void KPlayerPK::ApplyEnmityPK(uint32_t id) {
    if (m_nEnmityState != ENMITY_NONE) {
        PostSystemMessage("Bạn đang cùng với người khác giết thù!"_tcvn);
    } else if (!LocalPlayer().Body().IsFightMode()) {
        PostSystemMessage("Bạn hiện giờ đang ở trong trạng thái phi chiến đấu!"_tcvn);
    } else if (const int foe = NpcSet.SearchID(id); foe != 0 && Npc[foe].IsKindPlayer()) {
        SendToServer(EnmityPKPacket{.npcId = id});
    }
}
