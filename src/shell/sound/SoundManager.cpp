/*
 * Plays music on one looping source and effects on a pool that is reused in turn. Init creates the
 * sources and loads one clip per effect, in enumeration order, so that the effect type is the
 * index into names and clips alike. An effect takes the source that has been free longest and
 * starts a wait that gives it back when the clip ends. Music changes by fading out, swapping the
 * clip and fading in.
 */
#include "shell/sound/SoundManager.h"

#include <fmt/core.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Singleton.h"
#include "shell/ui/UIManager.h"
#include "util/Tween.h"

// The # operator quotes its argument unexpanded, so the second macro is needed to expand
// SOUND_EFFECT_NAMES first. QUOTED alone would give the text "SOUND_EFFECT_NAMES" instead of the
// list.
#define QUOTED(...) #__VA_ARGS__
#define EXPANDED_AND_QUOTED(...) QUOTED(__VA_ARGS__)

namespace {

constexpr double kRepeatGuardSeconds = 0.05;
constexpr float kMusicFadeSeconds = 0.3f;
constexpr float kBrickBlastVolume = 0.5f;

const std::vector<std::string_view> kEffectNames = FieldNames(EXPANDED_AND_QUOTED(SOUND_EFFECT_NAMES));

std::string_view NameOf(SOUND_EFFECT_TYPE type) {
    return kEffectNames[static_cast<size_t>(type)];
}

float GetVolume(SOUND_EFFECT_TYPE type) {
    return type == SOUND_EFFECT_TYPE::BrickBlast ? kBrickBlastVolume : 1;
}

void ButtonClickEffect(SOUND_EFFECT_TYPE type) {
    if (type != SOUND_EFFECT_TYPE::button) return;
    UIManager::Instance().ShowButtonParticle(Screen::ToWorld(Input::PointerPosition()));
}

}  // namespace

REGISTER_COMPONENT(SoundManager);

SoundManager& SoundManager::Instance() {
    return Singleton<SoundManager>();
}

std::optional<SOUND_EFFECT_TYPE> SoundManager::EffectNamed(std::string_view name) {
    const auto found = std::ranges::find(kEffectNames, name);
    if (found == kEffectNames.end()) return std::nullopt;
    // The position in the list is the enumerator's value, so the third name, arrow, gives 2.
    return static_cast<SOUND_EFFECT_TYPE>(found - kEffectNames.begin());
}

void SoundManager::Init() {
    // The music source doubles as the mark that Init has run; a second call would otherwise add
    // every source and clip again.
    if (m_sourceBGM) return;
    LoadBGM();
    LoadAudioSources();
    LoadSFXSound();
}

void SoundManager::LoadBGM() {
    m_clipBGMLobby = AudioClip::Load("Sounds/bgmLobby");
    m_clipBGMInGame = AudioClip::Load("Sounds/bgmIngame");
}

void SoundManager::LoadAudioSources() {
    m_sourceBGM = &Node::Create("BGM", &GetNode()).Add<AudioSource>();
    m_sourceBGM->SetLooping(true);
    for (AudioSourceData& source : m_sources) {
        // The pool holds pointers into m_sources, a fixed array whose elements never move. The
        // push comes before the naming, so the names count from 01.
        m_listSourceDatas.push_back(&source);
        const std::string name = fmt::format("Source {:02}", m_listSourceDatas.size());
        source.audioSource = &Node::Create(name, &GetNode()).Add<AudioSource>();
    }
}

void SoundManager::LoadSFXSound() {
    using enum SOUND_EFFECT_TYPE;
    for (const SOUND_EFFECT_TYPE type : {SOUND_EFFECT_NAMES}) {
        // Appended even when no clip was found, because a skipped entry would shift the index of
        // every later effect.
        m_dicSoundDatas.push_back({AudioClip::Load(fmt::format("Sounds/{}", NameOf(type))), GetVolume(type)});
    }
}

void SoundManager::PlayEffectSound(SOUND_EFFECT_TYPE type) {
    // Comes before the mute check, so that a click shows its particle with the sound off.
    ButtonClickEffect(type);
    if (m_isMuteSFX || m_dicSoundDatas.empty()) return;

    AudioClipData& clip = m_dicSoundDatas[static_cast<size_t>(type)];
    // The guard is kept for each effect and on real time. After a play at 10.00 s, the same effect
    // is dropped at 10.04 and starts at 10.06, while another effect may start at once.
    if (!clip.m_audioClip || Time::RealNow() <= clip.m_lastPlayTime + kRepeatGuardSeconds) return;
    clip.m_lastPlayTime = Time::RealNow();

    AudioSourceData& source = GetAudioSourceData();
    source.endWait = Start(CheckEndSound(&source, clip.m_audioClip->Length()));
    source.audioSource->SetClip(clip.m_audioClip);
    source.audioSource->SetVolume(clip.m_volume);
    source.audioSource->Play();
    source.audioSource->GetNode().SetName(std::string(NameOf(type)));
}

SoundManager::AudioSourceData& SoundManager::GetAudioSourceData() {
    // With three effects tracked, the oldest is released to the back of the queue and the front
    // source is taken. The pool has 13 sources, so ten others are ahead of the released one and
    // its sound is not cut short at once.
    std::vector<AudioSourceData*>& playing = m_listPlayingCollisionSourceData;
    while (std::ssize(playing) >= collisionSoundCount) RemoveSource(*playing.front());
    playing.push_back(m_listSourceDatas.front());
    m_listSourceDatas.pop_front();
    return *playing.back();
}

void SoundManager::RemoveSource(AudioSourceData& source) {
    // An effect released early still has its wait running. Left alone, that wait would later
    // release the source in the middle of its next effect.
    source.endWait.Stop();
    std::erase(m_listPlayingCollisionSourceData, &source);
    source.audioSource->GetNode().SetName("source");
    m_listSourceDatas.push_back(&source);
}

Routine SoundManager::CheckEndSound(AudioSourceData* source, float time) {
    co_await Seconds(time);
    RemoveSource(*source);
}

void SoundManager::PlayBGM(SOUND_BGM_TYPE type) {
    // The null check comes first, so a call before Init leaves m_bgm unchanged and the same music
    // can still be started later. The exchange records the new type and compares the old one in a
    // single step.
    if (m_sourceBGM && std::exchange(m_bgm, type) != type) Restart(m_changeBGM, ChangeBGM(type));
}

void SoundManager::ChangeBGMVolume(float target) {
    if (m_sourceBGM) Start(FadeBGM(target));
}

void SoundManager::MuteBGM(bool isMute) {
    // Mute is separate from volume, so fades go on unheard and the music returns at the right
    // level.
    if (m_sourceBGM) m_sourceBGM->SetMute(isMute);
}

const AudioClip* SoundManager::GetBGMClip(SOUND_BGM_TYPE type) const {
    if (type == SOUND_BGM_TYPE::NONE) return nullptr;
    return type == SOUND_BGM_TYPE::LOBBY ? m_clipBGMLobby : m_clipBGMInGame;
}

Routine SoundManager::ChangeBGM(SOUND_BGM_TYPE type) {
    // The clip is swapped at zero volume, so a full change takes two fades of 0.3 s.
    co_await FadeBGM(0);
    m_sourceBGM->SetClip(GetBGMClip(type));
    m_sourceBGM->Play();
    co_await FadeBGM(1);
}

Routine SoundManager::FadeBGM(float target) {
    // This is a plain function that returns the tween's routine, so the starting volume is read at
    // the call. A fade begun at 0.4 goes on from there without a jump.
    return Util::Tween::TweenFloat(m_sourceBGM->Volume(), target, kMusicFadeSeconds,
                                   [this](float volume) { m_sourceBGM->SetVolume(volume); });
}

void PlayEffectSound(SOUND_EFFECT_TYPE type) {
    SoundManager::Instance().PlayEffectSound(type);
}
