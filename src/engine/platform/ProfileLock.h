#pragma once

#include <string>

/// Claims a profile for as long as it lives, so that two games never overwrite each other's progress. The system lets
/// go of it when the program ends, however that happens.
class ProfileLock {
public:
    explicit ProfileLock(const std::string& profileFolder);
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;
    ~ProfileLock();

    /// Another game has the profile. This one must say so and exit before it starts an engine.
    bool IsTakenByAnother() const { return m_isTakenByAnother; }

private:
    int m_descriptor = -1;
    bool m_isTakenByAnother = false;
};
