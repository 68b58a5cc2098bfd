// The per-frame update: the server's messages, then as many logic steps as the logic clock asks for.
#include <chrono>
#include <thread>

#include "base/timer.h"
#include "core/core_shell.h"
#include "game/game_world.h"
#include "game/server_link.h"
#include "net/game_client.h"
#include "net/protocol/numbers.h"

namespace {

constexpr uint64_t kStepsPerSecond = 18;
constexpr uint32_t kLongestStepCount = 2'000'000;  // the count and the clock restart beyond it
constexpr uint8_t kFirstGameMessage = 0x41;
constexpr uint8_t kLastGameMessage = 0xFC;

// The steps that the logic clock asks for by now.
uint32_t StepsDue() {
    const auto elapsed = static_cast<uint32_t>(g_cTimer.GetElapse());
    return static_cast<uint32_t>(uint64_t{elapsed} * kStepsPerSecond / 1000);
}

}  // namespace

void KGameWorld::Update(float) {
    const std::lock_guard lock(m_SceneMutex);
    if (m_bQuitting) return;
    switch (m_pLink->GetState()) {
        case ServerLink::State::Linked:
            TakeGameMessages();
            if (!m_bQuitting && g_pCoreShell) {
                StepCore();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return;
        case ServerLink::State::Reconnecting: return m_pLink->TakeAccountMessages();
        case ServerLink::State::Stopped: return;
    }
}

void KGameWorld::TakeGameMessages() {
    while (g_pClient && !m_bQuitting) {
        const CGameClient* const client = g_pClient.get();
        const ByteView frame = g_pClient->GetPackFromServer();
        if (frame.empty()) return;
        m_pLink->OnFrame();
        // A message may replace the game client or end the game, and so free the frame: then the rest is dropped.
        for (size_t position = 0; position < frame.size();) {
            if (frame[position] == S2C_SWITCH_GAME_SERVER) {
                m_pLink->ProcessSwitchGameSvrMsg(frame.subspan(position));
                break;
            }
            if (!DispatchMessage(frame, position) || m_bQuitting || g_pClient.get() != client) break;
        }
    }
}

bool KGameWorld::DispatchMessage(ByteView frame, size_t& position) {
    if (!g_pCoreShell) return false;
    const uint8_t protocol = frame[position];
    if (protocol < kFirstGameMessage || protocol > kLastGameMessage) return false;
    const int fixedSize = g_pCoreShell->GetProtocolSize(protocol);
    if (fixedSize == 0) return false;

    size_t size = 0;
    if (fixedSize > 0) {
        size = static_cast<size_t>(fixedSize);
    } else {
        const auto length = ByteReader(frame).ReadAt<uint16_t>(position + 1);
        if (!length) return false;
        size = size_t{*length} + 1;
    }
    // A message that would run past the end of its frame is not handed on.
    if (size > frame.size() - position) return false;
    g_pCoreShell->NetMsgCallbackFunc(frame.subspan(position, size));
    position += size;
    return true;
}

void KGameWorld::StepCore() {
    if (m_nStepCount > kLongestStepCount) RestartLogicClock();
    const uint32_t due = StepsDue();
    while (m_nStepCount < due && !m_bQuitting) {
        g_pCoreShell->Breathe();
        ++m_nStepCount;
    }
}

void KGameWorld::RestartLogicClock() {
    m_nStepCount = 0;
    g_cTimer.Start();
}

bool KGameWorld::isGameLoopPerfect() const { return m_nStepCount >= StepsDue(); }
