/*
 * Runs the bottom bar by switching between two control groups, one for aiming and one for a
 * volley, as the game state changes. Activation creates the booster buttons, hands each its item
 * and then subscribes to state, splash charge and splash offer changes, whose handlers read the
 * shared Data values afresh. Booster, recall and undo clicks go to the GameManager found among the
 * parents, the undo after payment, while the splash goes through the ingame controller.
 */
#include "stage/hud/UIIngameBottom.h"

#include "data/controllers/IngameController.h"
#include "data/controllers/LevelController.h"
#include "data/controllers/UserController.h"
#include "data/views/ConstData.h"
#include "data/views/ItemData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "services/stagelog/BrisvaneDefineKey.h"
#include "shell/ui/RewardedOffer.h"
#include "shell/ui/Screens.h"
#include "stage/flow/GameManager.h"
#include "stage/hud/Purchase.h"
#include "stage/hud/UIIngameItem.h"

namespace {

using Data::Ingame::IsSplashCharged;

constexpr std::array kItemButtonX{-280.f, -140.f, 140.f, 280.f};
constexpr int kRestorePrice = 100;
constexpr float kShineDelaySeconds = 0.5f;

// The splash icon's drawing takes up only this band of its sprite's height.
constexpr float kSplashIconBottom = 0.27f;
constexpr float kSplashIconHeight = 0.48f;

// Maps the charge onto the band that the drawing covers, so that the icon fills visibly from the
// start: a charge of 0.5 gives 0.27 + 0.48 * 0.5 = 0.51. The ends skip the formula, to leave an
// empty icon at 0 and a whole one from 1 up.
float GetSplashIconFillAmount(float charge) {
    if (charge <= 0) return 0;
    return charge >= 1 ? 1 : kSplashIconBottom + kSplashIconHeight * charge;
}

bool IsSplashOnOffer() {
    return Data::Level::GetLevelData(Data::Ingame::level)->saveData->enableAdsSplash;
}

void StartSplash(bool isAds) {
    PlayEffectSound(SOUND_EFFECT_TYPE::SkillBall);
    Controller::Ingame::SetSplash(/*isEnable=*/true, isAds);
    RewardedOffer::RecordInLevel(BrisvaneDefineKey::SPLASH);
}

void ShowControls(Animator& animator, CanvasGroup& group, bool isActive) {
    animator.SetEnabled(isActive);
    group.SetInteractable(isActive);
    group.SetBlocksTouch(isActive);
    // Alpha drops to 0 whether the group is shown or hidden. A shown group thus depends on the
    // animation to become visible, and a hidden one has its animator disabled.
    group.SetAlpha(0);
    if (isActive) animator.Play("UIBottomAnimation");
}

}  // namespace

REGISTER_COMPONENT(UIIngameBottom, m_animReady, m_animShot, m_cavasGroupReady, m_cavasGroupShot, m_btnSplash,
                   m_imgSplashGauge, m_objSplashEnable, m_imgSplashIcon, m_splashEnableParticle, m_objSplashAdsIcon,
                   m_btnRetrieve, m_btnRestoreStage, m_textRestorePrice, Optional(m_arrayBtnItems));

// Index 1 gives x = -140. An index outside the table, negative ones included, gets the last
// position, 280.
Vec2 UIIngameBottom::GetItemBtnPosi(int index) {
    return {index >= 0 && index < std::ssize(kItemButtonX) ? kItemButtonX[index] : kItemButtonX.back(), 0};
}

void UIIngameBottom::OnActivate() {
    m_gameManager = GetNode().GetInParents<GameManager>();
    Bind(m_btnRetrieve, &UIIngameBottom::OnClickRetrieveBall, Click::Silent);
    Bind(m_btnRestoreStage, &UIIngameBottom::OnClickRestoreStage);
    Bind(m_btnSplash, &UIIngameBottom::OnClickSplash, Click::Silent);
    m_textRestorePrice->SetNumber(kRestorePrice);

    // The buttons must exist before SetItemData and the shine routine go through them.
    CreateItemButton();
    SetItemData();
    Follow(Controller::Ingame::m_eventChangeGameState, &UIIngameBottom::ChangeGameState);
    Follow(Controller::Ingame::m_eventChangeSplash, &UIIngameBottom::ChangeSplash);
    Follow(Controller::Level::m_eventChangeEnableSplashAds, &UIIngameBottom::ChangeEnableSplashAds);
}

void UIIngameBottom::CreateItemButton() {
    // A filled first slot means that the buttons are already there. Only this slot is tested, so
    // whoever fills the array has to fill all four or none.
    if (m_arrayBtnItems.front()) return;
    for (int i = 0; i < std::ssize(m_arrayBtnItems); ++i) {
        m_arrayBtnItems[i] = Instantiate<UIIngameItem>(&m_cavasGroupReady->GetNode());
        m_arrayBtnItems[i]->GetNode().SetLocalPosition(GetItemBtnPosi(i));
    }
}

void UIIngameBottom::SetItemData() {
    // Boosters are unlocked in BRICK missions alone. The lock is settled here, once per
    // activation.
    const bool isLock = Data::Ingame::mission != MISSION_TYPE::BRICK;
    // With fewer items than buttons, the buttons left over are given no data and ignore clicks
    // until they have some.
    for (size_t i = 0; i < std::min(m_arrayBtnItems.size(), Data::Item::items.size()); ++i) {
        m_arrayBtnItems[i]->SetData(Data::Item::items[i], isLock, Callback(&UIIngameBottom::CallbackClickItem));
    }
}

void UIIngameBottom::ChangeGameState() {
    const GAME_STATE state = Data::Ingame::m_state;
    // In FIRST the aiming controls appear only if freeItemInfo is set. In states other than those
    // tested here, both groups are hidden.
    SetReadyUI(state == GAME_STATE::READY || (state == GAME_STATE::FIRST && Data::Ingame::freeItemInfo));
    SetShotyUI(state == GAME_STATE::SHOT);
}

void UIIngameBottom::SetReadyUI(bool isActive) {
    ShowControls(*m_animReady, *m_cavasGroupReady, isActive);
    if (isActive) Start(ShowItemShinyEffect());
}

void UIIngameBottom::SetShotyUI(bool isActive) {
    ShowControls(*m_animShot, *m_cavasGroupShot, isActive);
}

Routine UIIngameBottom::ShowItemShinyEffect() {
    co_await Seconds(kShineDelaySeconds);
    for (UIIngameItem* button : m_arrayBtnItems) button->ShineIfInStock();
}

void UIIngameBottom::ChangeSplash() {
    // The cast keeps the fraction, which an integer division would cut to 0 for a charge short of
    // the maximum.
    const float charge = static_cast<float>(Data::Ingame::splashEnergyCount) / ConstData::splashEnergyMaxCount;
    m_imgSplashGauge->SetFillAmount(charge);
    m_imgSplashIcon->SetFillAmount(GetSplashIconFillAmount(charge));
    m_objSplashEnable->SetActive(IsSplashCharged());
    m_splashEnableParticle->SetActive(IsSplashCharged());
}

void UIIngameBottom::ChangeEnableSplashAds() {
    m_objSplashAdsIcon->SetActive(IsSplashOnOffer());
}

void UIIngameBottom::CallbackClickItem(const ItemData& itemData) {
    m_gameManager->UseItem(itemData);
}

void UIIngameBottom::OnClickRetrieveBall() {
    PlayEffectSound(SOUND_EFFECT_TYPE::BallCollect);
    m_gameManager->RetrieveBall();
}

void UIIngameBottom::OnClickRestoreStage() {
    // Payment comes first, and the stage is restored only if Pay returns true.
    if (Purchase::Pay(kRestorePrice)) m_gameManager->RestoreStage();
}

// Outside READY and FIRST a click does nothing. An offered advertisement takes precedence over the
// charge, so the plain start is reached only while no offer stands.
void UIIngameBottom::OnClickSplash() {
    if (Data::Ingame::m_state != GAME_STATE::READY && Data::Ingame::m_state != GAME_STATE::FIRST) return;
    if (IsSplashOnOffer()) {
        OfferReward(&UIIngameBottom::CallbackCompleteAdsSplash);
    } else if (IsSplashCharged()) {
        m_gameManager->CloseTutorailPopup();
        StartSplash(/*isAds=*/false);
    }
}

// An advertised splash is recorded twice, as SPLASH by StartSplash and as AD_SPLACH here.
void UIIngameBottom::CallbackCompleteAdsSplash() {
    StartSplash(/*isAds=*/true);
    RewardedOffer::RecordInLevel(BrisvaneDefineKey::AD_SPLACH);
}

void UIIngameBottom::CallbackCompleteAds() {
    PlayEffectSound(SOUND_EFFECT_TYPE::addBall50);
    m_gameManager->ShowAdsAddBall();
}
