// The records of a pack file and of a packed ini file.
#pragma once

#include <cstdint>

constexpr uint32_t kPackMagic = 0x4B434150;  // "PACK"

struct XPackHeader {
    uint32_t magic = kPackMagic;
    uint32_t count = 0;
    uint32_t indexOffset = 0;
    uint32_t dataOffset = 0;
    uint8_t reserved[16] = {};
};
static_assert(sizeof(XPackHeader) == 32);

// Any method but 0 means NRV2B. In a sprite that is stored frame by frame the low four bits are the frames' method.
constexpr uint8_t kPackMethodStored = 0x00;
constexpr uint8_t kPackMethodNrv2b = 0x01;
constexpr uint8_t kPackMethodByFrame = 0x10;
constexpr uint8_t kPackFrameMethodMask = 0x0F;

// The index is sorted by id.
struct XPackIndexRecord {
    static constexpr int kMethodShift = 24;
    static constexpr uint32_t kMaxStoredSize = (1u << kMethodShift) - 1;

    uint32_t id = 0;
    uint32_t offset = 0;
    uint32_t size = 0;  // when decoded
    uint32_t storedSizeAndMethod = 0;

    uint32_t StoredSize() const { return storedSizeAndMethod & kMaxStoredSize; }
    uint8_t Method() const { return static_cast<uint8_t>(storedSizeAndMethod >> kMethodShift); }
    bool IsByFrame() const { return (Method() & ~kPackFrameMethodMask) == kPackMethodByFrame; }
};
static_assert(sizeof(XPackIndexRecord) == 16);

// Nothing larger is decoded, whatever size a damaged or hostile file claims.
constexpr uint32_t kMaxDecodedSize = 256u << 20;

// The most that one stored byte can become. LZO1X spends at least a byte on every 255 bytes of a match, so none of its
// streams decodes to more than some 255 times its length. NRV2B's codes are bits: its encoder makes a run of one byte
// some 656 times smaller, at any level, and 1024 leaves room for other encoders.
constexpr uint32_t kMaxLzoExpansion = 256;
constexpr uint32_t kMaxNrv2bExpansion = 1024;

// Whether a stream of `stored` bytes can claim `size` decoded bytes; a buffer is made only for a claim that passes.
constexpr bool IsDecodable(uint32_t size, uint64_t stored, uint32_t expansion) {
    return size <= kMaxDecodedSize && size <= stored * expansion;
}

enum class PackedIniMethod : uint32_t { Stored = 0, Lzo = 2 };

struct PackedIniHeader {
    uint32_t magic = kPackMagic;
    uint32_t textSize = 0;
    uint32_t storedSize = 0;
    PackedIniMethod method = PackedIniMethod::Stored;
};
static_assert(sizeof(PackedIniHeader) == 16);
