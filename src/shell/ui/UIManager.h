#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "shell/ui/PopupBase.h"

class UIButtonParticle;
class UIFadeOutIn;
class UIPopupBack;

/// How a change of scene goes. Every member may be left out.
struct SceneChange {
    bool withFade = true;
    /// The old scene is gone and the screen is black.
    Action onCompleteFadeOut;
    /// Keeps the screen black, after that, until it gives true.
    std::function<bool()> waitFadeOutUntilTrue;
    Action onCompleteFadeIn;
};

/// Keeps the stack of open popups and changes the scenes. It and its popups last all run: a popup is built on its first
/// opening, is only switched on and off after that, and stays open across a change of scene.
class UIManager : public Component {
    COMPONENT(UIManager, Component)

public:
    enum class FADE_STATE { NONE, FADE_OUT, FADE_IN };

    static UIManager& Instance();

    // ---- Popups

    /// Puts the popup on top of the stack, or as high as its `UseOfGameTime` allows; its activation hook has run when
    /// this returns. Nothing, and an error in the log, when its template is missing.
    template <class T>
    T* OpenPopup(const Backdrop& backdrop = T::kBackdrop) {
        return static_cast<T*>(OpenPopup(T::kClassName, backdrop));
    }
    PopupBase* OpenPopup(std::string_view className, const Backdrop& backdrop = {});

    /// The open popup of exactly that class, or nothing.
    template <class T>
    T* GetOpenPopup() const {
        return static_cast<T*>(GetOpenPopup(T::kClassName));
    }
    /// The top popup, or nothing.
    PopupBase* GetCurrentOpenPopup() const;

    /// At once, without a close animation or what follows that.
    template <class T>
    void ClosePopup() {
        ClosePopup(GetOpenPopup<T>());
    }
    void ClosePopup(PopupBase* popup);
    void CloseAllPopup();

    /// Puts the backdrop under the topmost popup that wants it, as that popup wants it; every opening and closing does.
    void SetPopupBack();
    void SetActivePopupBack(bool isActive);
    void SetBackTransparent(float alpha);
    void SetBackRaycastTarget(bool isActive);

    /// Hands the back key to the top popup, or else to the scene. False when there is neither.
    bool AndroidBackKey();
    void ShowButtonParticle(Vec2 worldPosi);

    // ---- Scenes. One is known by its root class's `SceneName`; an empty name is none.

    /// Changes to that scene and forgets those before it. A faded change takes over from one still under way.
    template <class T>
    void SetScene(SceneChange change = {}) {
        SetScene(T::SceneName, std::move(change));
    }
    void SetScene(std::string_view scene, SceneChange change = {});

    /// The same, but BackScene can return.
    template <class T>
    void OpenScene(SceneChange change = {}) {
        OpenScene(T::SceneName, std::move(change));
    }
    void OpenScene(std::string_view scene, SceneChange change = {});
    void BackScene(SceneChange change = {});

    /// None in the boot scene, and from the start of a change until the new scene loads.
    std::string_view GetCurrentScene() const;
    std::string_view GetPrevScene() const;
    FADE_STATE GetFadeState() const { return m_sceneFadeState; }

    void SetActionOpenSceneComplete(Action onCompleteOpenScene, Action onBackKeyScene, Action onFocusScene,
                                    Action onDefocusScene);

    void FadeInOut(Action onCompleteFadeOut, Action onCompleteFadeIn);
    void FadeOut(float fadeTime, Action onCompleteFadeOut);
    void FadeIn(float fadeTime, Action onCompleteFadeIn);

private:
    struct PopupData {
        PopupBase* popupBase;
        Backdrop backdrop;
    };

    void OnCreate() override;

    PopupBase* GetOpenPopup(std::string_view className) const;
    PopupBase* GetPopup(std::string_view className);
    PopupBase* GetCachedPopup(std::string_view className) const;
    PopupBase* GetLoadPopup(std::string_view path);
    void SetActivePopup(const PopupData& data);
    void AddOpenPopupList(const PopupData& data);
    void RemoveOpenPopupList(const PopupBase* popup);
    const PopupData* GetOpenPopupData(const PopupBase* popup) const;
    bool IsContainOpenPopup(const PopupBase* popup) const { return GetOpenPopupData(popup) != nullptr; }
    void SetDeFocus();
    void SetFocus();

    Routine ChangeSceneWithFade(std::string scene, SceneChange change);
    Routine ChangeSceneWithoutFade(std::string scene, SceneChange change);
    void SetOpenSceneInfo(const std::string& scene);

    Node* m_transRootPopup = nullptr;
    UIPopupBack* m_popupBack = nullptr;
    UIButtonParticle* m_btnParticle = nullptr;
    UIFadeOutIn* fadeOutIn = nullptr;

    /// From the bottom up.
    std::vector<PopupData> m_listOpenPopup;
    std::vector<PopupBase*> m_listCachedPopup;

    std::vector<std::string> listOpenScene;
    FADE_STATE m_sceneFadeState = FADE_STATE::NONE;
    RoutineHandle m_sceneChange;
    Action m_onCompleteOpenScene;
    Action m_onBackKeyScene;
    Action m_onFocusScene;
    Action m_onDefocusScene;
};

/// Opens the popup over its class's backdrop. Arguments, if there are any, go to its SetData.
template <class T, class... Arguments>
T* OpenPopup(Arguments&&... arguments) {
    T* popup = UIManager::Instance().OpenPopup<T>();
    if constexpr (sizeof...(Arguments) > 0) {
        if (popup) popup->SetData(std::forward<Arguments>(arguments)...);
    }
    return popup;
}

template <class T>
bool IsPopupOpen() {
    return UIManager::Instance().GetOpenPopup<T>() != nullptr;
}
