#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// Plays one clip at a time, in real time, for as long as it is active. Only one tune is heard at once: the latest.
class AudioSource : public Component {
    COMPONENT(AudioSource, Component)
public:
    const AudioClip* Clip() const { return m_clip; }
    /// Stops what is playing. The clip may be absent.
    void SetClip(const AudioClip* clip);
    bool IsLooping() const { return m_loop; }
    /// Holds from the next Play.
    void SetLooping(bool isLooping) { m_loop = isLooping; }
    float Volume() const { return m_volume; }
    /// From 0 to 1.
    void SetVolume(float volume);
    bool IsMute() const { return m_mute; }
    /// A muted source plays on unheard.
    void SetMute(bool isMute);

    /// From the start, cutting what was still sounding.
    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    void OnDeactivate() override { Stop(); }

    const AudioClip* m_clip = nullptr;
    double m_endTime = 0;
    float m_volume = 1;
    bool m_loop = false;
    bool m_mute = false;
};
