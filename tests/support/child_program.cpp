/*
 * Runs a program by fork and exec with its two output streams turned into files, then polls until
 * it ends or its time is up. The id from StartProgram goes to WaitForProgram, which also collects
 * the exit, so no zombie stays behind.
 */
#include "support/child_program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace support {
namespace {

// The words that come before a program of the build: the emulator's, where the build is for another processor.
std::vector<std::string> Launcher() {
    std::vector<std::string> words;
#ifdef SELVAR_PROGRAM_EMULATOR
    std::string_view emulator = SELVAR_PROGRAM_EMULATOR;
    // "a|b" gives "a", then "b": with no '|' left, find returns npos, which min cuts to the length
    // of the rest, and the loop ends.
    while (!emulator.empty()) {
        const size_t end = std::min(emulator.find('|'), emulator.size());
        words.emplace_back(emulator.substr(0, end));
        emulator.remove_prefix(std::min(end + 1, emulator.size()));
    }
#endif
    return words;
}

}  // namespace

pid_t StartProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& out,
                   const std::string& err, const EnvironmentChanges& environment) {
    std::vector<std::string> words = Launcher();
    words.push_back(program);
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of words, which must stay unchanged until the exec.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child != 0) return child;
    dup2(open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
    dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
    for (const auto& [name, value] : environment) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    // Returns only on failure. _exit then skips the exit handlers and buffered output copied from
    // the parent.
    execvp(argv[0], argv.data());
    _exit(127);
}

ProgramEnd WaitForProgram(pid_t& child, std::chrono::milliseconds patience) {
    using namespace std::chrono_literals;
    const auto end = std::chrono::steady_clock::now() + patience;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            kill(child, SIGKILL);
            // SIGKILL can't be caught, so this blocking wait ends. The result keeps signal 0,
            // which tells a timeout from a crash.
            waitpid(child, &status, 0);
            child = -1;
            return {};
        }
        std::this_thread::sleep_for(5ms);
    }
    child = -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, WIFSIGNALED(status) ? WTERMSIG(status) : 0};
}

}  // namespace support
