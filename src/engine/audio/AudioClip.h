#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A sound resource: a .wav effect, or an .ogg tune that is streamed. Its file is not read until it is needed.
class AudioClip {
public:
    /// The clip at a path such as "Sounds/button". A missing one is logged once, and gives nothing.
    static const AudioClip* Load(std::string_view path);

    AudioClip(std::string_view path, std::string file) : m_path(path), m_file(std::move(file)) {}

    const std::string& Path() const { return m_path; }
    const std::string& File() const { return m_file; }
    bool IsTune() const;
    /// In seconds. A damaged file is logged, and has none.
    float Length() const;

private:
    std::string m_path;
    std::string m_file;
    mutable std::optional<float> m_length;
};
