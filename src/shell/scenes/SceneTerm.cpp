/*
 * Shows the Korean consent panel if the user controller asks for it, and keeps the European one
 * hidden either way.
 */
#include "shell/scenes/SceneTerm.h"

#include "data/controllers/UserController.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(SceneTerm, m_objKorean, m_objEurope);

void SceneTerm::OnActivate() {
    Base::OnActivate();
    SetData();
}

void SceneTerm::SetData() {
    m_objEurope->SetActive(false);
    m_objKorean->SetActive(Controller::User::IsCheckKRTerm());
}
