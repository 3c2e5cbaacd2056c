#pragma once

#include "shell/ui/SceneBase.h"

/// The home screen, in front of the place that is being decorated.
class SceneLobby : public SceneBase {
    COMPONENT(SceneLobby, SceneBase)

public:
    static constexpr std::string_view SceneName = "SceneLobby";

private:
    void OnActivate() override;
    void AndroidBackKey() override;
    void SetData();

    Node* m_transRootBG = nullptr;
};
