#pragma once

#include "shell/ui/SceneBase.h"

/// The scene in which a level is played.
class SceneGame : public SceneBase {
    COMPONENT(SceneGame, SceneBase)

public:
    static constexpr std::string_view SceneName = "SceneGame";

    /// Shows the banner on a screen tall enough to have room for it above the stage, and hides it on any other.
    static void FitBanner();

private:
    void OnActivate() override;
    void AndroidBackKey() override;
    void OnWillResume();
};
