// The reader of one pack. Game code opens files through KPakFile (base/pak_file.h) instead.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_reader.h"
#include "base/disk_file.h"
#include "base/pack_format.h"
#include "base/sprite_file.h"

// A located element and a read position in it.
struct XPackElemFileRef {
    uint32_t id = 0;  // 0: none
    int packIndex = -1;
    int elementIndex = -1;
    int position = 0;
    int size = 0;  // when decoded
};

// All packs share one lock and a cache of the ten elements that were used last. Any thread may call any operation.
class XPackFile {
public:
    XPackFile();
    XPackFile(const XPackFile&) = delete;
    XPackFile& operator=(const XPackFile&) = delete;
    ~XPackFile();

    // `name` is relative to the writable directory; a pack that is not there is looked for in the expansion archive.
    // Once the archive is found missing, it is not looked for again.
    bool Open(std::string_view name, int packIndex);
    void Close();

    // Has the next opening look for the expansion archive again, as at the start of the process: for tests, which
    // each have a pre-download directory of their own.
    static void LookForExpansionArchiveAgain();

    // Whether some records of the open index are out of order or lead outside the pack. The others are still served.
    bool IsDamaged() const { return m_bDamaged; }

    std::optional<XPackElemFileRef> XFindElemFile(uint32_t id) const;

    // Copies from the reference's position and advances it. Gives the bytes copied.
    size_t XElemFileRead(XPackElemFileRef& ref, std::span<uint8_t> destination) const;

    std::optional<KSprFile> GetSprHeader(const XPackElemFileRef& ref) const;

    // For sprites that are stored frame by frame. A failure shows a message box.
    std::optional<Bytes> GetSprFrame(const KSprFile& sprite, int frame) const;

private:
    struct Shared;
    static const std::shared_ptr<Shared>& SharedOfAllPacks();

    // The callers of these hold the lock.
    bool OpenSource(const std::string& name);
    bool ReadIndex();
    void Reset();
    bool IsPlausible(const XPackIndexRecord& record) const;
    const XPackIndexRecord* RecordOf(int elementIndex, uint32_t id) const;
    std::optional<Bytes> ReadElemFile(const XPackIndexRecord& record) const;
    std::optional<Bytes> ReadSprTables(const XPackIndexRecord& record) const;
    std::optional<Bytes> ReadSprFrame(const KSprFile& sprite, int frame) const;
    std::optional<Bytes> ExtractRead(uint32_t size, uint8_t method, uint64_t offset, uint32_t storedSize) const;
    std::optional<Bytes> DirectRead(uint64_t offset, uint64_t length) const;

    std::shared_ptr<Shared> m_pShared;  // owned by all packs, so that it outlives those that are globals
    FileHandle m_File;
    uint64_t m_nBase = 0;  // of the pack within the file
    uint64_t m_nSize = 0;
    int m_nPackIndex = -1;
    std::vector<XPackIndexRecord> m_Index;
    bool m_bDamaged = false;
};
