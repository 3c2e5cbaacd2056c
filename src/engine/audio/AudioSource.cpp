/*
 * Tracks playback by an end time on the real clock and passes the sounding to Mixer, so IsPlaying
 * gives the same answer with or without a device.
 */
#include "engine/audio/AudioSource.h"

#include <limits>

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(AudioSource, m_volume, m_loop, m_mute);

void AudioSource::SetClip(const AudioClip* clip) {
    Stop();
    m_clip = clip;
}

void AudioSource::SetVolume(float volume) {
    m_volume = Clamp01(volume);
    Mixer::RefreshVolume(*this);
}

void AudioSource::SetMute(bool isMute) {
    m_mute = isMute;
    Mixer::RefreshVolume(*this);
}

void AudioSource::Play() {
    Stop();
    if (!m_clip || !IsActive()) return;
    // Set before the event, so that listeners find the source playing. A 1.5 second clip begun at
    // 12 ends at 13.5.
    m_endTime = m_loop ? std::numeric_limits<double>::infinity() : Time::RealNow() + m_clip->Length();
    Mixer::Play(*this);
    Audio::m_eventPlay.Raise(*this);
}

void AudioSource::Stop() {
    m_endTime = 0;
    Mixer::Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return Time::RealNow() < m_endTime;
}
