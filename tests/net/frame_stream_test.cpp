/*
 * Checks that AppendFrame and FrameStream::Take agree on framing and on the key, which both sides
 * start equal and step once per payload.
 */
#include "net/frame_stream.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/wire.h"

namespace {

using support::Hex;
using enum FrameStream::Result;

constexpr CipherKey kKey{.value = 0x44332211, .multiplier = 0x100, .addend = 0x55};

TEST(Frames, CarryTheirLengthAndAdvanceTheKeyOncePerPayload) {
    CipherKey key = kKey;
    Bytes wire;
    AppendFrame(wire, Hex("00 00 00 00 ff"), key);
    AppendFrame(wire, Hex("00 00 00"), key);
    // The length counts its own two bytes: 5 + 2 = 7. The payload is XORed with the key's bytes,
    // lowest first and repeating, so ff ^ 11 = ee. The next key is 0x44332211 * 0x100 + 0x55, cut
    // to 32 bits: 0x33221155, hence 55 11 22.
    EXPECT_EQ(wire, Hex("0700 11223344 ee  0500 551122"));
    EXPECT_EQ(key.value, 0x22115555u);
}

TEST(Frames, ArriveIntactHoweverTheStreamIsCut) {
    std::vector<Bytes> payloads;
    for (const size_t size : {size_t{1}, size_t{5}, size_t{300}, kMaxPayloadSize, size_t{2}}) {
        Bytes& payload = payloads.emplace_back(size);
        for (size_t i = 0; i < size; ++i) payload[i] = static_cast<uint8_t>(i * 7 + size);
    }
    CipherKey sendKey = kKey;
    Bytes wire;
    for (const Bytes& payload : payloads) AppendFrame(wire, payload, sendKey);

    // Pieces of one byte cut even the length field in two; the last size delivers all frames at
    // once.
    for (const size_t piece : {size_t{1}, size_t{2}, size_t{7}, size_t{4099}, wire.size()}) {
        CipherKey key = kKey;
        FrameStream stream;
        std::vector<Bytes> taken;
        for (ByteReader reader(wire); !reader.AtEnd();) {
            stream.Append(reader.ReadUpTo(piece));
            for (Bytes payload; stream.Take(payload, key) == kFrame;) taken.push_back(payload);
        }
        EXPECT_TRUE(taken == payloads) << "in pieces of " << piece;
    }
}

TEST(Frames, WithoutAPayloadArePassedOverButALengthOfZeroBreaksTheStream) {
    CipherKey key = kKey;
    FrameStream stream;
    Bytes payload;
    // 10 ^ 11 = 01 shows that the empty frame before it left the key alone.
    stream.Append(Hex("0200 0300 10  0000 aa"));
    ASSERT_EQ(stream.Take(payload, key), kFrame);
    EXPECT_EQ(payload, Hex("01"));
    EXPECT_EQ(stream.Take(payload, key), kBroken);
    EXPECT_EQ(stream.Size(), 0u);
}

}  // namespace
