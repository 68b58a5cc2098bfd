// The certificate authority that the sample client trusts and that vouches for the sandbox's update service. Each
// checkout makes its own, so no private key is ever shared.
#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <optional>
#include <string>

namespace devkit {

struct Identity {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{nullptr, EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{nullptr, X509_free};
};

std::optional<Identity> CreateAuthority(const std::string& name = "Selvar sandbox authority");

// An authority is kept in a folder as "cacert.pem" and "cakey.pem".
bool SaveAuthority(const Identity& authority, const std::string& folder);
std::optional<Identity> LoadAuthority(const std::string& folder);

std::optional<Identity> IssueServerIdentity(const Identity& authority, const std::string& ipAddress);

}  // namespace devkit
