#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// A colour as the graphics card takes it.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static Pixel From(const Color& color) {
        const auto byte = [](float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first, with straight alpha.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(IVec2 size) : m_size(size), m_pixels(static_cast<size_t>(size.x) * size.y) {}

    static std::optional<Bitmap> LoadPng(const std::string& file);
    /// Reads only the file's header.
    static std::optional<IVec2> SizeOfPng(const std::string& file);
    /// Gives false after logging the path and the reason.
    bool SavePng(const std::string& file) const;

    IVec2 Size() const { return m_size; }
    Pixel& At(int x, int y) { return m_pixels[static_cast<size_t>(y) * m_size.x + x]; }
    const Pixel& At(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_size.x + x]; }

    Bitmap Halved() const;
    /// With its outermost pixels repeated once all round, so that filtering picks up nothing of a neighbour's.
    Bitmap WithBorder() const;
    /// Gives clear pixels the colour of a visible neighbour; filtering would otherwise darken every edge.
    void BleedColors();

private:
    const Pixel* ClampedRow(int y) const { return &At(0, std::clamp(y, 0, m_size.y - 1)); }

    IVec2 m_size{0};
    std::vector<Pixel> m_pixels;
};
