/*
 * Starts the test program again with a filter for the current test and turns the child's exit
 * status into an expectation. The child has one test to run and one repeat, so it takes the early
 * return and starts no further process.
 */
#include "support/own_process.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace support {

bool InOwnProcess() {
    const testing::UnitTest& run = *testing::UnitTest::GetInstance();
    if (run.test_to_run_count() == 1 && GTEST_FLAG_GET(repeat) == 1) return true;

    const testing::TestInfo& test = *run.current_test_info();
    std::string filter = "--gtest_filter=" + std::string(test.test_suite_name()) + '.' + test.name();
    std::string program = "/proc/self/exe";
    char* arguments[] = {program.data(), filter.data(), nullptr};
    std::fflush(nullptr);  // so that the two outputs come in order
    pid_t child = 0;
    int status = 0;
    const bool ran = posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
                     waitpid(child, &status, 0) == child;
    // A child ended by a signal has no exit status, hence WIFEXITED first.
    EXPECT_TRUE(ran && WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "The test failed in a process of its own, whose output is above.";
    return false;
}

}  // namespace support
