#pragma once

#include <string>

/// Where this platform keeps the game's files.
namespace Folders {

/// The baked resources: beside the program in a build folder, or under share/ once installed.
std::string ShippedResources();

/// The user's folder for this application's data; empty when there is none.
std::string UserData(const char* maker, const char* application);

}  // namespace Folders
