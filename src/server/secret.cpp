/*
 * Draws random texts from OpenSSL's generator and compares an offered text with a secret.
 */
#include "server/secret.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace server {

std::string makeSecret(std::size_t length) {
    constexpr std::string_view kAlphabet = "abcdefghijkmnpqrstuvwxyz23456789";  // 32, so that every byte maps evenly.
    std::string secret(length, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(secret.data()), static_cast<int>(length)) != 1) {
        throw std::runtime_error("no secure random numbers");
    }
    // Each character stands for 256 / 32 = 8 byte values; byte 33 gives index 1, 'b'.
    for (char& c : secret) c = kAlphabet[static_cast<unsigned char>(c) % kAlphabet.size()];
    return secret;
}

bool matchesSecret(const std::string& offered, const std::string& secret) {
    // `CRYPTO_memcmp` reads the same length from both, so the sizes must match first.
    return offered.size() == secret.size() && CRYPTO_memcmp(offered.data(), secret.data(), secret.size()) == 0;
}

}  // namespace server
