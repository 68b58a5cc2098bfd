// Frames: a 16-bit length, which counts itself, and a payload transformed with the key of its direction.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

inline constexpr size_t kFrameHeadSize = sizeof(uint16_t);
inline constexpr size_t kMaxPayloadSize = UINT16_MAX - kFrameHeadSize;

// The key of one direction. After each payload it becomes value * multiplier + addend; both ends must agree on the two.
struct CipherKey {
    uint32_t value = 0;
    uint32_t multiplier = 0;
    uint32_t addend = 0;
};

// Encodes or decodes one payload in place, and advances the key.
void VDM_DecodeEncode(std::span<uint8_t> payload, CipherKey& key);

// Appends the frame of a payload of 1 to kMaxPayloadSize bytes.
void AppendFrame(std::vector<uint8_t>& out, std::span<const uint8_t> payload, CipherKey& key);

// Collects received bytes and gives them back a frame at a time.
class FrameStream {
public:
    enum class Result {
        kFrame,
        kIncomplete,
        kBroken,  // a length of zero: the stream cannot be framed, and has been emptied
    };

    void Append(std::span<const uint8_t> bytes);
    void Clear();

    // Bytes not yet taken.
    size_t Size() const { return m_bytes.size() - m_nTaken; }

    // Puts the next decoded payload into `payload`. Frames too short to hold one are passed over.
    Result Take(std::vector<uint8_t>& payload, CipherKey& key);

private:
    std::vector<uint8_t> m_bytes;
    size_t m_nTaken = 0;
};
