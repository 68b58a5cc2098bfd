// The sandbox's world kept in a file between runs: the accounts and all that their characters hold, in a plain text of
// our own.
//
// The text is versioned, one field a line, blocks closed by "end"; texts are quoted, their letters in UTF-8:
//
//     selvar-sandbox-world 2
//     account
//       name "demo"
//       ...
//       character
//         name "Vân Nhi"
//         level 3
//         item
//           kind 2 0 1 1 0
//           at 1 0 0
//         end
//         task 2100 30
//         friend "Phong" 1
//       end
//     end
//     end-of-world
//
// The last line tells a whole file from one cut short after an account's end, which would read as a smaller world.
// Version 1 had no such line; its files, which were only ever renamed into place whole, still load.
//
// A field that a file lacks keeps the value of a new character's, so a field added to a struct is one line in
// world_file.cpp and older files still load. Ids are not kept: actors and items get new ones on every run.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "sandbox/state.h"

namespace sandbox {

std::string WriteWorld(const std::list<Account>& accounts);

// Null for a text that is not a whole world of a known version, with the line and what is wrong in the error.
std::optional<std::list<Account>> ReadWorld(std::string_view text, std::string& error);

// Writes the text to a draft beside the path, flushes it to the disk and renames it over the path, so that the path
// holds the old text or the new one whenever the program stops. Only its owner may read it. False, with why in the
// error, when any step fails, the folder's flush too.
bool ReplaceFile(const std::filesystem::path& path, std::string_view text, std::string& error);

// Keeps a state in a file: reads it once, then writes it anew shortly after it changes, from a thread of its own.
class WorldFile {
public:
    // How often the state is compared with what was written last; also as soon as a player comes or goes.
    static constexpr int64_t kCheckMicroseconds = 2'000'000;

    // Reads the file into the state when there is one. A file that cannot be read is renamed aside and the state starts
    // empty, which Notice() then tells; throws when even that fails, for the file must not be overwritten unread.
    WorldFile(State& state, std::filesystem::path path);
    // Writes what has changed, and waits for it.
    ~WorldFile();
    WorldFile(const WorldFile&) = delete;
    WorldFile& operator=(const WorldFile&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // Empty unless the file was set aside.
    const std::string& Notice() const { return m_notice; }

    // From the loop that steps the sandbox.
    void Step();
    // Writes what has changed at once, and waits for it. False when the write failed.
    bool Save();
    // Waits until what has been handed to the writer is written. False when the write failed.
    bool Flush();
    // Why the last write failed; empty after one that did not.
    std::string LastError();

private:
    void Check();
    void Write();

    State& m_state;
    const std::filesystem::path m_path;
    std::string m_notice;
    int64_t m_checkedAt = 0;
    int m_playing = 0;
    std::string m_queued;  // the text last handed to the writer

    std::mutex m_mutex;
    std::condition_variable m_wake, m_written;
    std::optional<std::string> m_pending;
    bool m_writing = false, m_stopping = false, m_failed = false;
    std::string m_lastError;
    std::thread m_writer;
};

}  // namespace sandbox
