// The commands by which the server drives the interface. They travel as lines of the system channel, with the command
// in place of the sender and its argument as the text.
#pragma once

#include <string_view>

class KGameWorld;

// False when the sender is a plain name, and the line is one to be read. An unknown command does nothing.
bool RunServerCommand(KGameWorld& world, std::string_view sender, std::string_view argument);
