/*
 * Gathers a session's outgoing messages into one frame, which goes to the connection when the next
 * message would overfill it or when EndFrame is called.
 */
#include "sandbox/game/session.h"

#include "base/byte_writer.h"
#include "net/protocol/world_messages.h"
#include "sandbox/game/game_server.h"

namespace sandbox {

void Session::Send(ByteView message) {
    // Ending the frame first keeps each message whole within one frame.
    if (m_frame.size() + message.size() > kMaxPayloadSize) EndFrame();
    m_frame.insert(m_frame.end(), message.begin(), message.end());
}

void Session::Show(ShownMessage number, std::string_view text) { Send(ShowMsgMessage{.number = number}, text); }

void Session::Show(ShownMessage number, int32_t value) { Show(number, AsText(RecordBytes(value))); }

void Session::EndFrame() {
    if (m_frame.empty()) return;
    server.FrameSent(m_frame);
    connection.Send(m_frame);
    m_frame.clear();
}

}  // namespace sandbox
