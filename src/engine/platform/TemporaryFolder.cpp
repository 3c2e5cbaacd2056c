/*
 * Creates a uniquely named folder under the system's temporary directory and removes it with its
 * contents on destruction, ignoring errors during removal.
 */
#include "engine/platform/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : m_path(fs::temp_directory_path() / "carom-XXXXXX") {
    if (!mkdtemp(m_path.data())) throw std::system_error(errno, std::generic_category(), m_path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    fs::remove_all(m_path, error);
}
