/*
 * Shows the selected spy, which plays its happy animation once at a click and then goes back to
 * idle.
 */
#include "screens/lobby/UILobbySpy.h"

#include "data/controllers/SpyController.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UISpyFigure.h"

REGISTER_COMPONENT(UILobbySpy, m_btnSpy, m_figure);

void UILobbySpy::OnActivate() {
    Bind(m_btnSpy, [this] { m_figure->PlayHappy(/*isLoop=*/false); });
    Listen(m_figure->m_eventComplete, [this](const std::string& animation) {
        // Without this test the end of idle would start idle again.
        if (animation != "idle") m_figure->PlayIdle();
    });
    Follow(Controller::Spy::m_eventChangeSpy, [this] { m_figure->SetSpy(UISpyFigure::SelectedSpy()); });
}
