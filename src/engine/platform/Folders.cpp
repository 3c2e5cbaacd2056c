/*
 * Finds the shipped resources relative to the program, and the user's data folder through SDL.
 */
#include "engine/platform/Folders.h"

#include <filesystem>
#include <system_error>

#include <SDL.h>

namespace fs = std::filesystem;

namespace {

std::string TakeString(char* text) {
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

}  // namespace

std::string Folders::ShippedResources() {
    // A program in /opt/x/bin/ gives the prefix /opt/x/. A failed look-up below does not throw but
    // counts as not installed.
    const fs::path prefix = (fs::path(TakeString(SDL_GetBasePath())) / "..").lexically_normal();
    const fs::path installed = prefix / "share/carom-caper";
    std::error_code error;
    return fs::is_directory(installed, error) ? installed : prefix / "resources";
}

std::string Folders::UserData(const char* maker, const char* application) {
    return TakeString(SDL_GetPrefPath(maker, application));
}
