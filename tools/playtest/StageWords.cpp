// The words and keys for the level in play.
#include "data/controllers/IngameController.h"
#include "engine/scene/Scenes.h"
#include "playtest/LevelInPlay.h"
#include "playtest/Script.h"
#include "screens/levels/UIPopupReady.h"
#include "shell/scenes/SceneGame.h"
#include "shell/scenes/SceneIntro.h"
#include "shell/ui/UIManager.h"
#include "stage/balls/GameBallManager.h"
#include "util/Reflection.h"

namespace {

// The longest wait for a scene to settle, in seconds. It holds separately for the game's start and
// for the level's.
constexpr double kSceneSeconds = 10;

// True once the intro has been left and no fade is running.
bool IsSettled() {
    return Scenes::CurrentName() != "SceneIntro" && UIManager::Instance().GetFadeState() == UIManager::FADE_STATE::NONE;
}

// Gets the game to a state from which a level can be opened: past the intro, without popups, and
// with the level number set. A script may therefore choose a level straight after the start.
void ChooseLevel(Play& play, const Arguments& arguments) {
    if (!play.RunUntil(IsSettled, kSceneSeconds)) throw PlayFailure("the game has not started");
    UIManager::Instance().CloseAllPopup();
    Controller::Ingame::SetLevel(static_cast<int>(arguments.Number(0)));
}

// Stops at the popup that comes before a level, whereas stage goes on into the level itself.
const Word kReady("level", [](Play& play, const Arguments& arguments) {
    ChooseLevel(play, arguments);
    OpenPopup<UIPopupReady>();
    play.RunFrame();
});

const Word kStage("stage", [](Play& play, const Arguments& arguments) {
    ChooseLevel(play, arguments);
    // The level's data has to be ready before the scene that plays it is set.
    if (!Controller::Ingame::InitData()) throw PlayFailure("that level cannot be prepared");
    UIManager::Instance().SetScene<SceneGame>();
    // The intro is already behind, so here it is the fade that holds the wait back.
    if (!play.RunUntil(IsSettled, kSceneSeconds)) throw PlayFailure("the level has not started");
});

const Word kShoot("shoot", [](Play& play, const Arguments& arguments) {
    // The angle is in degrees, with 90 straight up. The state is added to the message since it
    // often tells why a shot was refused.
    if (!Shoot(play, static_cast<float>(arguments.Number(0)))) {
        throw PlayFailure("no shot was made; the state is " + Key::ValueOf("state"));
    }
});

const Key kState("state",
                 [](const std::string&) { return std::string(Util::Reflection::NameOf(Data::Ingame::m_state)); });
const Key kLevel("level", [](const std::string&) { return std::to_string(Data::Ingame::level); });
const Key kScore("score", [](const std::string&) { return std::to_string(Data::Ingame::score); });

const Key kFlying("flying", [](const std::string&) {
    const GameBallManager* balls = Scenes::Find<GameBallManager>();
    // Without a ball manager in the scene the answer is 0, not a failure.
    return std::to_string(balls ? balls->FlyingBalls().size() : 0);
});

}  // namespace
