/*
 * Connects to a server, checks its handshake and then moves raw bytes both ways under one lock.
 * StartConnections opens the socket, and PollConnection is called repeatedly until the handshake
 * has come whole and yielded the two cipher keys. From then on Poll, run by the reader thread or
 * called directly, hands received bytes to ReadCompleted and retries queued ones, while Write
 * queues its bytes and flushes at once. A lost link ends in CloseSocket, which drops the queue and
 * calls OnStopConnections with the lock still held.
 */
#include "net/socket_client.h"

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>

#include "base/analytics.h"
#include "base/byte_reader.h"
#include "base/deployment.h"
#include "base/format.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/message_box.h"
#include "net/handshake.h"

std::atomic<bool> m_bIsGameSevConnecting = false;
std::atomic<bool> m_bIsClientConnecting = false;

namespace {

using namespace std::chrono_literals;

constexpr size_t kReadBufferSize = 512 * 1024;
constexpr auto kReadInterval = 1ms;
// The whole handshake, in milliseconds. It is polled by the frame, so it follows the game's clock.
constexpr int64_t kHandshakeBudget = 5'000;
// Far more than the player's commands while a slow link catches up.
constexpr size_t kSendQueueLimit = 256 * 1024;
// How long waiting bytes may find the socket full, in milliseconds of the engine's clock: as long as the game link's
// watchdog waits for a silent server.
constexpr int64_t kSendPatience = 10'000;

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
    {
        // The lock is given up before Stop, which joins the reader: the reader takes the same lock
        // in Poll, so joining while holding it could wait forever.
        const CCriticalSection::Owner lock(m_connectionLock);
        if (m_socket.IsOpen()) return false;  // a connection is being made or is up
    }
    Stop();  // the previous connection's reader

    const CCriticalSection::Owner lock(m_connectionLock);
    m_Progress = ConnectProgress::kFailed;
    m_socket = CSocket::Create();
    if (!m_socket.IsOpen()) {
        engine::ShowMessageBox(engine::DisplayView(Format("INVALID_SOCKET:%d", m_socket.Descriptor())),
                               "CreateConnectionSocket");
        return false;
    }
    m_bCipherPending = true;
    m_sendQueue.clear();
    if (!m_socket.Connect_(address, port)) {
        // Read before CloseSocket, whose system calls may overwrite errno.
        ReportHandshakeError(errno);
        CloseSocket();
        return false;
    }
    // Members not named here go back to their defaults, so the counts start again at 0 for each
    // connection.
    m_statistics = {.handshaking = true, .localPort = m_socket.LocalPort()};
    m_Progress = ConnectProgress::kConnecting;
    m_nHandshakeReceived = 0;
    m_nHandshakeDeadline = engine::clock::Milliseconds() + kHandshakeBudget;
    m_nLastArrival = engine::clock::Microseconds();
    return true;
}

ConnectProgress CSocketClient::PollConnection() {
    const CCriticalSection::Owner lock(m_connectionLock);
    if (m_Progress != ConnectProgress::kConnecting) return m_Progress;
    m_Progress = WaitAndVerifyCipher();
    if (m_Progress == ConnectProgress::kFailed) {
        CloseSocket();
    } else if (m_Progress == ConnectProgress::kConnected) {
        m_statistics.handshaking = false;
        m_statistics.open = true;
    }
    return m_Progress;
}

// Does not wait for the reader, whose next pass finds the socket closed and ends; the next
// StartConnections joins it.
void CSocketClient::StopConnections() {
    const CCriticalSection::Owner lock(m_connectionLock);
    CloseSocket();
}

void CSocketClient::CloseSocket() {
    // Only an unfinished attempt turns into kFailed. A connection that was made keeps kConnected
    // after it closes, so whether the link is up shows in m_socket.IsOpen(), not here.
    if (m_Progress == ConnectProgress::kConnecting) m_Progress = ConnectProgress::kFailed;
    m_statistics.handshaking = false;
    m_sendQueue.clear();
    if (!m_socket.IsOpen()) return;
    m_socket.AbortiveClose();
    m_statistics.open = false;
    OnStopConnections();
}

ConnectProgress CSocketClient::WaitAndVerifyCipher() {
    // Asks for no more than the missing bytes, so that whatever follows the handshake stays with
    // the system for OnRead.
    const CSocket::Transfer received = m_socket.Receive(std::span(m_handshake).subspan(m_nHandshakeReceived));
    if (received.ended) {
        ReportHandshakeError(received.error);
        return ConnectProgress::kFailed;
    }
    if (received.bytes > 0) m_nLastArrival = engine::clock::Microseconds();
    m_nHandshakeReceived += received.bytes;
    if (m_nHandshakeReceived == m_handshake.size()) {
        return VerifyCipher() ? ConnectProgress::kConnected : ConnectProgress::kFailed;
    }
    if (engine::clock::Milliseconds() < m_nHandshakeDeadline) return ConnectProgress::kConnecting;
    // Measured from the last arrival, not from the start: bytes at 2 s and a timeout at 5 s log
    // 3.00000.
    engine::Log("WaitAndVerifyCipher timeout elapsed time  : %.5lf ",
                static_cast<double>(engine::clock::Microseconds() - m_nLastArrival) / 1e6);
    ReportHandshakeFailure(ETIMEDOUT);
    return ConnectProgress::kFailed;
}

bool CSocketClient::VerifyCipher() {
    const Handshake handshake = *ByteReader(m_handshake).Read<Handshake>();
    if (handshake.protocol != kHandshakeProtocol) return ReportHandshakeError(EPROTO);
    if (handshake.cipherMode != 0) {
        engine::ShowMessageBox("Server send cliper mode error", "cliper");
        return false;
    }
    const Deployment::Protocol& step = GetDeployment().protocol;
    // The handshake carries both keys with their bits inverted; the multiplier and addend come
    // from the deployment, not from the handshake.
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
        // Run ends when this is false, so a reader started before the handshake is verified would
        // stop at once.
        if (m_Progress != ConnectProgress::kConnected) return false;
        if (m_socket.IsOpen() && IsReading()) OnRead();
        // Outside the reading condition, so a paused reader still sends; the socket is tested
        // again because OnRead may have closed it.
        if (m_socket.IsOpen()) Flush();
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
        // The span points into m_readBuffer, which the next read overwrites, so the callee must
        // use or copy the bytes before it returns.
        ReadCompleted(std::span(m_readBuffer).first(received.bytes));
        m_statistics.bytesReceived += received.bytes;
    }
}

bool CSocketClient::Write(std::span<const uint8_t> bytes) {
    const CCriticalSection::Owner lock(m_connectionLock);
    if (!m_socket.IsOpen()) return false;
    // The key has moved on, so the server could not read anything that followed a lost frame.
    if (m_sendQueue.size() + bytes.size() > kSendQueueLimit) return LoseLink(ENOBUFS);
    // Starts the patience afresh, or time with nothing to send could count as a stall.
    if (m_sendQueue.empty()) m_nSendStalledSince = engine::clock::Milliseconds();
    m_sendQueue.insert(m_sendQueue.end(), bytes.begin(), bytes.end());
    return Flush();
}

bool CSocketClient::Flush() {
    size_t taken = 0;
    while (taken < m_sendQueue.size()) {
        const CSocket::Transfer sent = m_socket.Send(std::span(m_sendQueue).subspan(taken));
        // Returns before the erase below: CloseSocket has emptied the queue, and erasing `taken`
        // bytes from it would run past its end.
        if (sent.ended) return LoseLink(sent.error);
        if (sent.bytes == 0) break;
        taken += sent.bytes;
    }
    m_statistics.bytesSent += taken;
    m_sendQueue.erase(m_sendQueue.begin(), m_sendQueue.begin() + static_cast<ptrdiff_t>(taken));
    const int64_t now = engine::clock::Milliseconds();
    if (taken > 0 || m_sendQueue.empty()) m_nSendStalledSince = now;
    // With the last progress at 4,000 ms, 13,999 still passes and 14,000 loses the link, because
    // 10,000 is not below kSendPatience.
    return now - m_nSendStalledSince < kSendPatience || LoseLink(ETIMEDOUT);
}

bool CSocketClient::LoseLink(int error) {
    logAppEvent("network_diconnected", error, 0);
    CloseSocket();
    return false;
}
