#include "sandbox/game/server_command.h"

#include <cstdint>

#include "base/byte_writer.h"
#include "net/protocol/chat_messages.h"
#include "sandbox/game/session.h"

namespace sandbox {

void SendCommand(Session& session, std::string_view command, std::string_view argument) {
    constexpr uint32_t kSystemChannel = UINT32_MAX;
    const GameText text = utf2tcvn(DisplayView(argument)).substr(0, UINT8_MAX);
    ChannelChatMessage line{.channelId = kSystemChannel, .textLength = static_cast<uint8_t>(text.size())};
    SetFieldText(line.sender, command);
    session.Send(line, text);
}

}  // namespace sandbox
