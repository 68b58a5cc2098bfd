/*
 * Serves the elements of one pack, which is either a file on the disk or a stretch of the
 * expansion archive. Opening settles where the pack begins and ends and loads its index; a lookup
 * by id then gives a reference, which the read and sprite calls turn back into a record. Offsets
 * are relative to the pack, and only DirectRead adds the pack's base to them. Decoded elements
 * pass through a cache common to all packs, while sprite reads bypass it. Public operations take
 * the common lock and the private ones expect it to be held.
 */
#include "base/pack_file.h"

#include <ucl/ucl.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <utility>

#include "base/element_cache.h"
#include "base/file_path.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/message_box.h"
#include "engine/zip_archive.h"

namespace {

constexpr const char* kExpansionArchive = "main.16.com.rk7.Selvar.obb";

// The stream must decode to exactly `size` bytes: `length` goes in as the room in the buffer and
// comes back as the bytes written, so a stream that claims 100 and gives 90 is refused.
std::optional<Bytes> DecodeNrv2b(ByteView stored, uint32_t size) {
    Bytes bytes(size);
    ucl_uint length = size;
    const int result = ucl_nrv2b_decompress_safe_8(stored.data(), static_cast<ucl_uint>(stored.size()), bytes.data(),
                                                   &length, nullptr);
    // Bytes after the end of the stream are harmless.
    if ((result != UCL_E_OK && result != UCL_E_INPUT_NOT_CONSUMED) || length != size) return std::nullopt;
    return bytes;
}

}  // namespace

// The mutex is not recursive, so a method that holds it must not call another that takes it; this
// is why Open calls Reset and not Close.
struct XPackFile::Shared {
    std::mutex readCritical;
    XElementCache cache;
    bool mayHaveExpansionArchive = true;  // once found missing, it is not looked for again
};

const std::shared_ptr<XPackFile::Shared>& XPackFile::SharedOfAllPacks() {
    // Never destroyed, so that whatever lets go of the packs as the process ends, in whatever order, still finds it.
    static const auto* const shared = new std::shared_ptr<Shared>(std::make_shared<Shared>());
    return *shared;
}

XPackFile::XPackFile() : m_pShared(SharedOfAllPacks()) {}

void XPackFile::LookForExpansionArchiveAgain() {
    Shared& shared = *SharedOfAllPacks();
    const std::scoped_lock lock(shared.readCritical);
    shared.mayHaveExpansionArchive = true;
}

XPackFile::~XPackFile() { Close(); }

// Whatever was open before is closed even when the new name is refused. The pack index is set
// last, so a pack that failed to open keeps -1.
bool XPackFile::Open(std::string_view name, int packIndex) {
    const std::scoped_lock lock(m_pShared->readCritical);
    Reset();
    if (!IsSafePath(name) || !OpenSource(std::string(name)) || !ReadIndex()) {
        // A failure can come after the file was opened and its bounds were set, so the half-made
        // state is cleared here.
        Reset();
        return false;
    }
    m_nPackIndex = packIndex;
    return true;
}

void XPackFile::Close() {
    const std::scoped_lock lock(m_pShared->readCritical);
    Reset();
}

void XPackFile::Reset() {
    // Must come before m_nPackIndex is cleared, since it needs the old number. Elements left in
    // the cache could otherwise be taken for those of the next pack to open under that number.
    m_pShared->cache.DropPack(m_nPackIndex);
    m_File.reset();
    m_Index = {};
    m_bDamaged = false;
    m_nBase = m_nSize = 0;
    m_nPackIndex = -1;
}

bool XPackFile::OpenSource(const std::string& name) {
    const std::string diskPath = m_SDcardDirPath + name;
    const std::string archivePath = m_PreDownloadDirPath + kExpansionArchive;
    if (m_pShared->mayHaveExpansionArchive) m_pShared->mayHaveExpansionArchive = engine::FileExists(archivePath);
    // A pack on the disk wins over one of the same name in the archive. With neither there, the
    // disk path is tried and the opening fails.
    const bool inArchive = m_pShared->mayHaveExpansionArchive && !engine::FileExists(diskPath);

    m_File = engine::OpenForReading(inArchive ? archivePath : diskPath);
    if (!m_File || fseeko(m_File.get(), 0, SEEK_END) != 0) return false;
    m_nSize = ftello(m_File.get());
    if (!inArchive) return true;

    const auto member = engine::FindZipMember(archivePath, name);
    // Until here m_nSize is the size of the whole archive. The offset is checked first so that the
    // subtraction cannot wrap: in 1000 bytes, a member at 900 may have 100 bytes but not 200.
    if (!member || member->offset > m_nSize || member->size > m_nSize - member->offset) return false;
    m_nBase = member->offset;
    m_nSize = member->size;
    return true;
}

bool XPackFile::ReadIndex() {
    const auto headerBytes = DirectRead(0, sizeof(XPackHeader));
    if (!headerBytes) return false;
    const auto header = ByteReader(*headerBytes).ReadPadded<XPackHeader>();
    const auto isInBody = [this](uint32_t offset) { return offset >= sizeof(XPackHeader) && offset < m_nSize; };
    if (header.magic != kPackMagic || !isInBody(header.indexOffset) || !isInBody(header.dataOffset)) return false;

    // The product is made in 64 bits, because 0x10000000 records of 16 bytes would come to 0 in
    // 32. DirectRead refuses a length of 0, so a pack with no records does not open.
    const auto index = DirectRead(header.indexOffset, uint64_t{header.count} * sizeof(XPackIndexRecord));
    if (!index) return false;
    m_Index = ByteReader(*index).ReadArray<XPackIndexRecord>(header.count).value();
    // Equal ids count as out of order too: 5, 9, 9 marks the pack as damaged.
    const auto isAfter = [](const XPackIndexRecord& earlier, const XPackIndexRecord& later) {
        return later.id <= earlier.id;
    };
    m_bDamaged = std::ranges::adjacent_find(m_Index, isAfter) != m_Index.end() ||
                 !std::ranges::all_of(m_Index, [this](const XPackIndexRecord& record) { return IsPlausible(record); });
    engine::Log("index: %d - %lld", static_cast<int>(header.indexOffset), static_cast<long long>(m_nBase));
    return true;
}

std::optional<XPackElemFileRef> XPackFile::XFindElemFile(uint32_t id) const {
    if (id == 0) return std::nullopt;
    const std::scoped_lock lock(m_pShared->readCritical);
    // The cache is searched by id alone and holds elements of all packs, so the reference may name
    // another pack than this one. Callers must read through the pack that packIndex names.
    if (const auto* cached = m_pShared->cache.FindElemFileInCache(id)) {
        return XPackElemFileRef{.id = id,
                                .packIndex = cached->packIndex,
                                .elementIndex = cached->elementIndex,
                                .size = static_cast<int>(cached->bytes.size())};
    }

    // The search stops at the first id that is not smaller, which may be a different one, hence
    // the comparison after it. The record is checked again here because a damaged index stays in
    // use.
    const auto record = std::ranges::lower_bound(m_Index, id, {}, &XPackIndexRecord::id);
    if (record == m_Index.end() || record->id != id || !IsPlausible(*record)) return std::nullopt;
    return XPackElemFileRef{.id = id,
                            .packIndex = m_nPackIndex,
                            .elementIndex = static_cast<int>(record - m_Index.begin()),
                            .size = static_cast<int>(record->size)};
}

bool XPackFile::IsPlausible(const XPackIndexRecord& record) const {
    // Summed in 64 bits: offset 0xFFFFFFF0 plus 0x20 would wrap to 0x10 in 32 and seem to lie
    // inside the pack.
    if (uint64_t{record.offset} + record.StoredSize() > m_nSize) return false;
    if (record.Method() == kPackMethodStored) return record.StoredSize() == record.size;
    return IsDecodable(record.size, record.StoredSize(), kMaxNrv2bExpansion);
}

// Index and id must both match, so a stale reference gives null and not some other element's
// record. The pointer leads into m_Index and is good only until the next Reset, so use it under
// the lock.
const XPackIndexRecord* XPackFile::RecordOf(int elementIndex, uint32_t id) const {
    if (elementIndex < 0 || elementIndex >= std::ssize(m_Index)) return nullptr;
    return m_Index[elementIndex].id == id ? &m_Index[elementIndex] : nullptr;
}

// The first read decodes the whole element into the cache, and later pieces are copied from there.
// `element` points into the cache, so the lock is held until the copy is done.
size_t XPackFile::XElemFileRead(XPackElemFileRef& ref, std::span<uint8_t> destination) const {
    const std::scoped_lock lock(m_pShared->readCritical);
    const auto* element = m_pShared->cache.FindElemFileInCache(ref.id);
    if (!element) {
        const auto* record = RecordOf(ref.elementIndex, ref.id);
        auto bytes = record ? ReadElemFile(*record) : std::nullopt;
        if (!bytes) return 0;
        element = &m_pShared->cache.AddElemFileToCache({ref.id, m_nPackIndex, ref.elementIndex, std::move(*bytes)});
    }
    // A cached element with the right id may come from another pack or have another size. Equal
    // sizes also give the clamp below a valid range.
    if (element->packIndex != ref.packIndex || element->elementIndex != ref.elementIndex ||
        std::ssize(element->bytes) != ref.size) {
        return 0;
    }

    ByteReader reader(element->bytes);
    // The position is a public field and may hold anything: a negative one reads from the start,
    // one past the end gives 0 bytes.
    reader.Seek(std::clamp(ref.position, 0, ref.size));
    const ByteView piece = reader.ReadUpTo(destination.size());
    std::copy_n(piece.data(), piece.size(), destination.data());
    ref.position = static_cast<int>(reader.Position());
    return piece.size();
}

std::optional<KSprFile> XPackFile::GetSprHeader(const XPackElemFileRef& ref) const {
    const std::scoped_lock lock(m_pShared->readCritical);
    const auto* record = RecordOf(ref.elementIndex, ref.id);
    if (!record) return std::nullopt;
    auto bytes = record->IsByFrame() ? ReadSprTables(*record) : ReadElemFile(*record);
    auto sprite = bytes ? KSprFile::Parse(std::move(*bytes), record->IsByFrame()) : std::nullopt;
    if (sprite) {
        // Overwrites what the file held in these fields. KPakList picks the pack by the first, and
        // ReadSprFrame finds the record again by the other two.
        sprite->head.packIndex = static_cast<int16_t>(m_nPackIndex);
        sprite->head.elementIndex = ref.elementIndex;
        sprite->elementId = ref.id;
    }
    return sprite;
}

std::optional<Bytes> XPackFile::GetSprFrame(const KSprFile& sprite, int frame) const {
    const std::scoped_lock lock(m_pShared->readCritical);
    auto bytes = ReadSprFrame(sprite, frame);
    if (!bytes) engine::ShowMessageBox("pFrame IS NULL", "GetSprFrame");
    return bytes;
}

std::optional<Bytes> XPackFile::ReadElemFile(const XPackIndexRecord& record) const {
    // The frames of such a sprite are packed one by one, so there is no single stream to decode.
    if (record.IsByFrame()) return std::nullopt;
    return ExtractRead(record.size, record.Method(), record.offset, record.StoredSize());
}

// Reads the header to learn how long the tables are, then reads again from the start, because
// KSprFile::Parse expects the header in front of them.
std::optional<Bytes> XPackFile::ReadSprTables(const XPackIndexRecord& record) const {
    const auto head = DirectRead(record.offset, sizeof(SPRHEAD));
    if (!head) return std::nullopt;
    return DirectRead(record.offset, KSprFile::FramesOffset(ByteReader(*head).ReadPadded<SPRHEAD>()));
}

std::optional<Bytes> XPackFile::ReadSprFrame(const KSprFile& sprite, int frame) const {
    const auto* record = RecordOf(sprite.head.elementIndex, sprite.elementId);
    if (!record || !record->IsByFrame() || frame < 0 || frame >= std::ssize(sprite.storedFrames)) return std::nullopt;

    uint64_t offset = record->offset + KSprFile::FramesOffset(sprite.head);
    // Frames lie end to end without a table of offsets: with stored lengths 120, 80 and 50, frame
    // 2 begins 200 bytes after the tables.
    for (int earlier = 0; earlier < frame; ++earlier) offset += sprite.storedFrames[earlier].storedLength;

    const SprStoredFrame& stored = sprite.storedFrames[frame];
    // A negative length marks a frame kept as it is: -300 means 300 plain bytes. It is widened
    // before the sign is changed, as the lowest int has no positive counterpart.
    if (stored.length < 0) return DirectRead(offset, -int64_t{stored.length});
    return ExtractRead(stored.length, record->Method() & kPackFrameMethodMask, offset, stored.storedLength);
}

std::optional<Bytes> XPackFile::ExtractRead(uint32_t size, uint8_t method, uint64_t offset, uint32_t storedSize) const {
    if (size == 0 || size > kMaxDecodedSize) return std::nullopt;
    if (method == kPackMethodStored) return storedSize == size ? DirectRead(offset, size) : std::nullopt;
    if (!IsDecodable(size, storedSize, kMaxNrv2bExpansion)) return std::nullopt;
    const auto stored = DirectRead(offset, storedSize);
    return stored ? DecodeNrv2b(*stored, size) : std::nullopt;
}

std::optional<Bytes> XPackFile::DirectRead(uint64_t offset, uint64_t length) const {
    // Tested in this order, the subtraction cannot wrap, and no buffer is made for a length that
    // the pack cannot hold.
    if (!m_File || length == 0 || offset > m_nSize || length > m_nSize - offset) return std::nullopt;
    Bytes bytes(length);
    const ssize_t read = pread(fileno(m_File.get()), bytes.data(), length, static_cast<off_t>(m_nBase + offset));
    // A short read fails as a whole, as does the -1 of an error.
    if (read != std::ssize(bytes)) return std::nullopt;
    return bytes;
}
