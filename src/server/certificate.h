// The self-signed certificate by which a server on this machine proves itself to the games that were given it.
#pragma once

#include <string>

namespace server {

/// Makes a new key, readable by its owner only, and a certificate for it that names localhost, 127.0.0.1 and
/// `address`. Both are PEM files. False when they cannot be made or written.
[[nodiscard]] bool makeCertificate(const std::string& keyPath, const std::string& certificatePath,
                                   const std::string& address);

}  // namespace server
