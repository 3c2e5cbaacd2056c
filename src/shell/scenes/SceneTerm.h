#pragma once

#include "shell/ui/SceneBase.h"

/// Asks for consent where the law wants it. Only the Korean panel is in use.
class SceneTerm : public SceneBase {
    COMPONENT(SceneTerm, SceneBase)

public:
    static constexpr std::string_view SceneName = "SceneTerm";

private:
    void OnActivate() override;
    void SetData();

    Node* m_objKorean = nullptr;
    Node* m_objEurope = nullptr;
};
