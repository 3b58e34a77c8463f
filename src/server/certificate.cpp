/*
 * Makes an elliptic-curve key and a certificate signed with that same key, and writes each to a
 * PEM file. makeCertificate is a chain of steps joined by &&: the first one that fails ends it
 * with false, and later steps rely on what earlier ones have checked. The OpenSSL objects are held
 * in Owned, so they are released on every way out.
 */
#include "server/certificate.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <memory>

namespace server {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Leap days are ignored. Even fifty of these years, 1,576,800,000 seconds, fit into a 32-bit long.
constexpr long kYearSeconds = 365L * 24 * 60 * 60;

bool addExtension(X509& certificate, int id, const char* value) {
    // The certificate takes a copy, so the extension is still freed here. The -1 appends it at the
    // end.
    const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, nullptr, id, value), X509_EXTENSION_free);
    return extension && X509_add_ext(&certificate, extension.get(), -1);
}

std::string namesFor(const std::string& address) {
    in6_addr parsed{};
    const bool isNumeric =
        inet_pton(AF_INET, address.c_str(), &parsed) == 1 || inet_pton(AF_INET6, address.c_str(), &parsed) == 1;
    return (isNumeric ? "IP:" : "DNS:") + address + ",DNS:localhost,IP:127.0.0.1";
}

// The subject is filled in before it is copied as the issuer, and signing comes last because the
// signature covers all other fields. The name belongs to the certificate and must not be freed.
bool selfSign(X509& certificate, EVP_PKEY& key, const std::string& address) {
    X509_NAME* name = X509_get_subject_name(&certificate);
    const auto* commonName = reinterpret_cast<const unsigned char*>("Devora Dadavad stand-in");
    // Valid since long before now, so that a clock that is set back doesn't lock the player out.
    return X509_set_version(&certificate, X509_VERSION_3) && ASN1_INTEGER_set(X509_get_serialNumber(&certificate), 1) &&
           X509_gmtime_adj(X509_getm_notBefore(&certificate), -20 * kYearSeconds) &&
           X509_gmtime_adj(X509_getm_notAfter(&certificate), 50 * kYearSeconds) &&
           X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
           X509_set_issuer_name(&certificate, name) && X509_set_pubkey(&certificate, &key) &&
           addExtension(certificate, NID_subject_alt_name, namesFor(address).c_str()) &&
           X509_sign(&certificate, &key, EVP_sha256());
}

/// The file is made anew, so that it never has wider rights than `mode`.
template <class Write>
bool writePem(const std::string& path, mode_t mode, Write write) {
    unlink(path.c_str());
    // O_EXCL makes this fail if something has taken the path again since the unlink.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (file < 0) return false;
    // BIO_CLOSE hands the descriptor over: freeing the stream closes it, after the fsync below.
    const Owned<BIO> stream(BIO_new_fd(file, BIO_CLOSE), BIO_free_all);
    return stream && write(stream.get()) && fsync(file) == 0;
}

}  // namespace

bool makeCertificate(const std::string& keyPath, const std::string& certificatePath, const std::string& address) {
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> certificate(X509_new(), X509_free);
    const auto writeKey = [&](BIO* out) {
        // No cipher is given, so the key is stored unencrypted and needs the narrow mode 0600.
        return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    };
    const auto writeCertificate = [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); };
    // The null checks come first because selfSign takes references.
    return key && certificate && selfSign(*certificate, *key, address) && writePem(keyPath, 0600, writeKey) &&
           writePem(certificatePath, 0644, writeCertificate);
}

}  // namespace server
