/*
 * Joins names to the configured asset and writable directories, and reads or replaces whole files.
 * A failed read comes back as an empty optional, which readAsset turns into a report and an empty
 * string. Replacing goes through a second file beside the first, and syncs the data before the
 * rename and the directory after it.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/services.h"

namespace engine {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

bool writeAndSync(const std::string& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wbe"), std::fclose);
    // The order matters: fflush hands the buffered bytes to the system, and fsync then puts them
    // on the disk. Without the flush, fsync would miss what is still in the buffer.
    return file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

/// Makes a rename in it last through a power cut.
void syncDirectoryOf(const std::string& path) {
    const int directory = open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return;
    fsync(directory);
    close(directory);
}

}  // namespace

std::string assetPath(std::string_view name) {
    return services().config.assetDirectory + '/' + std::string(name);
}

bool assetExists(std::string_view name) {
    // An empty name would give the path of the asset directory itself, which exists.
    return !name.empty() && fileExists(assetPath(name));
}

std::string readAsset(std::string_view name) {
    std::optional<std::string> bytes = readFile(assetPath(name));
    if (!bytes) reportMissing("file", name);
    return std::move(bytes).value_or("");
}

std::string writablePath(std::string_view name) {
    return services().config.writableDirectory + '/' + std::string(name);
}

bool fileExists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    const File file(error ? nullptr : std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that shrank since its size was taken counts as unreadable. An empty file is read as
    // an empty string, not as a failure.
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return std::nullopt;
    return bytes;
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    // In the same directory, so that the rename stays within one file system and swaps the files
    // in a single step. If anything fails before that, the old file is untouched and the
    // unfinished one is removed.
    const std::string fresh = path + ".new";
    if (!writeAndSync(fresh, bytes) || std::rename(fresh.c_str(), path.c_str()) != 0) {
        removeFile(fresh);
        return false;
    }
    syncDirectoryOf(path);
    return true;
}

void removeFile(const std::string& path) {
    unlink(path.c_str());
}

}  // namespace engine
