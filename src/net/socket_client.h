// A connection to a server: its socket, the handshake, and the thread that reads from it.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "net/critical_section.h"
#include "net/frame_stream.h"
#include "net/socket.h"
#include "net/thread.h"

// Set while a connection to a game server is being made or held. The account client reads nothing meanwhile.
extern std::atomic<bool> m_bIsGameSevConnecting;

// Set while a connection to the account server is in use.
extern std::atomic<bool> m_bIsClientConnecting;

// The state of a connection, for diagnostics. The counts leave out the handshake.
struct LinkStatistics {
    bool open = false;
    uint16_t localPort = 0;
    uint64_t bytesSent = 0;
    uint64_t bytesReceived = 0;
};

class CSocketClient : protected CThread {
public:
    LinkStatistics GetStatistics();

    // One pass of the reader: moves what has arrived into the stream. False once the connection has stopped.
    // Any thread may call it, so as not to depend on when the reader thread next runs.
    bool Poll();

    // False while the reader is paused or the stream is full.
    bool IsReading();

protected:
    explicit CSocketClient(bool isGameClient);

    bool StartConnections(const std::string& address, uint16_t port);
    void StopConnections();

    // Sends all of `bytes`, or stops the connection.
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
    bool WaitAndVerifyCipher();
    bool ReceiveHandshake(std::span<uint8_t> handshake);
    void OnRead();
    void CloseSocket();

    const bool m_bIsGameClient;
    CCriticalSection m_connectionLock;  // held around every use of the members below
    CSocket m_socket;
    std::vector<uint8_t> m_readBuffer;
    LinkStatistics m_statistics;
};
