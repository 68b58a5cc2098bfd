// The Rijndael block cipher, and the server list's use of it. With blocks of 16 bytes it is the AES of FIPS-197.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class AES {
public:
    enum class Mode { ECB, CBC, CFB };

    // The key and the chain block, whose length is the block length, are each 16, 24 or 32 bytes; otherwise false.
    bool MakeKey(std::span<const uint8_t> key, std::span<const uint8_t> chain);

    // In place. The chain carries over from one call to the next. False, with nothing done, without a key or for a
    // length that is not a multiple of the block length.
    bool Encrypt(std::span<uint8_t> data, Mode mode);
    bool Decrypt(std::span<uint8_t> data, Mode mode);

private:
    using Block = std::vector<uint8_t>;

    bool Accepts(std::span<const uint8_t> data) const { return !m_Chain.empty() && data.size() % m_Chain.size() == 0; }
    std::span<const uint8_t> RoundKey(size_t round) const;
    void EncryptBlock(std::span<uint8_t> block) const;
    void DecryptBlock(std::span<uint8_t> block) const;

    size_t m_uRounds = 0;
    std::vector<uint8_t> m_RoundKeys;
    Block m_Chain;
};

// The text of a server-list reply: base64 of AES-128-CBC under the deployment's key. A bad reply gives an empty or
// meaningless text.
std::string DecryptionAES(std::string_view reply);
