#pragma once

#include "shell/ui/SceneBase.h"

class Animator;

/// Plays the opening, on the first start only.
class SceneTitle : public SceneBase {
    COMPONENT(SceneTitle, SceneBase)

public:
    static constexpr std::string_view SceneName = "SceneTitle";

private:
    void OnFirstFrame() override;
    Routine PlayOpening();

    Animator* m_animIntro = nullptr;
};
