/*
 * Connects a socket's byte stream to whole payloads, for two clients that are created on demand.
 * Arriving bytes are appended to the stream under its lock, and the render thread takes decoded
 * frames out under the same lock. Sending uses a separate buffer and key and needs no lock here.
 */
#include "net/game_client.h"

#include <cstddef>

std::unique_ptr<CGameClient> g_pAcclient;
std::unique_ptr<CGameClient> g_pClient;

namespace {

// Bytes that may wait for the render thread, which takes none while the app is in the background.
constexpr size_t kStreamLimit = 1024 * 1024;

}  // namespace

// The reader must end while this class's overrides and stream still exist, so this cannot be left
// to the base destructor.
CGameClient::~CGameClient() { Cleanup(); }

bool CGameClient::ConnectTo(const std::string& address, uint16_t port) {
    if (!StartConnections(address, port)) return false;
    setBufferEmpty();  // what an earlier connection left was transformed with other keys
    return true;
}

bool CGameClient::Startup() {
    // Set before the reader starts; set afterwards, it could overwrite the false that a reader
    // stores when the connection stops at once.
    m_bConnected = GetStatistics().open;
    if (Start() == 0) return true;
    Shutdown();
    return false;
}

void CGameClient::Shutdown() { StopConnections(); }

void CGameClient::Cleanup() {
    StopConnections();
    Stop();
}

void CGameClient::setBufferEmpty() {
    const CCriticalSection::Owner lock(m_streamLock);
    m_stream.Clear();
}

std::span<const uint8_t> CGameClient::GetPackFromServer() {
    // The lock ends with this lambda. setBufferEmpty below takes it again, and the mutex is not
    // recursive.
    const FrameStream::Result result = [this] {
        const CCriticalSection::Owner lock(m_streamLock);
        return m_stream.Take(m_packet, m_recvKey);
    }();
    if (result == FrameStream::Result::kFrame) return m_packet;
    if (result == FrameStream::Result::kBroken) {
        Shutdown();
        setBufferEmpty();
    }
    return {};
}

bool CGameClient::SendPackToServer(std::span<const uint8_t> payload) {
    // Refused before AppendFrame, so a rejected payload does not advance the send key.
    if (payload.empty() || payload.size() > kMaxPayloadSize || m_bCipherPending) return false;
    m_outgoing.clear();
    AppendFrame(m_outgoing, payload, m_sendKey);
    return Write(m_outgoing);
}

void CGameClient::OnStopConnections() { m_bConnected = false; }

void CGameClient::ReadCompleted(std::span<const uint8_t> bytes) {
    const CCriticalSection::Owner lock(m_streamLock);
    m_stream.Append(bytes);
}

bool CGameClient::CanReceive() {
    const CCriticalSection::Owner lock(m_streamLock);
    return m_stream.Size() < kStreamLimit;
}

CGameClient& g_InitAccClient() {
    if (!g_pAcclient) g_pAcclient = std::make_unique<CGameClient>(false);
    return *g_pAcclient;
}

CGameClient& g_InitGameClient() {
    if (!g_pClient) g_pClient = std::make_unique<CGameClient>(true);
    return *g_pClient;
}
