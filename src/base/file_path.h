// Names of game files ("\\settings\\item"): their place on the disk, their place in the packs and their 32-bit ids.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Set once at start-up, before other threads run. Both end in "/".
extern std::string m_SDcardDirPath;       // the writable directory, root of every disk file
extern std::string m_PreDownloadDirPath;  // where the expansion archive lies

constexpr bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }

// The check for every name that comes from a data file or a server: true when the name, put behind a directory, stays
// inside it. Either separator counts, and a leading one is harmless.
bool IsSafePath(std::string_view name);

// The path by which to open a game file on the disk; nothing when the name leads out of the root.
std::optional<std::string> g_GetDiskPath(std::string_view name);

// The root and, for a name without a leading separator, the current sub-directory, then the name. Unchecked.
std::string g_GetFullPath(std::string_view name);

// Sets the current sub-directory.
void g_SetFilePath(std::string_view path);

// Without a path, takes the pre-download directory if it is known. The writable directory, once known, wins over both.
void g_SetRootPath(std::optional<std::string_view> path = std::nullopt);
std::string g_GetRootPath();

// The name without its leading separator, folded and lower-cased.
std::string g_GetPackPath(std::string_view name);

// directory + "\\" + name, less one leading backslash of the name.
std::string g_UnitePathAndName(std::string_view directory, std::string_view name);

// Fold "/../", "/./" and both. The forms with backslashes stay.
[[nodiscard]] std::string RemoveTwoPointPath(std::string path);
[[nodiscard]] std::string RemoveOnePointPath(std::string path);
[[nodiscard]] std::string RemoveAllPointPath(std::string path);

// The general name id: textures, sprites, character names.
uint32_t g_FileName2Id(std::string_view name);

// The name id of pack elements and scripts. In spite of its name it tests nothing.
uint32_t g_CheckFileExist(std::string_view name);

// The hash behind all name ids. Its variants differ in the value that they add for a byte.
class NameHash {
public:
    constexpr void Add(uint32_t value) {
        uint32_t sum = m_uState + value;
        if (sum >= kModulus) sum -= kModulus;
        m_uState = sum * kMultiplier;
    }
    constexpr uint32_t Id() const { return m_uState ^ kMask; }

private:
    static constexpr uint32_t kModulus = 0x8000000B;
    static constexpr uint32_t kMultiplier = static_cast<uint32_t>(-17);
    static constexpr uint32_t kMask = 0x12345678;

    uint32_t m_uState = 0;
};
