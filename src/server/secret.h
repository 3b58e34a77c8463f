// Texts that cannot be guessed.
#pragma once

#include <string>

namespace server {

/// That many lower-case letters and digits, from the system's secure generator.
std::string makeSecret(std::size_t length);

/// Compares in a time that tells nothing about where the two differ.
bool matchesSecret(const std::string& offered, const std::string& secret);

}  // namespace server
