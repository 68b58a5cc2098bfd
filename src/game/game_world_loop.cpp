// The per-frame update: the server's messages, then as many logic steps as the logic clock asks for.
#include <chrono>
#include <thread>

#include "base/timer.h"
#include "core/core_shell.h"
#include "game/game_world.h"
#include "game/server_link.h"
#include "net/game_client.h"
#include "net/protocol/message_sizes.h"
#include "net/protocol/packet.h"

namespace {

constexpr uint64_t kStepsPerSecond = 18;
constexpr uint32_t kLongestStepCount = 2'000'000;  // the count and the clock restart beyond it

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
        const ByteView received = g_pClient->GetPackFromServer();
        if (received.empty()) return;
        m_pLink->OnFrame();
        if (!g_pCoreShell) continue;
        // A message may replace the game client or end the game, and so free what it received: the walk goes on over
        // a copy, and what follows such a message is dropped.
        const Bytes frame(received.begin(), received.end());
        const auto order = WalkMessages(frame, [this, client](ByteView message) {
            if (!m_bQuitting && g_pClient.get() == client) g_pCoreShell->NetMsgCallbackFunc(message);
        });
        if (order && !m_bQuitting && g_pClient.get() == client) {
            m_pLink->ProcessSwitchGameSvrMsg(MakePacket(*order));
        }
    }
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
