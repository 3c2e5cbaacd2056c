#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Event.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SceneRenderer.h"
#include "playtest/AdViewer.h"

class Button;
class Window;

/// Something that a script asked for did not hold.
struct PlayFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The real game, run without a window on a virtual clock, and a finger to play it with.
/// Whatever cannot be done throws a PlayFailure; so does an error in the game's log.
class Play {
public:
    /// Raised before every frame, for stand-ins that act on the player's behalf.
    Event<> m_eventFrame;
    AdViewer m_adViewer;

    explicit Play(EngineOptions options, std::string firstScene = "SceneIntro");
    ~Play();

    /// Loads the first scene, unless that has been done.
    void Boot();
    bool HasBooted() const { return m_hasBooted; }
    /// Quits as closing the window would.
    void Quit();
    /// Quits, and starts again on the same profile at the same time of day.
    void Restart();
    /// Takes effect at the next boot.
    void SetStageLogUrl(std::string url) { m_stageLogUrl = std::move(url); }
    void AllowErrors() { m_allowsErrors = true; }

    /// While the game is minimised only the calendar moves; once it has quit, nothing does.
    void RunFrame();
    void RunSeconds(double seconds);
    /// False when `condition` still does not hold after `seconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds);

    // Each of these takes a screen point and runs one frame.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void TapAt(Vec2 point);

    /// Where a touch would reach the button and be acted on now, after scrolling it into view; or nothing.
    static std::optional<Vec2> ReachablePoint(Button& button);
    /// Taps the button that `find` gives as soon as it can be reached. False when it cannot within `seconds`.
    [[nodiscard]] bool Tap(const std::function<Button*()>& find, double seconds = 10);
    void PressBackKey();

    Bitmap Photograph();
    /// From now on a frame is drawn, unseen, that often; 0 for never.
    void DrawEvery(double seconds);

private:
    Window& OffscreenWindow();
    void CheckLog() const;

    EngineOptions m_options;
    std::string m_firstScene;
    std::string m_stageLogUrl;
    std::unique_ptr<Window> m_window;
    std::optional<Engine> m_engine;
    SceneRenderer m_renderer;
    long m_framesPerDrawing = 0;
    long m_framesUndrawn = 0;
    bool m_hasBooted = false;
    bool m_allowsErrors = false;
};
