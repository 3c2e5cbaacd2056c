#include "shell/scenes/SceneTitle.h"

#include "data/controllers/IngameController.h"
#include "data/views/UserData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "shell/scenes/SceneLobby.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/UIManager.h"

namespace {

/// The frames just after loading are uneven, and would jerk the animation.
constexpr int kSettlingFrames = 5;
constexpr float kOpeningSeconds = 8;

}  // namespace

REGISTER_COMPONENT(SceneTitle, m_animIntro);

void SceneTitle::OnFirstFrame() {
    Start(PlayOpening());
}

Routine SceneTitle::PlayOpening() {
    SoundManager::Instance().PlayBGM(SOUND_BGM_TYPE::LOBBY);
    m_animIntro->SetActive(false);
    for (int frame = 0; frame < kSettlingFrames; ++frame) co_await NextFrame();
    m_animIntro->SetActive(true);
    co_await Seconds(kOpeningSeconds);

    Data::User::Local().isFirstPlay = false;
    Controller::Ingame::SetLevel(1);
    // A broken map is logged, and is the ready screen's to refuse.
    std::ignore = Controller::Ingame::InitData();
    UIManager::Instance().SetScene<SceneLobby>();
}
