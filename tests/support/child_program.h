// A program of the build started as a person starts it, in a process of its own, with its output going to files.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace support {

// Changes to the environment that the program inherits: a value, or nothing to remove the name.
using EnvironmentChanges = std::vector<std::pair<std::string, std::optional<std::string>>>;

struct ProgramEnd {
    int status = -1;  // the exit status, or -1 when a signal ended it or it had to be killed
    int signal = 0;   // the signal that ended it
};

// Returns the child's id; the files are made or emptied.
pid_t StartProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& out,
                   const std::string& err, const EnvironmentChanges& environment = {});

// Waits for the end, or kills the program once the time is over. The id becomes -1.
ProgramEnd WaitForProgram(pid_t& child, std::chrono::milliseconds patience);

}  // namespace support
