#include "ui/login/update/aes.h"

#include <algorithm>
#include <array>
#include <bit>

#include "base/deployment.h"
#include "engine/base64.h"

// A block is a matrix of four rows, stored column by column.

namespace {

constexpr size_t kRows = 4;
constexpr size_t kMaxBlockLength = 32;

using ByteMap = std::array<uint8_t, 256>;
using Column = std::array<uint8_t, kRows>;

// In the field of 256 elements.
constexpr uint8_t Multiply(uint8_t a, uint8_t b) {
    uint8_t product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) product ^= a;
        a = static_cast<uint8_t>(a << 1 ^ (a & 0x80 ? 0x1B : 0));
    }
    return product;
}

// Each byte's inverse, put through an affine map. The powers of 3 run through all bytes but 0; 0xF6 is its inverse.
constexpr ByteMap kSBox = [] {
    ByteMap box{0x63};
    uint8_t power = 1, inverse = 1;
    do {
        box[power] = 0x63;
        for (int shift = 0; shift <= 4; ++shift) box[power] ^= std::rotl(inverse, shift);
        power = Multiply(power, 3);
        inverse = Multiply(inverse, 0xF6);
    } while (power != 1);
    return box;
}();

constexpr ByteMap kInverseSBox = [] {
    ByteMap box{};
    for (size_t byte = 0; byte < box.size(); ++byte) box[kSBox[byte]] = static_cast<uint8_t>(byte);
    return box;
}();

constexpr Column kMix = {2, 3, 1, 1};
constexpr Column kInverseMix = {14, 11, 13, 9};

bool IsValidLength(size_t length) { return length == 16 || length == 24 || length == 32; }

void Xor(std::span<uint8_t> block, std::span<const uint8_t> other) {
    for (size_t i = 0; i < block.size(); ++i) block[i] ^= other[i];
}

void Substitute(std::span<uint8_t> bytes, const ByteMap& box) {
    for (uint8_t& byte : bytes) byte = box[byte];
}

void ShiftRows(std::span<uint8_t> block, bool inverse) {
    const size_t columns = block.size() / kRows;
    const Column shifts = block.size() == kMaxBlockLength ? Column{0, 1, 3, 4} : Column{0, 1, 2, 3};
    std::array<uint8_t, kMaxBlockLength> before;
    std::ranges::copy(block, before.begin());
    for (size_t i = 0; i < block.size(); ++i) {
        const size_t shift = inverse ? columns - shifts[i % kRows] : shifts[i % kRows];
        block[i] = before[(i + shift * kRows) % block.size()];
    }
}

void MixColumns(std::span<uint8_t> block, const Column& factors) {
    for (; !block.empty(); block = block.subspan(kRows)) {
        Column mixed{};
        for (size_t row = 0; row < kRows; ++row) {
            for (size_t i = 0; i < kRows; ++i) mixed[row] ^= Multiply(block[(row + i) % kRows], factors[i]);
        }
        std::ranges::copy(mixed, block.begin());
    }
}

}  // namespace

bool AES::MakeKey(std::span<const uint8_t> key, std::span<const uint8_t> chain) {
    if (!IsValidLength(key.size()) || !IsValidLength(chain.size())) return false;
    m_Chain.assign(chain.begin(), chain.end());
    m_uRounds = std::max(key.size(), chain.size()) / kRows + 6;

    m_RoundKeys.assign(key.begin(), key.end());
    uint8_t roundConstant = 1;
    for (size_t at = key.size(); at < (m_uRounds + 1) * chain.size(); at += kRows) {
        Column word;
        std::copy_n(m_RoundKeys.end() - kRows, kRows, word.begin());
        if (at % key.size() == 0) {
            std::ranges::rotate(word, word.begin() + 1);
            Substitute(word, kSBox);
            word[0] ^= roundConstant;
            roundConstant = Multiply(roundConstant, 2);
        } else if (key.size() == 32 && at % key.size() == 16) {
            Substitute(word, kSBox);
        }
        Xor(word, std::span(m_RoundKeys).subspan(at - key.size()));
        for (const uint8_t byte : word) m_RoundKeys.push_back(byte);
    }
    return true;
}

bool AES::Encrypt(std::span<uint8_t> data, Mode mode) {
    if (!Accepts(data)) return false;
    for (; !data.empty(); data = data.subspan(m_Chain.size())) {
        const auto block = data.first(m_Chain.size());
        if (mode == Mode::CFB) EncryptBlock(m_Chain);
        if (mode != Mode::ECB) Xor(block, m_Chain);
        if (mode != Mode::CFB) EncryptBlock(block);
        if (mode != Mode::ECB) std::ranges::copy(block, m_Chain.begin());
    }
    return true;
}

bool AES::Decrypt(std::span<uint8_t> data, Mode mode) {
    if (!Accepts(data)) return false;
    for (; !data.empty(); data = data.subspan(m_Chain.size())) {
        const auto block = data.first(m_Chain.size());
        const Block enciphered(block.begin(), block.end());
        if (mode == Mode::CFB) {
            EncryptBlock(m_Chain);
        } else {
            DecryptBlock(block);
        }
        if (mode == Mode::ECB) continue;
        Xor(block, m_Chain);
        m_Chain = enciphered;
    }
    return true;
}

std::span<const uint8_t> AES::RoundKey(size_t round) const {
    return std::span(m_RoundKeys).subspan(round * m_Chain.size(), m_Chain.size());
}

void AES::EncryptBlock(std::span<uint8_t> block) const {
    Xor(block, RoundKey(0));
    for (size_t round = 1; round <= m_uRounds; ++round) {
        Substitute(block, kSBox);
        ShiftRows(block, false);
        if (round < m_uRounds) MixColumns(block, kMix);
        Xor(block, RoundKey(round));
    }
}

void AES::DecryptBlock(std::span<uint8_t> block) const {
    for (size_t round = m_uRounds; round >= 1; --round) {
        Xor(block, RoundKey(round));
        if (round < m_uRounds) MixColumns(block, kInverseMix);
        ShiftRows(block, true);
        Substitute(block, kInverseSBox);
    }
    Xor(block, RoundKey(0));
}

std::string DecryptionAES(std::string_view reply) {
    engine::Bytes bytes = engine::Base64Decode(reply).value_or(engine::Bytes());
    AES cipher;
    cipher.MakeKey(GetDeployment().update.listKey, GetDeployment().update.listIv);
    if (bytes.empty() || !cipher.Decrypt(bytes, AES::Mode::CBC)) return {};

    // A last byte of 0, or of 0x80 and above, is not padding.
    std::string_view text = engine::AsText(bytes);
    if (const auto padding = static_cast<int8_t>(bytes.back()); padding > 0) {
        if (!text.ends_with(std::string(padding, padding))) return {};
        text.remove_suffix(padding);
    }
    return std::string(text.substr(0, text.find('\0')));
}
