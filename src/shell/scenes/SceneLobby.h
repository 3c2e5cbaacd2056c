#pragma once

#include "data/enums/ProgressEnums.h"
#include "shell/ui/SceneBase.h"

class UIPlaceBase;

/// The home screen, in front of the place that is being decorated.
class SceneLobby : public SceneBase {
    COMPONENT(SceneLobby, SceneBase)

public:
    static constexpr std::string_view SceneName = "SceneLobby";

private:
    void OnActivate() override;
    void AndroidBackKey() override;
    void SetBG();
    void SetData();

    Node* m_transRootBG = nullptr;

    PLACE_TYPE m_plactType = PLACE_TYPE::NONE;
    UIPlaceBase* m_placeBG = nullptr;
};
