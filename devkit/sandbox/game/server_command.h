// The commands that a server gives the client's interface as lines on the system channel.
#pragma once

#include <string_view>

namespace sandbox {

class Session;

// SendCommand(session, "//TASKTRACK//", "Gặp Thợ Rèn"). The argument is UTF-8, and at most 255 letters.
void SendCommand(Session& session, std::string_view command, std::string_view argument);

}  // namespace sandbox
