/*
 * Gives a test its own temporary directory and points the engine, the core and the session's seed
 * at it. Write puts files there, MountSamplePacks links the sample packs into its data folder and
 * MountPack adds one from memory. Both leave it to OpenPacks to write the list file from m_Packs
 * and open it, and the order of m_Packs is the order in which packs win.
 */
#include "support/home.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "base/file_path.h"
#include "base/ini_file.h"
#include "base/pack_file.h"
#include "base/pak_list.h"
#include "base/random.h"
#include "engine/files.h"
#include "support/build_paths.h"

namespace support {

namespace fs = std::filesystem;

TempHome::TempHome() : m_Path(m_Folder.Path() + '/') {
    engine::SetDirectories({.assets = SamplePath("assets/"), .writable = m_Path});
    m_SDcardDirPath = m_PreDownloadDirPath = m_Path;
    g_SetFilePath("/");
    g_PinSessionSeed(kSessionSeed);
}

TempHome::~TempHome() {
    // This body runs before m_Folder goes, so the packs are closed and the process has moved out
    // while the directory still exists.
    g_pcPakList.Close();
    // The next test's pre-download directory is another, which may hold the expansion archive.
    XPackFile::LookForExpansionArchiveAgain();
    g_PinSessionSeed(std::nullopt);
    std::error_code ignored;
    fs::current_path(m_WorkingDirectory, ignored);
}

std::string TempHome::Path(std::string_view name) const {
    std::string relative(name);
    std::ranges::replace(relative, '\\', '/');
    // The bool serves as a position: "\data\a.ini" has become "/data/a.ini" and loses its first
    // character, since m_Path already ends in a separator.
    return m_Path + relative.substr(relative.starts_with('/'));
}

void TempHome::Write(std::string_view name, ByteView content) const {
    const fs::path path = Path(name);
    fs::create_directories(path.parent_path());
    // It may be a link to a sample pack, which all tests share.
    fs::remove(path);
    // The flush brings a failed write out while the stream can still be tested.
    if (!(std::ofstream(path, std::ios::binary) << AsText(content) << std::flush)) {
        throw std::runtime_error("Cannot write " + path.string());
    }
}

std::optional<std::string> TempHome::Read(std::string_view name) const {
    const auto content = engine::ReadFile(Path(name));
    if (!content) return std::nullopt;
    return std::string(AsText(*content));
}

void TempHome::MountSamplePacks() {
    fs::create_directories(Path("data"));
    for (const auto& pack : fs::directory_iterator(SamplePath("packs/"))) {
        if (pack.path().extension() != ".pak") continue;
        m_Packs.push_back(pack.path().filename());
        // This throws when the name is taken, so the sample packs can be mounted once in a home.
        fs::create_symlink(pack.path(), Path("data/" + m_Packs.back()));
    }
    OpenPacks();
}

void TempHome::MountPack(ByteView pack) {
    // The size is read before the insertion: with three packs mounted the new one is test3.pak,
    // the next test4.pak.
    m_Packs.insert(m_Packs.begin(), "test" + std::to_string(m_Packs.size()) + ".pak");
    Write("data/" + m_Packs.front(), pack);
    OpenPacks();
}

void TempHome::OpenPacks() const {
    KIniFile list;
    list.WriteString("Package", "Path", "\\data");
    for (size_t i = 0; i < m_Packs.size(); ++i) list.WriteString("Package", std::to_string(i), m_Packs[i]);
    Write(KPakList::kListFile, list.ToText());
    // A pack that fails is reported here and not later as a missing file.
    if (g_pcPakList.Open() != std::ssize(m_Packs)) throw std::runtime_error("A pack did not open");
}

}  // namespace support
