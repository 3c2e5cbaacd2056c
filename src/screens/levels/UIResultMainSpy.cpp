/*
 * Dresses the result's figure as the selected spy when the spy changes, then plays the happy
 * animation in a loop if the game state is CLEAR, and the die animation in any other state.
 */
#include "screens/levels/UIResultMainSpy.h"

#include "data/controllers/SpyController.h"
#include "data/views/IngameData.h"
#include "engine/scene/Fields.h"
#include "shell/ui/UISpyFigure.h"

REGISTER_COMPONENT(UIResultMainSpy, m_figure);

void UIResultMainSpy::OnActivate() {
    Follow(Controller::Spy::m_eventChangeSpy, &UIResultMainSpy::SetSpy);
}

void UIResultMainSpy::SetSpy() {
    m_figure->SetSpy(UISpyFigure::SelectedSpy());
    if (Data::Ingame::m_state == GAME_STATE::CLEAR) {
        m_figure->PlayHappy(/*isLoop=*/true);
    } else {
        m_figure->PlayDie();
    }
}
