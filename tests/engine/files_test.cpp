// Replacing a file: whenever the process dies and however full the disk, the old content or the new is there whole.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <random>
#include <string>
#include <thread>
#include <utility>

#include "engine/files.h"
#include "engine/image.h"
#include "engine/stored_settings.h"
#include "support/file_size_limit.h"
#include "support/named_pipe.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

class FilesTest : public testing::Test {
protected:
    FilesTest() { SetDirectories({.assets = root, .writable = root + "/home"}); }

    // The draft files left in the writable directory.
    static int Drafts() {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(WritablePath())) count += entry.path().extension() == ".new";
        return count;
    }

    support::TempFolder folder{"files"};
    const std::string root = folder.Path();
};

// The n-th value that the saving child stores: long enough that a save takes a while, and telling by its every byte
// which save it came from.
std::string Value(int n) { return std::string(150'000 + n, static_cast<char>('a' + n % 26)); }

TEST_F(FilesTest, SettingsKilledDuringASaveAreTheOldOrTheNewOnes) {
    ASSERT_TRUE(SetStoredSetting("account", "someone"));
    std::mt19937 random(20261228);
    int killedMidSave = 0;
    int last = -1;  // the latest value seen
    for (int round = 0; round < 40; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int n = last + 1;; ++n) {
                if (!SetStoredSetting("value", Value(n))) _exit(1);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 60'000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child failed to save, round " << round;

        killedMidSave += Drafts();
        EXPECT_EQ(GetStoredSetting("account"), "someone") << "round " << round;
        const std::string value = GetStoredSetting("value");
        const int n = value.empty() ? -1 : static_cast<int>(value.size()) - 150'000;
        EXPECT_GE(n, last) << "round " << round << ": an older save came back";
        if (n >= 0) {
            EXPECT_EQ(value, Value(n)) << "round " << round << ": the value is not whole";
        }
        last = n;
    }
    // The next start saves as ever and leaves no draft behind.
    EXPECT_TRUE(SetStoredSetting("value", "after"));
    EXPECT_EQ(GetStoredSetting("value"), "after");
    EXPECT_EQ(Drafts(), 0);
    EXPECT_GT(last, 0) << "no save was ever finished";
    RecordProperty("killedMidSave", killedMidSave);
}

// A picture that does not compress.
Image Noise() {
    Image image = Image::Filled(128, 128, {});
    std::minstd_rand random(7);
    for (uint8_t& byte : image.pixels) byte = static_cast<uint8_t>(random());
    return image;
}

TEST_F(FilesTest, AFullDiskFailsEveryWriterAndKeepsTheOldFile) {
    const std::string picture = WritablePath() + "picture.png";
    const std::string plain = WritablePath() + "plain";
    ASSERT_TRUE(SetStoredSetting("value", "old"));
    ASSERT_TRUE(SavePng(Image::Filled(2, 2, {1, 2, 3, 255}), picture));
    ASSERT_TRUE(WriteFileAtomically(plain, AsBytes("old")));
    const auto oldPicture = ReadFile(picture);

    const struct {
        const char* writer;
        std::function<bool()> write;
    } kWriters[] = {
        {"settings", [] { return SetStoredSetting("value", std::string(100'000, 'x')); }},
        {"picture", [&] { return SavePng(Noise(), picture); }},
        {"plain file", [&] { return WriteFileAtomically(plain, AsBytes(std::string(100'000, 'x'))); }},
    };
    {
        const support::FileSizeLimit full(4096);
        for (const auto& test : kWriters) EXPECT_FALSE(test.write()) << test.writer;
    }
    EXPECT_EQ(GetStoredSetting("value"), "old");
    EXPECT_EQ(ReadFile(picture), oldPicture);
    EXPECT_EQ(ReadFile(plain), Bytes({'o', 'l', 'd'}));
    EXPECT_EQ(Drafts(), 0);
    for (const auto& test : kWriters) EXPECT_TRUE(test.write()) << test.writer << " once there is room again";
}

// A draft that was not committed waits for the next one to go on with it; the file meanwhile stays as it was.
TEST_F(FilesTest, ADraftTakesTheFilesPlaceOnlyWhenCommitted) {
    const std::string path = WritablePath() + "pack";
    ASSERT_TRUE(WriteFileAtomically(path, AsBytes("old")));
    {
        FileDraft draft(path, ".part", FileDraft::Start::Empty);
        ASSERT_TRUE(draft);
        EXPECT_TRUE(draft.Write(AsBytes("ne")));
    }
    EXPECT_EQ(ReadFile(path), Bytes({'o', 'l', 'd'}));
    FileDraft draft(path, ".part", FileDraft::Start::Continue);
    EXPECT_EQ(draft.Size(), 2u);
    EXPECT_TRUE(draft.Write(AsBytes("w")));
    EXPECT_TRUE(draft.Commit());
    EXPECT_EQ(ReadFile(path), Bytes({'n', 'e', 'w'}));
    EXPECT_FALSE(fs::exists(path + ".part"));

    // A draft that cannot be made says why.
    FileDraft nowhere(WritablePath() + "missing/pack", ".part", FileDraft::Start::Empty);
    EXPECT_FALSE(nowhere);
    EXPECT_EQ(nowhere.Error(), ENOENT);
    EXPECT_FALSE(nowhere.Write(AsBytes("x")));
}

// Only a regular file is read: a pipe or a device could keep the reader waiting for ever.
TEST_F(FilesTest, OnlyARegularFileIsRead) {
    const std::string pipe = WritablePath() + "stored-settings";
    support::MakeNamedPipe(pipe);
    EXPECT_EQ(support::ReadWithoutWaiting(pipe, [&] { return ReadFile(pipe); }), std::nullopt);
    EXPECT_EQ(ReadFile(WritablePath()), std::nullopt);
    for (const std::string& path : {pipe, WritablePath(), std::string("/dev/zero")}) {
        const auto open = [&] {
            errno = 0;
            return std::pair(OpenForReading(path) != nullptr, errno);
        };
        EXPECT_EQ(support::ReadWithoutWaiting(pipe, open), std::pair(false, ENOENT)) << path;
    }

    // The stream of a regular file reads as usual.
    ASSERT_TRUE(WriteFileAtomically(WritablePath() + "file", AsBytes("content")));
    const FileHandle file = OpenForReading(WritablePath() + "file");
    ASSERT_TRUE(file);
    char content[8] = {};
    EXPECT_EQ(std::fread(content, 1, sizeof content, file.get()), 7u);
    EXPECT_STREQ(content, "content");
}

}  // namespace
