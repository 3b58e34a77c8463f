// Reading assets and keeping files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string assetPath(std::string_view name);
bool assetExists(std::string_view name);
/// The whole asset; empty, and reported, when it is missing.
std::string readAsset(std::string_view name);

/// The path of a file of that name in the directory where the game may write.
std::string writablePath(std::string_view name);

bool fileExists(const std::string& path);
std::optional<std::string> readFile(const std::string& path);
/// Writes a new file, syncs it and renames it, so that whatever happens leaves the old content or the new.
[[nodiscard]] bool replaceFile(const std::string& path, std::string_view bytes);
void removeFile(const std::string& path);

}  // namespace engine
