/*
 * Holds what the reward cells of a pass share. Fill stores the data and calls the subclass's Draw,
 * which gets the state from StateOf and hands it to ShowReward. A change of the pass draws the
 * cell again from the stored data.
 */
#include "screens/pass/UIPassReward.h"

#include "data/controllers/PassController.h"
#include "engine/render/Sprite.h"
#include "shell/sprites/SpriteManager.h"
#include "shell/ui/Screens.h"

namespace {

constexpr int kCoinIcon = 1;

}  // namespace

REGISTER_COMPONENT(UIPassReward, m_btnClick, m_objComplete, m_objAlert, m_imgIcon, m_textCount, m_spriteCash);

void UIPassReward::OnActivate() {
    Listen(Controller::Pass::m_eventChangePass, [this] {
        // Until the first Fill there is nothing to draw.
        if (m_passData) Draw(*m_passData);
    });
    Bind(m_btnClick, [this] {
        if (m_passData) Call(m_actionClick, *m_passData);
    });
}

void UIPassReward::Fill(const PassData& passData, int lastClearLevel, OnClick actionClick) {
    // Just the address is kept, so the PassData must stay alive until another Fill replaces it or
    // the cell is gone.
    m_passData = &passData;
    m_lastClearLevel = lastClearLevel;
    m_actionClick = std::move(actionClick);
    Draw(passData);
}

UIPassReward::State UIPassReward::StateOf(bool isTaken) const {
    // The lock comes before isTaken: with level 9 cleared last, a reward of level 10 is Locked
    // whatever has been saved.
    if (m_lastClearLevel < m_passData->level) return State::Locked;
    return isTaken ? State::Taken : State::Claimable;
}

void UIPassReward::ShowReward(int count, State state) {
    m_imgIcon->SetSprite(m_passData->type == REWARD_TYPE::COIN ? SpriteManager::GetCoinIcon(kCoinIcon) : m_spriteCash);
    m_textCount->SetNumber(count);
    m_textCount->SetActive(state != State::Taken);
    m_objComplete->SetActive(state == State::Taken);
}
