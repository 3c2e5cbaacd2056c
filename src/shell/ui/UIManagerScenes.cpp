// UIManager's scenes and fades.
#include "engine/scene/Scenes.h"
#include "shell/ui/UIFadeOutIn.h"
#include "shell/ui/UIManager.h"

namespace {

constexpr float kAtOnce = 0.000001f;

// A routine of its own, so that a change which `onLeft` has replaced by another ends here.
Routine LeaveScene(Action onLeft) {
    // Whoever asked for the change is usually part of the old scene, and gets to finish first.
    co_await NextFrame();
    Scenes::Load("SceneEmpty");
    co_await NextFrame();
    Call(onLeft);
}

}  // namespace

void UIManager::SetScene(std::string_view scene, SceneChange change) {
    // The name may be a view into the stack.
    const std::string name(scene);
    listOpenScene.clear();
    OpenScene(name, std::move(change));
}

void UIManager::OpenScene(std::string_view scene, SceneChange change) {
    if (change.withFade) {
        // Two fades at once would uncover each other's loading, so the later change takes over.
        Restart(m_sceneChange, ChangeSceneWithFade(std::string(scene), std::move(change)));
    } else {
        Start(ChangeSceneWithoutFade(std::string(scene), std::move(change)));
    }
}

void UIManager::BackScene(SceneChange change) {
    const std::string previous(GetPrevScene());
    if (previous.empty()) return;
    std::erase(listOpenScene, previous);
    OpenScene(previous, std::move(change));
}

Routine UIManager::ChangeSceneWithFade(std::string scene, SceneChange change) {
    m_sceneFadeState = FADE_STATE::FADE_OUT;
    fadeOutIn->FadeOut(nullptr, kAtOnce);
    co_await ChangeSceneWithoutFade(scene, change);
    // The frame that follows the loading is a long one, and would swallow the start of the fade.
    co_await NextFrame();

    m_sceneFadeState = FADE_STATE::FADE_IN;
    co_await fadeOutIn->ShowFadeIn(change.onCompleteFadeIn);
    // First, because the scene may start the next change.
    m_sceneFadeState = FADE_STATE::NONE;
    Call(m_onCompleteOpenScene);
}

Routine UIManager::ChangeSceneWithoutFade(std::string scene, SceneChange change) {
    co_await LeaveScene(change.onCompleteFadeOut);
    if (change.waitFadeOutUntilTrue) co_await Until(change.waitFadeOutUntilTrue);
    SetOpenSceneInfo(scene);
    Scenes::Load(scene);
    co_await NextFrame();
}

void UIManager::SetOpenSceneInfo(const std::string& scene) {
    std::erase(listOpenScene, scene);
    listOpenScene.push_back(scene);
}

std::string_view UIManager::GetCurrentScene() const {
    return listOpenScene.empty() ? std::string_view() : listOpenScene.back();
}

std::string_view UIManager::GetPrevScene() const {
    return listOpenScene.size() < 2 ? std::string_view() : listOpenScene[listOpenScene.size() - 2];
}

void UIManager::SetActionOpenSceneComplete(Action onCompleteOpenScene, Action onBackKeyScene, Action onFocusScene,
                                           Action onDefocusScene) {
    m_onCompleteOpenScene = std::move(onCompleteOpenScene);
    m_onBackKeyScene = std::move(onBackKeyScene);
    m_onFocusScene = std::move(onFocusScene);
    m_onDefocusScene = std::move(onDefocusScene);
}

void UIManager::FadeInOut(Action onCompleteFadeOut, Action onCompleteFadeIn) {
    fadeOutIn->FadeOutIn(std::move(onCompleteFadeOut), std::move(onCompleteFadeIn));
}

void UIManager::FadeOut(float fadeTime, Action onCompleteFadeOut) {
    fadeOutIn->FadeOut(std::move(onCompleteFadeOut), fadeTime);
}

void UIManager::FadeIn(float fadeTime, Action onCompleteFadeIn) {
    fadeOutIn->FadeIn(std::move(onCompleteFadeIn), fadeTime);
}
