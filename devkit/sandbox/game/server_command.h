// The commands that a server gives the client's interface as lines on the system channel, and its announcements there,
// which the chat keeps in its system room.
#pragma once

#include <string_view>

namespace sandbox {

class Session;

// SendCommand(session, "//TASKTRACK//", "Gặp Thợ Rèn"). The argument is UTF-8, and at most 255 letters.
void SendCommand(Session& session, std::string_view command, std::string_view argument);
// A line from the server itself, UTF-8 and at most 255 letters, that stays in the chat.
void Announce(Session& session, std::string_view text);

}  // namespace sandbox
