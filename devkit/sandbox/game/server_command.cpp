#include "sandbox/game/server_command.h"

#include <cstdint>

#include "base/byte_writer.h"
#include "net/protocol/chat_messages.h"
#include "sandbox/game/session.h"

namespace sandbox {

namespace {

// The sender of a command is the command; any other sender's line is an announcement.
void SendSystemLine(Session& session, const GameText& sender, std::string_view utf8) {
    const GameText text = utf2tcvn(DisplayView(utf8)).substr(0, UINT8_MAX);
    ChannelChatMessage line{.channelId = kSystemChannelId, .textLength = static_cast<uint8_t>(text.size())};
    SetFieldText(line.sender, sender);
    session.Send(line, text);
}

}  // namespace

void SendCommand(Session& session, std::string_view command, std::string_view argument) {
    SendSystemLine(session, GameText(command), argument);
}

void Announce(Session& session, std::string_view text) { SendSystemLine(session, "Hệ thống"_tcvn, text); }

}  // namespace sandbox
