#pragma once

#include <string>

/// Where this platform keeps the game's files.
namespace Folders {

/// The baked resources: beside the program in a build folder, or under share/ once installed.
std::string ShippedResources();

/// The user's folder for this application's data; empty when there is none.
std::string UserData(const char* maker, const char* application);

}  // namespace Folders

/// A new, empty folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};
