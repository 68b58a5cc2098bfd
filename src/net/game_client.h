// The connections to the account server and to the game server: whole payloads in, whole payloads out.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "net/frame_stream.h"
#include "net/socket_client.h"

// Use: ConnectTo, PollConnection once a frame until the connection is made, then Startup, then send and take frames;
// Shutdown ends the connection, after which the client can connect again. All of these belong to the render thread.
class CGameClient : public CSocketClient {
public:
    explicit CGameClient(bool isGameClient) : CSocketClient(isGameClient) {}
    ~CGameClient() override;

    // Starts to connect to a dotted-decimal IPv4 address; PollConnection then tells when the server's handshake has
    // come. False when the connection fails at once, or one is being made or is up.
    bool ConnectTo(const std::string& address, uint16_t port);

    // Starts the reader thread and sets m_bConnected. False when the thread did not start.
    bool Startup();

    // Closes the connection. Frames that have arrived can still be taken.
    void Shutdown();

    // Closes the connection and waits for the reader thread to end.
    void Cleanup();

    // Forgets what has been received and not yet taken.
    void setBufferEmpty();

    // The payload of the next complete frame, empty when there is none. It stays valid until the next call.
    std::span<const uint8_t> GetPackFromServer();

    // Sends one payload as one frame. A frame that cannot be sent whole stops the connection.
    virtual bool SendPackToServer(std::span<const uint8_t> payload);

    // Cleared, by either thread, when the connection stops.
    std::atomic<bool> m_bConnected = false;

private:
    void OnStopConnections() override;
    void ReadCompleted(std::span<const uint8_t> bytes) override;
    bool CanReceive() override;

    CCriticalSection m_streamLock;
    FrameStream m_stream;  // guarded by m_streamLock
    std::vector<uint8_t> m_packet;
    std::vector<uint8_t> m_outgoing;
};

inline constexpr uint16_t kAccountServerPort = 5622;

// Null while there is no such client. Resetting one closes its connection and ends its reader.
extern std::unique_ptr<CGameClient> g_pAcclient;
extern std::unique_ptr<CGameClient> g_pClient;

// The client, created if there is none.
CGameClient& g_InitAccClient();
CGameClient& g_InitGameClient();
