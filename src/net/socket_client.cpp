#include "net/socket_client.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <exception>
#include <system_error>
#include <thread>

#include "base/analytics.h"
#include "base/byte_reader.h"
#include "base/deployment.h"
#include "base/format.h"
#include "engine/log.h"
#include "engine/message_box.h"
#include "net/handshake.h"

std::atomic<bool> m_bIsGameSevConnecting = false;
std::atomic<bool> m_bIsClientConnecting = false;

namespace {

using namespace std::chrono_literals;
// The peer is a real machine, so these waits do not follow the game's clock.
using RealClock = std::chrono::steady_clock;

constexpr size_t kReadBufferSize = 512 * 1024;
constexpr auto kReadInterval = 1ms;
constexpr auto kHandshakeBudget = 5s;
constexpr auto kWriteBudget = 2s;

int MillisecondsUntil(RealClock::time_point deadline) {
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(deadline - RealClock::now()).count());
}

bool ReportHandshakeFailure(int error) {
    logAppEvent("network_diconnected_verify_cipher", error, 0);
    return false;
}

bool ReportHandshakeError(int error) {
    if (error != 0) {
        engine::Log("WaitAndVerifyCipher : %s (%d)", std::generic_category().message(error).c_str(), error);
    } else {
        engine::Log("WaitAndVerifyCipher : %s ",
                    "No messages are available to be received and the peer has performed an orderly shutdown");
    }
    return ReportHandshakeFailure(error);
}

}  // namespace

CSocketClient::CSocketClient(bool isGameClient) : m_bIsGameClient(isGameClient), m_readBuffer(kReadBufferSize) {}

LinkStatistics CSocketClient::GetStatistics() {
    const CCriticalSection::Owner lock(m_connectionLock);
    return m_statistics;
}

bool CSocketClient::StartConnections(const std::string& address, uint16_t port) {
    if (GetStatistics().open) return false;
    Stop();  // the previous connection's reader

    const CCriticalSection::Owner lock(m_connectionLock);
    m_socket = CSocket::Create();
    if (!m_socket.IsOpen()) {
        engine::ShowMessageBox(Format("INVALID_SOCKET:%d", m_socket.Descriptor()), "CreateConnectionSocket");
        return false;
    }
    m_bCipherPending = true;
    const bool connected = m_socket.Connect_(address, port) ? WaitAndVerifyCipher() : ReportHandshakeError(errno);
    if (!connected) {
        CloseSocket();
        return false;
    }
    m_statistics = {.open = true, .localPort = m_socket.LocalPort()};
    return true;
}

void CSocketClient::StopConnections() {
    const CCriticalSection::Owner lock(m_connectionLock);
    CloseSocket();
}

void CSocketClient::CloseSocket() {
    if (!m_socket.IsOpen()) return;
    m_socket.AbortiveClose();
    m_statistics.open = false;
    OnStopConnections();
}

bool CSocketClient::ReceiveHandshake(std::span<uint8_t> handshake) {
    const auto deadline = RealClock::now() + kHandshakeBudget;
    while (!handshake.empty()) {
        const auto waitStart = RealClock::now();
        if (!m_socket.WaitReadable(MillisecondsUntil(deadline))) {
            engine::Log("WaitAndVerifyCipher timeout elapsed time  : %.5lf ",
                        std::chrono::duration<double>(RealClock::now() - waitStart).count());
            return ReportHandshakeFailure(ETIMEDOUT);
        }
        const CSocket::Transfer received = m_socket.Receive(handshake);
        if (received.ended) return ReportHandshakeError(received.error);
        handshake = handshake.subspan(received.bytes);
    }
    return true;
}

bool CSocketClient::WaitAndVerifyCipher() {
    std::array<uint8_t, sizeof(Handshake)> bytes;
    if (!ReceiveHandshake(bytes)) return false;

    const Handshake handshake = *ByteReader(bytes).Read<Handshake>();
    if (handshake.protocol != kHandshakeProtocol) return ReportHandshakeError(EPROTO);
    if (handshake.cipherMode != 0) {
        engine::ShowMessageBox("Server send cliper mode error", "cliper");
        return false;
    }
    const Deployment::Protocol& step = GetDeployment().protocol;
    m_recvKey = {~handshake.invertedRecvKey, step.keyMultiplier, step.keyAddend};
    m_sendKey = {~handshake.invertedSendKey, step.keyMultiplier, step.keyAddend};
    m_bCipherPending = false;
    return true;
}

void CSocketClient::Run() {
    while (IsRunning() && Poll()) std::this_thread::sleep_for(kReadInterval);
}

bool CSocketClient::IsReading() { return (m_bIsGameClient || !m_bIsGameSevConnecting) && CanReceive(); }

bool CSocketClient::Poll() {
    const CCriticalSection::Owner lock(m_connectionLock);
    try {
        if (m_socket.IsOpen() && IsReading()) OnRead();
    } catch (const std::exception& error) {
        engine::Log("Receiving failed: %s", error.what());
        CloseSocket();
    }
    return m_socket.IsOpen();
}

void CSocketClient::OnRead() {
    const CSocket::Transfer received = m_socket.Receive(m_readBuffer);
    if (received.ended) {
        logAppEvent("network_diconnected", received.error, 0);
        CloseSocket();
    } else if (received.bytes > 0) {
        ReadCompleted(std::span(m_readBuffer).first(received.bytes));
        m_statistics.bytesReceived += received.bytes;
    }
}

bool CSocketClient::Write(std::span<const uint8_t> bytes) {
    const CCriticalSection::Owner lock(m_connectionLock);
    const auto deadline = RealClock::now() + kWriteBudget;
    while (m_socket.IsOpen()) {
        const CSocket::Transfer sent = m_socket.Send(bytes);
        m_statistics.bytesSent += sent.bytes;
        bytes = bytes.subspan(sent.bytes);
        if (bytes.empty()) return true;
        // The key has moved on, so the server could not read anything that followed a lost frame.
        if (sent.ended || !m_socket.WaitWritable(MillisecondsUntil(deadline))) {
            logAppEvent("network_diconnected", sent.ended ? sent.error : ETIMEDOUT, 0);
            CloseSocket();
        }
    }
    return false;
}
