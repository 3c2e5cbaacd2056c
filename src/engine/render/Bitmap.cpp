#include "engine/render/Bitmap.h"

#include <cstring>
#include <fstream>
#include <memory>

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr uint32_t kLargestSide = 16384;

}  // namespace

std::optional<Bitmap> Bitmap::LoadPng(const std::string& file) {
    Surface surface(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;
    Bitmap bitmap({surface->w, surface->h});
    const auto* row = static_cast<const char*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
        std::memcpy(&bitmap.At(0, y), row, surface->w * sizeof(Pixel));
    }
    return bitmap;
}

std::optional<IVec2> Bitmap::SizeOfPng(const std::string& file) {
    struct {
        char signature[16];
        uint32_t width;
        uint32_t height;
    } header{};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
    const uint32_t width = SDL_SwapBE32(header.width);
    const uint32_t height = SDL_SwapBE32(header.height);
    const bool isPng = std::memcmp(header.signature + 1, "PNG", 3) == 0;
    if (!isPng || std::min(width, height) == 0 || std::max(width, height) > kLargestSide) return std::nullopt;
    return IVec2(width, height);
}

bool Bitmap::SavePng(const std::string& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(m_pixels.data()), m_size.x, m_size.y,
                                                             32, m_size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (surface && IMG_SavePNG(surface.get(), file.c_str()) == 0) return true;
    Log::Error("Cannot write {}: {}", file, SDL_GetError());
    return false;
}

Bitmap Bitmap::Halved() const {
    Bitmap half((m_size + 1) / 2);
    for (int y = 0; y < half.m_size.y; ++y) {
        for (int x = 0; x < half.m_size.x; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int corner = 0; corner < 4; ++corner) {
                const Pixel& p = Clamped(2 * x + corner % 2, 2 * y + corner / 2);
                r += p.r * p.a;
                g += p.g * p.a;
                b += p.b * p.a;
                a += p.a;
            }
            if (a > 0) half.At(x, y) = {uint8_t(r / a), uint8_t(g / a), uint8_t(b / a), uint8_t(a / 4)};
        }
    }
    return half;
}

Bitmap Bitmap::WithBorder() const {
    Bitmap framed(m_size + 2);
    for (int y = 0; y < framed.m_size.y; ++y) {
        for (int x = 0; x < framed.m_size.x; ++x) framed.At(x, y) = Clamped(x - 1, y - 1);
    }
    return framed;
}

void Bitmap::BleedColors() {
    for (int y = 0; y < m_size.y; ++y) {
        for (int x = 0; x < m_size.x; ++x) {
            if (At(x, y).a != 0) continue;
            Pixel strongest;
            for (const Pixel& p : {Clamped(x - 1, y), Clamped(x + 1, y), Clamped(x, y - 1), Clamped(x, y + 1)}) {
                if (p.a > strongest.a) strongest = p;
            }
            At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}
