/*
 * Checks the pool of effect sources, the music source beside it, muting and music fades. Effects
 * are started by PlayEffectSound and read back through Sounding, which sees only what plays at
 * that moment, so the results depend on how much time a test lets pass.
 */
#include <gmock/gmock.h>

#include "data/controllers/SettingController.h"
#include "data/controllers/UserController.h"
#include "engine/audio/AudioSource.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/UIButtonParticle.h"
#include "support/GameTest.h"

namespace {

using enum SOUND_EFFECT_TYPE;
using testing::ElementsAre;

class Sound : public LoadedGameTest {
protected:
    Sound() { RunSeconds(0.1); }

    static SoundManager& Manager() { return SoundManager::Instance(); }
    static AudioSource& Music() { return *Manager().GetNode().Find("BGM")->Get<AudioSource>(); }

    /// The clips on the effect sources that are sounding, in the pool's first order.
    static std::vector<std::string> Sounding() {
        std::vector<std::string> paths;
        for (const AudioSource* source : Manager().GetNode().GetAll<AudioSource>()) {
            // The music source hangs under the same node and has to be left out.
            if (source != &Music() && source->IsPlaying()) paths.push_back(source->Clip()->Path());
        }
        return paths;
    }
};

TEST_F(Sound, AnEffectStartsAtMostTwentyTimesASecond) {
    // Five calls on successive frames leave two sounds: a call less than 50 ms, a twentieth of a
    // second, after the last start is dropped.
    for (int frame = 0; frame <= 4; ++frame, RunFrames()) PlayEffectSound(Warning);
    EXPECT_THAT(Sounding(), ElementsAre("Sounds/Warning", "Sounds/Warning"));
}

TEST_F(Sound, AnEffectSoundsOnUntilThePoolComesRoundToItsSource) {
    constexpr int kPoolSize = 13;
    for (int type = 0; type < kPoolSize; ++type) PlayEffectSound(static_cast<SOUND_EFFECT_TYPE>(type));
    ASSERT_EQ(std::ssize(Sounding()), kPoolSize);
    EXPECT_EQ(Manager().GetNode().Child(1 + int(BrickBlast)).Get<AudioSource>()->Volume(), 0.5f);

    // The fourteenth effect takes the first source again and replaces its clip, while the second
    // source sounds on.
    PlayEffectSound(target);
    EXPECT_EQ(Sounding()[0], "Sounds/target");
    EXPECT_EQ(Sounding()[1], "Sounds/AddBallTouch");
}

TEST_F(Sound, AnAdvertisementMutesBothAndThenGivesTheSettingsBack) {
    // The music is switched off in the settings first, so it must stay muted after the pause while
    // the effects return.
    Controller::Setting::ChangeBGM();
    Controller::User::SystemPause(true);
    PlayEffectSound(button);
    EXPECT_TRUE(Sounding().empty());
    EXPECT_TRUE(Scenes::Find<UIButtonParticle>()->IsActive());

    Controller::User::SystemPause(false);
    PlayEffectSound(button);
    EXPECT_THAT(Sounding(), ElementsAre("Sounds/button"));
    EXPECT_TRUE(Music().IsMute());
}

TEST_F(Sound, TheMusicChangesAtTheBottomOfAFade) {
    Manager().PlayBGM(SOUND_BGM_TYPE::INGAME);
    RunSeconds(1);
    Manager().ChangeBGMVolume(0.5f);
    // A new fade would end at full volume, so 0.5 shows that none began.
    Manager().PlayBGM(SOUND_BGM_TYPE::INGAME);
    RunSeconds(1);
    EXPECT_EQ(Music().Volume(), 0.5f) << "the current music is left alone";

    Manager().PlayBGM(SOUND_BGM_TYPE::NONE);
    RunSeconds(0.15);
    // This request arrives during the fade down. At 0.4 seconds in all the old clip is almost
    // silent but still set; the swap comes after that, and the volume then climbs to 1.
    Manager().PlayBGM(SOUND_BGM_TYPE::LOBBY);
    RunSeconds(0.25);
    EXPECT_EQ(Music().Clip()->Path(), "Sounds/bgmIngame");
    EXPECT_LT(Music().Volume(), 0.1f);
    RunSeconds(0.5);
    EXPECT_EQ(Music().Clip()->Path(), "Sounds/bgmLobby");
    EXPECT_EQ(Music().Volume(), 1);
    EXPECT_TRUE(Music().IsPlaying());
}

}  // namespace
