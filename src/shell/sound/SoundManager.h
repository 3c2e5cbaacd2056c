#pragma once

#include <array>
#include <deque>
#include <limits>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "shell/sound/SoundTypes.h"

class AudioClip;
class AudioSource;

/// Plays the music and, on a fixed pool of sources, every sound effect. It is silent until Init.
class SoundManager : public Component {
    COMPONENT(SoundManager, Component)

public:
    static constexpr int sourceCount = 10;
    /// How many effects are tracked as playing. An older one sounds on until its source is taken again.
    static constexpr int collisionSoundCount = 3;

    static SoundManager& Instance();
    static std::optional<SOUND_EFFECT_TYPE> EffectNamed(std::string_view name);

    /// Loads the clips and makes the sources; once a run.
    void Init();

    /// An effect starts at most twenty times a second. The button's also shows the click particle, muted or not.
    void PlayEffectSound(SOUND_EFFECT_TYPE type);
    void SetMuteSFX(bool isMute) { m_isMuteSFX = isMute; }

    /// Fades over to that music, unless it is the current one.
    void PlayBGM(SOUND_BGM_TYPE type);
    void ChangeBGMVolume(float target);
    void MuteBGM(bool isMute);

private:
    struct AudioClipData {
        const AudioClip* m_audioClip = nullptr;
        float m_volume = 1;
        // Long ago, so that the guard lets the first play through even in the game's first frames.
        double m_lastPlayTime = -std::numeric_limits<double>::infinity();
    };

    struct AudioSourceData {
        AudioSource* audioSource = nullptr;
        RoutineHandle endWait;
    };

    void LoadBGM();
    void LoadAudioSources();
    void LoadSFXSound();

    AudioSourceData& GetAudioSourceData();
    void RemoveSource(AudioSourceData& source);
    Routine CheckEndSound(AudioSourceData* source, float time);

    const AudioClip* GetBGMClip(SOUND_BGM_TYPE type) const;
    Routine ChangeBGM(SOUND_BGM_TYPE type);
    Routine FadeBGM(float target);

    AudioSource* m_sourceBGM = nullptr;
    const AudioClip* m_clipBGMLobby = nullptr;
    const AudioClip* m_clipBGMInGame = nullptr;
    SOUND_BGM_TYPE m_bgm = SOUND_BGM_TYPE::NONE;
    RoutineHandle m_changeBGM;

    /// By effect type.
    std::vector<AudioClipData> m_dicSoundDatas;
    std::array<AudioSourceData, sourceCount + collisionSoundCount> m_sources;
    /// The free sources, the longest free first.
    std::deque<AudioSourceData*> m_listSourceDatas;
    /// The oldest first.
    std::vector<AudioSourceData*> m_listPlayingCollisionSourceData;
    bool m_isMuteSFX = false;
};

/// Short for the manager's own.
void PlayEffectSound(SOUND_EFFECT_TYPE type);
