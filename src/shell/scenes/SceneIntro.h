#pragma once

#include "engine/scene/Component.h"

/// The boot scene: loads everything behind the maker's logo, then chooses the first screen.
class SceneIntro : public Component {
    COMPONENT(SceneIntro, Component)

public:
    /// Loads the data, starts the services and the managers, and makes Main. False when the tables cannot be loaded.
    [[nodiscard]] static bool LoadGame();
    /// Changes to the title on the first play, and to the lobby after that.
    static void EnterGame();

#if CAROM_DEVELOPER
    /// Clears the levels below `openStage` with three stars, opens that one and locks the rest.
    static void TestAllOpen(int openStage);
    static void TestAllOpenLevel();
#endif

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    Routine ShowLogo();
    static void InitSDK();

#if CAROM_DEVELOPER
    bool testStage = false;
    int testOpenStage = 1;
#endif
};
