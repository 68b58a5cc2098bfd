// A writable directory of a test's own, empty or with the sample packs mounted.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_reader.h"
#include "support/temp_folder.h"

namespace support {

// While it lives, a fresh directory is the app's writable and pre-download directory, and the sample's assets are the
// app's assets. Every session started in it deals the same chance, so that a test's outcome and screenshots repeat.
// At its end the packs are closed, the expansion archive is looked for afresh, the session's seed follows the clock and
// the process goes back to the working directory it had, since the core moves into the writable one.
class TempHome {
public:
    static constexpr uint32_t kSessionSeed = 42;

    TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;
    ~TempHome();

    // Names are relative to the directory, with either separator.
    std::string Path(std::string_view name = {}) const;

    // Creates missing folders. The packs come first, so a disk file cannot replace a sample file: MountPack can.
    void Write(std::string_view name, ByteView content) const;
    void Write(std::string_view name, std::string_view content) const { Write(name, AsBytes(content)); }
    std::optional<std::string> Read(std::string_view name) const;

    // Opens the sample packs, as the client has them after its update.
    void MountSamplePacks();

    // Opens a pack of devkit::PackWriter in front of those that are mounted, so that its files win.
    void MountPack(ByteView pack);

private:
    void OpenPacks() const;

    std::filesystem::path m_WorkingDirectory = [] {
        std::error_code ignored;
        return std::filesystem::current_path(ignored);
    }();
    TempFolder m_Folder;
    std::string m_Path;  // the folder's, with a separator at the end
    std::vector<std::string> m_Packs;
};

class HomeTest : public testing::Test {
protected:
    TempHome home;
};

// Tests that read the sample world's tables, sprites and maps.
class SampleTest : public HomeTest {
protected:
    SampleTest() { home.MountSamplePacks(); }
};

}  // namespace support
