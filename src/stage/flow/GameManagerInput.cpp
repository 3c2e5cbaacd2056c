// What the player does: aiming, shooting, boosters and the undo.
#include "data/controllers/IngameController.h"
#include "data/controllers/ItemController.h"
#include "data/controllers/UserController.h"
#include "data/views/UserData.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "rescue/popups/UIPopupEventMapGuide.h"
#include "services/stagelog/BrisvaneDefineKey.h"
#include "services/stagelog/qxStageLogMng.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupWaits.h"
#include "stage/balls/GameBallManager.h"
#include "stage/board/GameBrickManager.h"
#include "stage/effects/GameEffectManager.h"
#include "stage/flow/GameManager.h"
#include "stage/hud/UIPopupItemShop.h"
#include "stage/hud/UIPopupReduceHpEffect.h"
#include "stage/hud/UIPopupTutorialFocusItem.h"

namespace {

// A finger dragged below this line withdraws the shot.
constexpr float kLowestAimY = -5;

// Decides whether a press, a drag or a release counts. In any other state the pointer handlers
// neither show the line nor shoot.
bool MayAim() {
    return Data::Ingame::m_state == GAME_STATE::READY || Data::Ingame::m_state == GAME_STATE::FIRST;
}

// These two boosters are switches, and using one again while its flag is set would spend it for
// nothing. The other types have no such flag and may be used repeatedly.
bool IsAlreadyOn(ITEM_TYPE type) {
    return (type == ITEM_TYPE::ADD_BALL && Data::Ingame::enableAddBallWithItem) ||
           (type == ITEM_TYPE::GUADIAN_BRICK && Data::Ingame::enableGuardBrick);
}

BrisvaneDefineKey::Code LogCodeOf(ITEM_TYPE type) {
    switch (type) {
        case ITEM_TYPE::REDUCE_HP: return BrisvaneDefineKey::ITEM_REDUCE_HP;
        case ITEM_TYPE::ADD_BALL: return BrisvaneDefineKey::ITEM_ADD_BALL;
        case ITEM_TYPE::REMOVE_LASTLINE: return BrisvaneDefineKey::ITEM_REMOVE_LINE;
        case ITEM_TYPE::GUADIAN_BRICK: return BrisvaneDefineKey::ITEM_GUARDIAN;
    }
    // Reached by a type that the switch does not name, which is logged with a zero code.
    return {};
}

}  // namespace

// OnDrag also comes through here in each frame of a press, so everything in it must bear being
// repeated.
void GameManager::OnPointDown(Vec3 point) {
    if (!MayAim()) return;
    m_objAimGuide->SetActive(false);
    m_ballManager->SetActiveDirectionLine(true, /*showEffect=*/true);
    m_ballManager->SetDirectLine(point, /*isCurve=*/false);
}

void GameManager::OnDrag(Vec3 point) {
    if (!MayAim()) return;
    // Hiding the line does not end the press. If the finger comes back up to -5 or higher, the
    // next drag shows the line again through OnPointDown.
    if (point.y < kLowestAimY) return HideAim();
    OnPointDown(point);
}

void GameManager::OnPointUp(Vec3 point) {
    // The same limit as in OnDrag: at exactly -5 the line is still shown and the release still
    // shoots. The state is checked again because it may have changed since the press.
    if (MayAim() && point.y >= kLowestAimY) {
        m_objAimGuide->SetActive(false);
        m_ballManager->ShotBall(point);
        Controller::Ingame::ChangeState(GAME_STATE::SHOT);
    }
    // Done whether or not a shot was made, so that no line is left after a withdrawn or refused
    // one.
    HideAim();
}

void GameManager::HideAim() {
    m_ballManager->SetActiveDirectionLine(false, /*showEffect=*/false);
}

void GameManager::UseItem(const ItemData& itemData) {
    if (IsAlreadyOn(itemData.type)) return;
    // Settled once and passed on to ApplyItem, so that the check for stock and the charge go by
    // the same answer. A free booster needs no stock.
    const bool isFree = Data::Ingame::IsFreeItem(itemData.type);
    if (!isFree && itemData.saveData->count <= 0) {
        PlayEffectSound(SOUND_EFFECT_TYPE::button);
        OpenPopup<UIPopupItemShop>(itemData.type);
        return;
    }

    if (itemData.type == ITEM_TYPE::REDUCE_HP) OpenPopup<UIPopupReduceHpEffect>(nullptr);
    CloseTutorailPopup();
    ApplyItem(itemData, isFree);
    // Reached only when the booster was really applied; a refusal or the offer of the shop is not
    // logged.
    qxStageLogMng::inst().Stage(Data::Ingame::level, LogCodeOf(itemData.type), 1);
}

void GameManager::ApplyItem(const ItemData& itemData, bool isFree) {
    m_brickManager->ApplyItem(itemData.type, m_ballManager->GetStartBallPosi());
    m_ballManager->ApplyItem(itemData.type);
    // One use costs either the free one or one from the stock, never both.
    if (isFree) {
        Controller::Ingame::UseFreeItem(itemData.type);
    } else {
        Controller::Item::UseItem(itemData.type, 1);
    }
}

void GameManager::RestoreStage() {
    // Allowed while the balls fly and, after that, while m_coroutineNextRound is still set.
    if (Data::Ingame::m_state != GAME_STATE::SHOT && !m_coroutineNextRound) return;
    // Stopped before anything is restored. Otherwise the pending round would go on and act on the
    // restored board.
    m_coroutineNextRound.Stop();
    m_brickManager->RestoreStage();
    m_ballManager->RestoreStage();
    m_effectManager->RestoreStage();

    // Some of them may have gone to pay for this very undo.
    Controller::User::AddCoin(-std::min(Data::Ingame::roundGem, Data::User::Saved().coin));
    // Cleared so that a second undo does not take the same gems again. With 5 gems won and 3 coins
    // left, the line above takes min(5, 3) = 3 and the balance ends at 0, not at -2.
    Controller::Ingame::SetRoundGem(0);
    Controller::Ingame::SetGemCount(0);
    // Comes last, since setting the state starts its step, which has to find the board and the
    // balls already restored.
    Controller::Ingame::ChangeState(GAME_STATE::READY);
}

void GameManager::RetrieveBall() {
    m_ballManager->RetrieveBall();
}

void GameManager::ShowAdsAddBall() {
    m_ballManager->AddBallWithAds();
}

void GameManager::CloseTutorailPopup() {
    CloseIfOpen<UIPopupTutorialFocusItem>();
    CloseIfOpen<UIPopupEventMapGuide>();
}

#if CAROM_DEVELOPER
Routine GameManager::TesTShot() {
    constexpr float kBoosterChance = 0.1f;
    while (true) {
        co_await Until([] { return Data::Ingame::m_state == GAME_STATE::READY; });
        for (const ItemData& item : Data::Item::items) {
            // The state is asked for each item, because using one may end READY. Requiring stock
            // keeps UseItem from opening the shop, where nobody would close it.
            if (MayAim() && item.saveData->count > 0 && Random::Value() < kBoosterChance) UseItem(item);
        }
        // Goes back to waiting for READY. As the state is not READY here, the loop does not spin.
        if (!MayAim()) continue;
        m_ballManager->TestShot();
        Controller::Ingame::ChangeState(GAME_STATE::SHOT);
    }
}
#endif
