#include "engine/render/Bitmap.h"

#include <cstring>
#include <fstream>
#include <memory>

#include <SDL_image.h>
#include <png.h>

#include "engine/core/Log.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr uint32_t kLargestSide = 16384;

// Each colour counts by its opacity. Mostly all four are alike in that, which spares the divisions.
Pixel Mean(Pixel p, Pixel q, Pixel r, Pixel s) {
    const int opacity = p.a + q.a + r.a + s.a;
    const bool isEven = p.a == q.a && p.a == r.a && p.a == s.a;
    const auto mean = [&](uint8_t Pixel::*of) -> uint8_t {
        if (isEven) return (p.*of + q.*of + r.*of + s.*of) / 4;
        return (p.*of * p.a + q.*of * q.a + r.*of * r.a + s.*of * s.a) / opacity;
    };
    return {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), static_cast<uint8_t>(opacity / 4)};
}

}  // namespace

std::optional<Bitmap> Bitmap::LoadPng(const std::string& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> closer(&image, png_image_free);
    if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
    if (std::max(image.width, image.height) > kLargestSide) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(IVec2(image.width, image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.m_pixels.data(), 0, nullptr)) return std::nullopt;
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
        const Pixel* upper = ClampedRow(2 * y);
        const Pixel* lower = ClampedRow(2 * y + 1);
        Pixel* row = &half.At(0, y);
        for (int x = 0; x < half.m_size.x; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, m_size.x - 1);
            row[x] = Mean(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return half;
}

Bitmap Bitmap::WithBorder() const {
    Bitmap framed(m_size + 2);
    for (int y = 0; y < framed.m_size.y; ++y) {
        const Pixel* row = ClampedRow(y - 1);
        framed.At(0, y) = row[0];
        std::copy_n(row, m_size.x, &framed.At(1, y));
        framed.At(m_size.x + 1, y) = row[m_size.x - 1];
    }
    return framed;
}

void Bitmap::BleedColors() {
    const int last = m_size.x - 1;
    for (int y = 0; y < m_size.y; ++y) {
        const Pixel* above = ClampedRow(y - 1);
        const Pixel* below = ClampedRow(y + 1);
        Pixel* row = &At(0, y);
        for (int x = 0; x <= last; ++x) {
            if (row[x].a != 0) continue;
            const Pixel& left = row[std::max(x - 1, 0)];
            const Pixel& right = row[std::min(x + 1, last)];
            if ((left.a | right.a | above[x].a | below[x].a) == 0) continue;
            // Not std::ranges::max, whose initializer list Clang 14 cannot take.
            const Pixel strongest =
                std::max({left, right, above[x], below[x]}, [](const Pixel& a, const Pixel& b) { return a.a < b.a; });
            row[x] = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}
