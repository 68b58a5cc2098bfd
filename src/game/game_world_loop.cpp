// The per-frame update: the server's messages, then as many logic steps as the logic clock asks for.
#include <chrono>
#include <thread>

#include "base/timer.h"
#include "core/core_shell.h"
#include "engine/clock.h"
#include "game/game_world.h"
#include "game/server_link.h"
#include "net/game_client.h"
#include "net/protocol/message_sizes.h"
#include "net/protocol/packet.h"

namespace {

constexpr uint64_t kStepsPerSecond = 18;
constexpr uint32_t kLongestStepCount = 2'000'000;  // the count and the clock restart beyond it

// What a display frame gives the server's messages: at most this long, in microseconds, and at most this many. The
// rest wait for the next frame, in order, so that a flood cannot hold the screen.
constexpr int64_t kMessageTime = 8'000;
constexpr int kMessagesPerFrame = 4'096;

// The steps that the logic clock asks for by now.
uint32_t StepsDue() {
    const auto elapsed = static_cast<uint32_t>(g_cTimer.GetElapse());
    return static_cast<uint32_t>(uint64_t{elapsed} * kStepsPerSecond / 1000);
}

}  // namespace

void KGameWorld::Update(float) {
    const std::lock_guard lock(m_SceneMutex);
    if (m_bQuitting) return;
    // After a long time in the background the link is rebuilt first, and the stale world is not stepped through it.
    if (m_pLink->NoticeLongPause()) RestartLogicClock();
    if (m_pLink->GetState() != ServerLink::State::Linked) m_pFrame.reset();
    m_pLink->PollConnection();
    switch (m_pLink->GetState()) {
        case ServerLink::State::Linked:
            TakeGameMessages();
            if (!m_bQuitting && g_pCoreShell && m_pLink->GetState() == ServerLink::State::Linked) {
                StepCore();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return;
        case ServerLink::State::Reconnecting: return m_pLink->TakeAccountMessages();
        case ServerLink::State::Stopped: return;
    }
}

void KGameWorld::TakeGameMessages() {
    const int64_t end = engine::clock::Microseconds() + kMessageTime;
    for (int taken = 0; g_pClient && !m_bQuitting;) {
        if (!m_pFrame || m_pFrame->client != g_pClient.get()) {
            const ByteView received = g_pClient->GetPackFromServer();
            if (received.empty()) {
                m_pFrame.reset();
                return;
            }
            m_pFrame = std::make_unique<ReceivedFrame>(g_pClient.get(), received);
        }
        if (taken == kMessagesPerFrame || engine::clock::Microseconds() >= end) return m_pLink->OnBacklog();

        const ByteView message = g_pCoreShell ? m_pFrame->walk.Next() : ByteView{};
        if (!message.empty()) {
            m_Shell.NetMsgCallbackFunc(message);
            ++taken;
            continue;
        }
        const std::unique_ptr<ReceivedFrame> frame = std::move(m_pFrame);
        m_pLink->OnFrame(frame->walk.GetEnd() != MessageWalk::End::kBroken);
        if (frame->walk.Order() && !m_bQuitting && g_pClient.get() == frame->client) {
            m_pLink->ProcessSwitchGameSvrMsg(MakePacket(*frame->walk.Order()));
        }
    }
}

void KGameWorld::StepCore() {
    if (m_nStepCount > kLongestStepCount) RestartLogicClock();
    const uint32_t due = StepsDue();
    while (m_nStepCount < due && !m_bQuitting) {
        m_Shell.Breathe();
        ++m_nStepCount;
    }
}

void KGameWorld::RestartLogicClock() {
    m_nStepCount = 0;
    g_cTimer.Start();
}

bool KGameWorld::isGameLoopPerfect() const { return m_nStepCount >= StepsDue(); }
