/*
 * Plays the sources' clips through SDL_mixer. All state lies in g_device, which is empty while
 * there is no sound, and the Mixer functions then return at once. A source is known by its
 * address, either as the tune's source or by its place in the channel list, so it must be stopped
 * before it is destroyed. Opened files stay on their shelves until Close.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>
#ifdef __linux__
#include <dlfcn.h>
#endif

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;

// Clips of one kind by their file, each opened when it is first played.
template <class T, T* (*kLoad)(const char*), void (*kFree)(T*)>
class Shelf {
public:
    T* Get(const std::string& file) {
        // A file that fails to load keeps its empty entry, so it is logged once and not tried
        // again.
        const auto [place, isNew] = m_clips.try_emplace(file, nullptr, kFree);
        if (isNew) place->second.reset(kLoad(file.c_str()));
        if (isNew && !place->second) Log::Error("{}: {}", file, Mix_GetError());
        return place->second.get();
    }

private:
    std::map<std::string, std::unique_ptr<T, void (*)(T*)>> m_clips;
};

struct Device {
    Shelf<Mix_Chunk, Mix_LoadWAV, Mix_FreeChunk> effects;
    Shelf<Mix_Music, Mix_LoadMUS, Mix_FreeMusic> tunes;
    /// The source on each channel; nothing where it is free.
    std::vector<const AudioSource*> channels;
    const AudioSource* tuneSource = nullptr;
    Subscription whileOpen;
};

std::optional<Device> g_device;

// Needs an open device. Asking for nullptr finds the first free channel.
std::optional<int> ChannelOf(const AudioSource* source) {
    const auto place = std::ranges::find(g_device->channels, source);
    if (place == g_device->channels.end()) return std::nullopt;
    return static_cast<int>(place - g_device->channels.begin());
}

int TakeChannel(const AudioSource& source) {
    // An effect that has run out still holds its channel until its source stops. With two channels
    // both held, the list and the mixer grow to three and the new one is 2.
    if (!ChannelOf(nullptr)) {
        g_device->channels.push_back(nullptr);
        Mix_AllocateChannels(static_cast<int>(g_device->channels.size()));
    }
    const int channel = *ChannelOf(nullptr);
    g_device->channels[channel] = &source;
    return channel;
}

[[maybe_unused]] void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Where there is no sound card, ALSA prints a page of its own about it. SDL has linked it in, if it uses it at all.
void HushAlsa() {
#ifdef __linux__
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Looked up at run time, so the program does not need ALSA to link; without it the result is
    // null.
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(IgnoreAlsaError);
#endif
}

void PauseTune(bool isPaused) {
    isPaused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace

bool Audio::Open() {
    if (g_device) return true;
    // Must come before the device is opened, since that is when ALSA would print.
    HushAlsa();
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        Log::Warning("No sound device, so the game is silent: {}", Mix_GetError());
        return false;
    }
    g_device.emplace(Device{.whileOpen = Application::m_eventChangeMinimised.Subscribe(PauseTune)});
    return true;
}

void Audio::Close() {
    if (!g_device) return;
    // The shelves free their clips here, which has to happen while the mixer is still open. The
    // subscription ends with them.
    g_device.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Play(const AudioSource& source) {
    if (!g_device) return;
    const AudioClip& clip = *source.Clip();
    // For both kinds of clip 0 means once through, with no repeat.
    const int repeats = source.IsLooping() ? kForever : 0;
    if (clip.IsTune()) {
        Mix_HaltMusic();
        // The former source is forgotten, so its later Stop cannot cut this tune.
        g_device->tuneSource = &source;
        RefreshVolume(source);
        if (Mix_Music* tune = g_device->tunes.Get(clip.File())) Mix_PlayMusic(tune, repeats);
    } else if (Mix_Chunk* effect = g_device->effects.Get(clip.File())) {
        const int channel = TakeChannel(source);
        // The source must hold its channel by now, or the volume would not find it; setting it
        // before the start keeps the channel's last volume from being heard.
        RefreshVolume(source);
        Mix_PlayChannel(channel, effect, repeats);
    }
}

void Mixer::Stop(const AudioSource& source) {
    if (!g_device) return;
    if (g_device->tuneSource == &source) {
        Mix_HaltMusic();
        g_device->tuneSource = nullptr;
    } else if (const auto channel = ChannelOf(&source)) {
        Mix_HaltChannel(*channel);
        g_device->channels[*channel] = nullptr;
    }
}

void Mixer::RefreshVolume(const AudioSource& source) {
    if (!g_device) return;
    // The mixer counts volume in whole steps up to 128, so 0.5 becomes 64.
    const int volume = source.IsMute() ? 0 : static_cast<int>(std::lround(source.Volume() * MIX_MAX_VOLUME));
    if (g_device->tuneSource == &source) {
        Mix_VolumeMusic(volume);
    } else if (const auto channel = ChannelOf(&source)) {
        Mix_Volume(*channel, volume);
    }
}
