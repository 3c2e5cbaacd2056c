/*
 * Writes a picture to a PNG file through an SDL surface that borrows the pixels instead of copying
 * them.
 */
#include "engine/platform/Bitmap.h"

#include <memory>

#include <SDL_image.h>

#include "engine/core/Log.h"

bool Bitmap::SavePng(const std::string& path) const {
    constexpr int kBytesPerPixel = 4;
    const int pitch = size.x * kBytesPerPixel;
    // SDL trusts the size it is given and would read past the end of a shorter buffer. A 2 by 3
    // picture needs exactly 8 * 3 = 24 bytes.
    if (pixels.empty() || std::ssize(pixels) != pitch * size.y) {
        Log::Error("Cannot write {}: the pixels do not fill the picture", path);
        return false;
    }
    // SDL wants a pointer it could write through, but saving only reads.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), size.x, size.y, kBytesPerPixel * 8,
                                           pitch, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    Log::Error("Cannot write {}: {}", path, SDL_GetError());
    return false;
}
