/*
 * Gives one way to read a game file, whether it lies in a pack or on the disk. Open settles which
 * by filling m_Element or opening m_File, and the other operations branch on m_Element. The free
 * functions build on this to read whole files, and g_StrCopy writes a packed one out to the disk.
 */
#include "base/pak_file.h"

#include <algorithm>

#include "base/file_path.h"
#include "base/game_text.h"
#include "base/pak_list.h"
#include "engine/files.h"
#include "engine/home.h"
#include "engine/log.h"

bool KPakFile::Open(std::string_view name) {
    Close();
    if (name.empty()) return false;
    if (g_pPakList) m_Element = g_pPakList->pGetFilePath(name);
    return m_Element || m_File.Open(name);
}

void KPakFile::Close() {
    m_File.Close();
    m_Element.reset();
}

size_t KPakFile::Read(std::span<uint8_t> destination) {
    if (!m_Element) return m_File.Read(destination);
    // The list is looked up anew at each read, so a file that outlives it reads 0 bytes.
    return g_pPakList ? g_pPakList->ElemFileRead(*m_Element, destination) : 0;
}

std::optional<Bytes> KPakFile::ReadToEnd() {
    if (!m_Element && !m_File.IsOpen()) return std::nullopt;
    const uint32_t size = Size();
    // The position may lie past the end; the minimum then gives 0 bytes where a plain subtraction
    // would wrap. At 40 of 100, 60 are left.
    Bytes bytes(size - std::min(Tell(), size));
    if (Read(bytes) != bytes.size()) return std::nullopt;
    return bytes;
}

uint32_t KPakFile::Seek(int64_t offset, SeekOrigin origin) {
    if (!m_Element) return m_File.Seek(offset, origin);
    if (origin == SeekOrigin::Current) offset += m_Element->position;
    if (origin == SeekOrigin::End) offset += m_Element->size;
    // In an element of 100 bytes, -30 from the end gives 70 and -200 gives 0.
    m_Element->position = static_cast<int>(std::clamp<int64_t>(offset, 0, m_Element->size));
    return Tell();
}

uint32_t KPakFile::Tell() const { return m_Element ? m_Element->position : m_File.Tell(); }

uint32_t KPakFile::Size() const { return m_Element ? m_Element->size : m_File.Size(); }

std::optional<Bytes> ReadGameFile(std::string_view name) {
    KPakFile file;
    return file.Open(name) ? file.ReadToEnd() : std::nullopt;
}

std::optional<Bytes> ReadPackedFile(std::string_view name) {
    KPakFile file;
    return file.Open(name) && file.IsFileInPak() ? file.ReadToEnd() : std::nullopt;
}

std::optional<std::string> g_StrCopy(std::string_view baseFolder, std::string_view name) {
    std::string relative = gbk2utf8(name);
    // An empty base folder is refused because the slash added below would make the path start at
    // the root.
    if (baseFolder.empty() || !IsSafePath(relative)) return std::nullopt;
    if (const auto place = engine::home::PlaceTakenBy(relative)) {
        engine::Log("Not taken out of the packs: %s is one of the client's own files (%s)", relative.c_str(),
                    std::string(place->path).c_str());
        return std::nullopt;
    }
    const auto bytes = ReadPackedFile(name);
    if (!bytes) return std::nullopt;

    std::ranges::replace(relative, '\\', '/');
    std::string path(baseFolder);
    if (!path.ends_with('/')) path += '/';
    // The comparison serves as a count, 1 or 0, and drops one leading slash: "home" and "\a\b.txt"
    // give "home/a/b.txt".
    path += std::string_view(relative).substr(relative.starts_with('/'));

    const bool written =
        engine::CreateDirectories(path.substr(0, path.rfind('/') + 1)) && engine::WriteFileAtomically(path, *bytes);
    return written ? std::optional(path) : std::nullopt;
}
