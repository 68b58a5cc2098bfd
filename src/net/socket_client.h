// A connection to a server: its socket, the handshake, and the thread that reads from it.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "net/critical_section.h"
#include "net/frame_stream.h"
#include "net/handshake.h"
#include "net/socket.h"
#include "net/thread.h"

// Set while a connection to a game server is being made or held. The account client reads nothing meanwhile.
extern std::atomic<bool> m_bIsGameSevConnecting;

// Set while a connection to the account server is in use.
extern std::atomic<bool> m_bIsClientConnecting;

// The state of a connection, for diagnostics. The counts leave out the handshake.
struct LinkStatistics {
    bool handshaking = false;  // the connection is begun and the server's handshake has not come whole
    bool open = false;
    uint16_t localPort = 0;
    uint64_t bytesSent = 0;
    uint64_t bytesReceived = 0;
};

// How far the making of a connection has come. kFailed also before any was begun.
enum class ConnectProgress { kConnecting, kConnected, kFailed };

class CSocketClient : protected CThread {
public:
    LinkStatistics GetStatistics();

    // Takes what has arrived of the server's handshake, without waiting, and tells whether the connection is made. The
    // handshake must come whole within five seconds of the engine's clock. Belongs to the render thread.
    ConnectProgress PollConnection();

    // One pass of the reader: moves what has arrived into the stream. False once the connection has stopped, and
    // before the handshake has come.
    // Any thread may call it, so as not to depend on when the reader thread next runs.
    bool Poll();

    // False while the reader is paused or the stream is full.
    bool IsReading();

protected:
    explicit CSocketClient(bool isGameClient);

    // Starts to connect, and PollConnection tells the rest. False when that fails at once.
    bool StartConnections(const std::string& address, uint16_t port);
    void StopConnections();

    // Hands `bytes` to the socket after those before them, without waiting: what it cannot take now waits its turn, and
    // the reader's passes hand it on. False, with the connection stopped, when too much is waiting; a connection whose
    // waiting bytes the socket does not take for a while stops as well.
    bool Write(std::span<const uint8_t> bytes);

    virtual void OnStopConnections() = 0;
    virtual void ReadCompleted(std::span<const uint8_t> bytes) = 0;

    // While this is false, bytes are left with the system, which in turn holds the server back.
    virtual bool CanReceive() = 0;

    // These three belong to the render thread.
    bool m_bCipherPending = true;  // until a handshake succeeds
    CipherKey m_recvKey;
    CipherKey m_sendKey;

private:
    void Run() override;
    ConnectProgress WaitAndVerifyCipher();
    bool VerifyCipher();
    void OnRead();
    // Both false when the connection was stopped.
    bool Flush();
    bool LoseLink(int error);
    void CloseSocket();

    const bool m_bIsGameClient;
    CCriticalSection m_connectionLock;  // held around every use of the members below
    CSocket m_socket;
    std::vector<uint8_t> m_readBuffer;
    std::vector<uint8_t> m_sendQueue;  // bytes of whole frames that the socket has not taken yet
    int64_t m_nSendStalledSince = 0;   // when the socket last took some; milliseconds of the engine's clock
    LinkStatistics m_statistics;
    ConnectProgress m_Progress = ConnectProgress::kFailed;
    std::array<uint8_t, sizeof(Handshake)> m_handshake{};
    size_t m_nHandshakeReceived = 0;
    int64_t m_nHandshakeDeadline = 0;  // milliseconds of the engine's clock
    int64_t m_nLastArrival = 0;        // of handshake bytes, or the start; microseconds of the engine's clock
};
