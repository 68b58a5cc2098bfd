// A named pipe in the place of a file, and a check that reading it does not wait for a writer that never comes.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>

namespace support {

// Makes the pipe, with its missing folders, where `path` is.
inline void MakeNamedPipe(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
}

// What `read` gives. A read that is still waiting after a few seconds fails the test, and writers are then let in,
// one for each time the pipe is opened, so that the read can end.
template <typename Read>
auto ReadWithoutWaiting(const std::string& pipe, Read read) {
    using namespace std::chrono_literals;
    auto reading = std::async(std::launch::async, read);
    if (reading.wait_for(5s) == std::future_status::timeout) {
        ADD_FAILURE() << "Reading " << pipe << " waits for a writer";
        do ::close(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
        while (reading.wait_for(100ms) == std::future_status::timeout);
    }
    return reading.get();
}

}  // namespace support
