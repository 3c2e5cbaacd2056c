/*
 * Plays clips through audio sources and compares what the engine reports with what SDL_mixer
 * itself says. SDL takes the driver's name from the environment when audio is opened, so a test
 * that wants a certain driver opens it before it plays anything. Under a name that no driver has,
 * sources still have to run and end by the clock; with SDL's dummy driver, real mixer channels can
 * be counted in silence.
 */
#include <cstdlib>

#include <SDL_mixer.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace {

class Sound : public EngineTest {
protected:
    static AudioSource& Play(std::string_view path, bool isLooping = false) {
        AudioSource& source = Node::Create("source").Add<AudioSource>();
        source.SetClip(AudioClip::Load(path));
        source.SetLooping(isLooping);
        source.Play();
        return source;
    }

    static bool OpenDriver(const char* name) {
        setenv("SDL_AUDIODRIVER", name, /*replace=*/1);
        return Audio::Open();
    }
};

TEST_F(Sound, WithoutADeviceAClipLastsItsLengthInRealTime) {
    EXPECT_FALSE(OpenDriver("none-such"));
    std::vector<std::string> played;
    const Subscription ear =
        Audio::m_eventPlay.Subscribe([&](const AudioSource& source) { played.push_back(source.Clip()->Path()); });
    // With game time stopped the effect can end by real time alone, and it has to do so between
    // 0.55 and 0.65 seconds.
    Time::SetScale(0);
    const AudioSource& effect = Play("Sounds/die_gang");
    const AudioSource& loop = Play("Sounds/button", true);
    EXPECT_EQ(played, (std::vector<std::string>{"Sounds/die_gang", "Sounds/button"}));

    RunSeconds(0.55);
    EXPECT_TRUE(effect.IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(loop.IsPlaying());
}

TEST_F(Sound, MissingAndDamagedClipsAreLogged) {
    EXPECT_FALSE(Play("Sounds/absent").IsPlaying());
    EXPECT_TRUE(LoggedError("Sounds/absent"));
    WriteResource("torn.wav", "RIFF");
    WriteResource("cut.ogg", "OggS\1vorbis");
    for (const char* path : {"torn", "cut"}) {
        EXPECT_FALSE(Play(path).IsPlaying());
        EXPECT_TRUE(LoggedError(path));
    }
}

TEST_F(Sound, TheDeviceFollowsItsSourcesAndTheWindow) {
    ASSERT_TRUE(OpenDriver("dummy"));
    AudioSource& tune = Play("Sounds/bgmLobby", true);
    Mix_Music* decoded = Mix_LoadMUS(tune.Clip()->File().c_str());
    EXPECT_NEAR(tune.Clip()->Length(), Mix_MusicDuration(decoded), 1e-3);
    Mix_FreeMusic(decoded);

    tune.SetVolume(0.5f);
    tune.SetMute(true);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    tune.SetMute(false);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

    // The window is still covered once it is restored, so being covered must not pause the music
    // by itself.
    Application::SetCovered(true);
    Application::SetMinimised(true);
    EXPECT_TRUE(Mix_PausedMusic());
    Application::SetMinimised(false);
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());

    // Each source is played twice and still takes one channel. Twelve is more than SDL_mixer's
    // default of eight, and the thirteenth gives its channel back when it is destroyed.
    for (int i = 0; i < 12; ++i) Play("Sounds/button", true).Play();
    Destroy(&Play("Sounds/button", true));
    EXPECT_EQ(Mix_Playing(-1), 12);
}

}  // namespace
