/*
 * Owns a fresh directory under the system's temporary path: mkdtemp fills in the X's of path_ in
 * place, and the destructor removes everything inside.
 */
#include "drive/temporary_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace drive {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "devoradadavad-XXXXXX") {
    if (mkdtemp(path_.data())) return;
    std::perror(path_.c_str());
    std::abort();
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace drive
