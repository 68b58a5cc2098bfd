/*
 * Seals short secrets as text with libsodium's secret-key encryption and opens them again, using a
 * key kept in a file in the app's home. Sealing makes the key when there is none; opening never
 * does, and gives nothing without it.
 */
#include "engine/key_store.h"

#include <sodium.h>

#include "engine/base64.h"
#include "engine/files.h"
#include "engine/home.h"

// A sealed text is base64 of a random nonce followed by the authenticated cipher text.

namespace engine {
namespace {

constexpr size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

std::string KeyPath() { return home::PathOf(home::kKeyFile); }

std::optional<Bytes> LoadKey() {
    auto key = ReadFile(KeyPath());
    // A file of the wrong size counts as no key.
    if (key && key->size() != crypto_secretbox_KEYBYTES) key.reset();
    return key;
}

std::optional<Bytes> CreateKey() {
    Bytes key(crypto_secretbox_KEYBYTES);
    crypto_secretbox_keygen(key.data());
    // A key that could not be stored is not used, as its texts could not be opened later.
    if (!WriteFileAtomically(KeyPath(), key, FileAccess::OwnerOnly)) return std::nullopt;
    return key;
}

}  // namespace

std::optional<std::string> SealSecret(std::string_view secret) {
    if (sodium_init() < 0) return std::nullopt;
    auto key = LoadKey();
    if (!key) key = CreateKey();
    if (!key) return std::nullopt;

    // With a nonce of 24 bytes and a tag of 16, a secret of 10 takes 50.
    Bytes sealed(kOverhead + secret.size());
    randombytes_buf(sealed.data(), kNonceSize);
    crypto_secretbox_easy(sealed.data() + kNonceSize, AsBytes(secret).data(), secret.size(), sealed.data(),
                          key->data());
    return Base64Encode(sealed);
}

std::optional<std::string> OpenSecret(std::string_view text) {
    const auto key = LoadKey();
    const auto sealed = Base64Decode(text);
    // Below the overhead, the subtraction that follows would wrap around.
    if (sodium_init() < 0 || !key || !sealed || sealed->size() < kOverhead) return std::nullopt;

    std::string secret(sealed->size() - kOverhead, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<uint8_t*>(secret.data()), sealed->data() + kNonceSize,
                                   sealed->size() - kNonceSize, sealed->data(), key->data()) != 0) {
        return std::nullopt;
    }
    return secret;
}

}  // namespace engine
