#include "engine/platform/ProfileLock.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

ProfileLock::ProfileLock(const std::string& profileFolder) {
    std::error_code ignored;
    std::filesystem::create_directories(profileFolder, ignored);
    // A folder that cannot be locked at all is no reason not to play; saving to it reports its own failures.
    m_descriptor = open(profileFolder.c_str(), O_RDONLY | O_CLOEXEC);
    m_isTakenByAnother = m_descriptor >= 0 && flock(m_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

ProfileLock::~ProfileLock() {
    if (m_descriptor >= 0) close(m_descriptor);
}
