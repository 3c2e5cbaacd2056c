#pragma once

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "shell/scenes/SceneIntro.h"
#include "shell/scenes/SceneLobby.h"
#include "shell/ui/UIManager.h"
#include "support/GameDataTest.h"

/// A test with the whole game loaded as the boot scene loads it, and no scene on show.
class LoadedGameTest : public GameDataTest {
protected:
    /// Long enough for a popup to open or to close.
    static constexpr double kPopupSeconds = 0.4;

    LoadedGameTest() { EXPECT_TRUE(SceneIntro::LoadGame()); }

    static UIManager& UI() { return UIManager::Instance(); }

    /// The top popup's class, or "none".
    static std::string_view TopPopup() {
        return UI().GetCurrentOpenPopup() ? UI().GetCurrentOpenPopup()->ClassName() : "none";
    }

    /// OpenPopup, and the wait until its buttons are live.
    template <class T, class... Arguments>
    T& Open(Arguments&&... arguments) {
        T* popup = OpenPopup<T>(std::forward<Arguments>(arguments)...);
        if (!popup) throw std::runtime_error("The popup cannot be opened");
        RunSeconds(kPopupSeconds);
        return *popup;
    }

    /// Changes the scene, and waits until it has faded in.
    template <class T>
    void GoTo() {
        UI().SetScene<T>();
        FinishSceneChange();
    }

    void FinishSceneChange() {
        EXPECT_TRUE(RunUntil([] { return UI().GetFadeState() == UIManager::FADE_STATE::NONE; }));
    }

    /// The node that the template bound to that field of `owner`, or to that place of a list.
    static Node& NodeOf(Component& owner, std::string_view field, int place = 0) {
        FieldList fields;
        owner.ListFields(fields);
        const Field* found = fields.Find(field);
        Node* node = found && found->target ? found->target(found->address, place) : nullptr;
        if (!node) throw std::runtime_error("Nothing is bound to " + std::string(field));
        return *node;
    }

    static std::string TextOf(Component& owner, std::string_view field) {
        return NodeOf(owner, field).Get<Text>()->GetText();
    }

    /// Touches the middle of that field's node, whatever lies there, and runs a frame.
    void Tap(Component& owner, std::string_view field, int place = 0) {
        const Vec2 point = Screen::FromWorld(NodeOf(owner, field, place).WorldRect().Center());
        Input::Feed({Input::Touch::Kind::Press, point});
        Input::Feed({Input::Touch::Kind::Release, point});
        RunFrames();
    }

    void PressBackKey() {
        Input::FeedBackKey();
        RunFrames();
    }
};

/// A test that starts in a new player's lobby, with no popup open and the advertisements loaded.
class GameTest : public LoadedGameTest {
protected:
    GameTest() {
        Data::User::Local().isFirstPlay = false;
        GoTo<SceneLobby>();
        UI().CloseAllPopup();
        RunSeconds(1);
    }
};
