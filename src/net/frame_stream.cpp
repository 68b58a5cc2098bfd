/*
 * Packs payloads into length-prefixed frames and cuts received bytes back into payloads. One
 * routine transforms both ways, since XOR undoes itself, and the key moves on once per payload, so
 * both ends must process the same payloads in the same order.
 */
#include "net/frame_stream.h"

#include "base/byte_reader.h"

void VDM_DecodeEncode(std::span<uint8_t> payload, CipherKey& key) {
    const uint32_t mask = key.value;
    // The mask is applied lowest byte first and repeats every four bytes: 0x04030201 gives 01, 02,
    // 03, 04, 01.
    for (size_t i = 0; i < payload.size(); ++i) payload[i] ^= static_cast<uint8_t>(mask >> (i % sizeof mask * 8));
    key.value = mask * key.multiplier + key.addend;
}

void AppendFrame(std::vector<uint8_t>& out, std::span<const uint8_t> payload, CipherKey& key) {
    const size_t length = kFrameHeadSize + payload.size();
    out.push_back(static_cast<uint8_t>(length));
    out.push_back(static_cast<uint8_t>(length >> 8));
    out.insert(out.end(), payload.begin(), payload.end());
    // Only the copy in the frame is transformed; the head stays plain. Three payload bytes get the
    // head 05 00.
    VDM_DecodeEncode(std::span(out).last(payload.size()), key);
}

void FrameStream::Append(std::span<const uint8_t> bytes) {
    // Moving the rest down only when it is no larger than what goes keeps a backlog's cost linear in its size.
    if (m_nTaken >= Size()) {
        m_bytes.erase(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(m_nTaken));
        m_nTaken = 0;
    }
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

void FrameStream::Clear() {
    m_bytes.clear();
    m_nTaken = 0;
}

FrameStream::Result FrameStream::Take(std::vector<uint8_t>& payload, CipherKey& key) {
    // More than a head must be there, which also makes the Peek below certain to succeed.
    while (Size() > kFrameHeadSize) {
        const ByteReader rest = ByteView(m_bytes).subspan(m_nTaken);
        const size_t length = *rest.Peek<uint16_t>();
        if (length == 0) {
            Clear();
            return Result::kBroken;
        }
        const auto frame = rest.BytesAt(0, length);
        if (!frame) break;
        // A length of 1 or 2 is skipped here without advancing the key.
        m_nTaken += length;
        if (length > kFrameHeadSize) {
            payload.assign(frame->begin() + kFrameHeadSize, frame->end());
            VDM_DecodeEncode(payload, key);
            return Result::kFrame;
        }
    }
    return Result::kIncomplete;
}
