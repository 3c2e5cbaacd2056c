#pragma once

#include <string>

/// Which build of the game this is. The build writes it among the resources.
struct BuildInfo {
    /// A missing or broken resource is logged, and gives the defaults.
    static BuildInfo Load();

    /// Such as "1.0.0".
    std::string versionCode;
    bool isRelease = false;
    std::string buildTime;
};
