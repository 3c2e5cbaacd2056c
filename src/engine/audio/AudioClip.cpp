/*
 * Finds a sound file by its resource path and works out how long it lasts. Load caches the clip
 * that Locate makes, and the extension found there decides later how Length reads the file: an
 * effect is loaded whole, a tune is only searched for two numbers.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_audio.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

constexpr std::string_view kEffectExtension = ".wav";
constexpr std::string_view kTuneExtension = ".ogg";

std::optional<float> EffectLength(const std::string& file) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 byteCount = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &samples, &byteCount)) return std::nullopt;
    SDL_FreeWAV(samples);
    // Stereo at 16 bits takes 2 * 16 / 8 = 4 bytes a frame, so 176400 bytes at 44100 Hz last 1
    // second.
    const int bytesPerFrame = format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    return static_cast<float>(byteCount / bytesPerFrame) / static_cast<float>(format.freq);
}

// The little-endian 32-bit number `offset` bytes after `mark`, or 0 when the bytes do not hold one.
uint32_t NumberAfter(std::string_view bytes, size_t mark, size_t offset) {
    uint32_t number = 0;
    // The test for npos comes first, because adding to npos would wrap round to a small number.
    if (mark == bytes.npos || mark + offset + sizeof number > bytes.size()) return 0;
    SDL_memcpy(&number, &bytes[mark + offset], sizeof number);
    return SDL_SwapLE32(number);
}

// The first header of an Ogg Vorbis file gives the sample rate, and its last page the samples up to there.
std::optional<float> TuneLength(const std::string& file) {
    constexpr size_t kRateOffset = 12;
    constexpr size_t kSampleCountOffset = 6;
    const std::string bytes = Files::Read(file).value_or("");
    const uint32_t rate = NumberAfter(bytes, bytes.find("\1vorbis"), kRateOffset);
    if (rate == 0) return std::nullopt;
    // Only the low half of the 64-bit count is read. A count of 441000 at a rate of 44100 gives 10
    // seconds.
    return static_cast<float>(NumberAfter(bytes, bytes.rfind("OggS"), kSampleCountOffset)) / static_cast<float>(rate);
}

std::unique_ptr<AudioClip> Locate(std::string_view path) {
    for (const std::string_view extension : {kEffectExtension, kTuneExtension}) {
        if (const auto file = Resources::Find(path, extension)) return std::make_unique<AudioClip>(path, *file);
    }
    Log::Error("No Resources = {}", path);
    return nullptr;
}

}  // namespace

const AudioClip* AudioClip::Load(std::string_view path) {
    static Resources::Cache<AudioClip> cache;
    return cache.Get(path, Locate);
}

bool AudioClip::IsTune() const {
    return m_file.ends_with(kTuneExtension);
}

float AudioClip::Length() const {
    if (!m_length) {
        const std::optional<float> length = IsTune() ? TuneLength(m_file) : EffectLength(m_file);
        if (!length) Log::Error("{}: the sound file is damaged", m_path);
        // A damaged file is kept as 0, so it is neither read nor logged again.
        m_length = length.value_or(0);
    }
    return *m_length;
}
