/*
 * Makes, stores and reloads X.509 identities, each a P-256 key with its certificate, through
 * OpenSSL. One function issues both kinds: without an issuer the new certificate signs itself and
 * becomes an authority, and with one it is signed by the authority's key. An authority must
 * therefore be created or loaded before a server identity can be issued. Failures come back as an
 * empty optional or false, and the smart pointers free what was made until then.
 */
#include "authority/authority.h"

#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include <initializer_list>
#include <utility>

#include "engine/files.h"

namespace devkit {
namespace {

constexpr long kDay = 24 * 60 * 60;
// In seconds, 315,360,000, which still fits a long of 32 bits.
constexpr long kLifetime = 10 * 365 * kDay;
constexpr char kCertificateFile[] = "/cacert.pem";
constexpr char kKeyFile[] = "/cakey.pem";

using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;
using Extension = std::pair<int, std::string>;

// Self-signed when there is no issuer.
std::optional<Identity> Issue(const Identity* issuer, const std::string& name,
                              std::initializer_list<Extension> extensions) {
    Identity identity;
    identity.key.reset(EVP_EC_gen("P-256"));
    identity.certificate.reset(X509_new());
    uint32_t serial = 0;
    if (!identity.key || !identity.certificate || RAND_bytes(reinterpret_cast<uint8_t*>(&serial), sizeof serial) != 1) {
        return std::nullopt;
    }
    // A reference, not a copy: for a self-signed certificate it is the identity being built, so
    // what is read through it below must have been set by then.
    const Identity& signer = issuer ? *issuer : identity;

    X509* certificate = identity.certificate.get();
    X509_set_version(certificate, X509_VERSION_3);
    // A serial number has to be positive. Widening before the addition turns 0 into 1 and
    // 4,294,967,295 into 4,294,967,296 instead of wrapping to 0.
    ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), serial + uint64_t{1});
    // Valid from a day ago, so a client whose clock runs a little behind accepts a certificate
    // made just now.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kLifetime);
    X509_set_pubkey(certificate, identity.key.get());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_UTF8, engine::AsBytes(name).data(),
                               static_cast<int>(name.size()), -1, 0);
    // Comes after the subject is set, because a self-signed certificate reads its own subject
    // here.
    X509_set_issuer_name(certificate, X509_get_subject_name(signer.certificate.get()));
    for (const auto& [id, value] : extensions) {
        const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> extension(
            X509V3_EXT_conf_nid(nullptr, nullptr, id, value.c_str()), X509_EXTENSION_free);
        // X509_add_ext stores a copy, so the local extension is still freed at the end of each
        // round.
        if (!extension || !X509_add_ext(certificate, extension.get(), -1)) return std::nullopt;
    }
    // Signing comes last, since the signature covers every field above; a later change would make
    // it invalid.
    if (X509_sign(certificate, signer.key.get(), EVP_sha256()) == 0) return std::nullopt;
    return identity;
}

bool Save(const Bio& pem, const std::string& path, engine::FileAccess access) {
    char* text = nullptr;
    // The text stays in the memory of the BIO, which must outlive the write.
    const auto size = static_cast<size_t>(BIO_get_mem_data(pem.get(), &text));
    return engine::WriteFileAtomically(path, engine::AsBytes({text, size}), access);
}

}  // namespace

std::optional<Identity> CreateAuthority(const std::string& name) {
    return Issue(nullptr, name, {{NID_basic_constraints, "critical,CA:TRUE"}, {NID_key_usage, "critical,keyCertSign"}});
}

bool SaveAuthority(const Identity& authority, const std::string& folder) {
    const Bio key(BIO_new(BIO_s_mem()), BIO_free), certificate(BIO_new(BIO_s_mem()), BIO_free);
    // Both texts are encoded before either file is written, so a failure in encoding leaves the
    // files in the folder as they were.
    return engine::CreateDirectories(folder) &&
           PEM_write_bio_PrivateKey(key.get(), authority.key.get(), nullptr, nullptr, 0, nullptr, nullptr) &&
           PEM_write_bio_X509(certificate.get(), authority.certificate.get()) &&
           Save(key, folder + kKeyFile, engine::FileAccess::OwnerOnly) &&
           Save(certificate, folder + kCertificateFile, engine::FileAccess::Everyone);
}

std::optional<Identity> LoadAuthority(const std::string& folder) {
    const Bio key(BIO_new_file((folder + kKeyFile).c_str(), "r"), BIO_free);
    const Bio certificate(BIO_new_file((folder + kCertificateFile).c_str(), "r"), BIO_free);
    if (!key || !certificate) return std::nullopt;

    Identity authority;
    authority.key.reset(PEM_read_bio_PrivateKey(key.get(), nullptr, nullptr, nullptr));
    authority.certificate.reset(PEM_read_bio_X509(certificate.get(), nullptr, nullptr, nullptr));
    if (!authority.key || !authority.certificate) return std::nullopt;
    return authority;
}

std::optional<Identity> IssueServerIdentity(const Identity& authority, const std::string& ipAddress) {
    // A client that connects by address checks it against this entry and not the common name. Text
    // that is no IP address makes the extension, and so the whole call, fail.
    return Issue(&authority, "Selvar sandbox",
                 {{NID_subject_alt_name, "IP:" + ipAddress}, {NID_ext_key_usage, "serverAuth"}});
}

}  // namespace devkit
