// How many balls there are, and the pools that hold them.
#include "data/board/BallStock.h"
#include "data/board/BuffBalls.h"
#include "data/controllers/IngameController.h"
#include "data/views/BallData.h"
#include "data/views/UserData.h"
#include "engine/scene/Template.h"
#include "shell/sound/SoundManager.h"
#include "stage/balls/GameBallItem.h"
#include "stage/balls/GameBallManager.h"
#include "stage/effects/GameEffectManager.h"

namespace {

// What the booster adds, and the advertisement.
constexpr int kExtraBalls = 50;

}  // namespace

int GameBallManager::BallsOwned() const {
    int count = BallStock::BaseFor(Data::Ingame::mission);
    if (Data::Ingame::enableAddBallWithItem) count += kExtraBalls;
    if (m_isAddBallWithAds) count += kExtraBalls;
    return count + Data::Ingame::addBallWithBuff + Data::User::Saved().additiveBall +
           Data::Ball::GetSelectBall()->addBallCount;
}

GameBallItem* GameBallManager::GetNewBall() {
    GameBallItem* ball = Instantiate<GameBallItem>(m_transRootBall);
    if (!ball) return nullptr;
    ball->Init(std::bind_front(&GameBallManager::CallbackOnCollisionEnd, this),
               std::bind_front(&GameBallManager::CallbackOnCollisionSawtooth, this));
    return ball;
}

void GameBallManager::AddBall(BALL_BELONG belong) {
    if (GameBallItem* ball = GetNewBall()) AddBall(*ball, belong);
}

void GameBallManager::AddBall(GameBallItem& ball, BALL_BELONG belong) {
    // A sliding ball hides itself when it arrives.
    ball.SetActive(belong == BALL_BELONG::SHOT || ball.IsSliding());
    switch (belong) {
        case BALL_BELONG::WAIT: return m_queueWaitBalls.push_back(&ball);
        case BALL_BELONG::SHOT: return m_listShotBalls.push_back(&ball);
        case BALL_BELONG::ARRIVE: return m_queueArriveBalls.push_back(&ball);
    }
}

void GameBallManager::MoveWaitBall() {
    // A recall brings them here too, and the count has to read the pool that holds them now.
    m_isArriveBall = false;
    for (GameBallItem* ball : std::exchange(m_queueArriveBalls, {})) AddBall(*ball, BALL_BELONG::WAIT);
    for (GameBallItem* ball : std::exchange(m_listShotBalls, {})) AddBall(*ball, BALL_BELONG::WAIT);
}

void GameBallManager::SetWaitBall() {
    const int owned = BallsOwned();
    for (auto count = std::ssize(m_queueWaitBalls); count < owned; ++count) AddBall(BALL_BELONG::WAIT);
    while (std::ssize(m_queueWaitBalls) > std::max(owned, 0)) {
        Destroy(m_queueWaitBalls.front());
        m_queueWaitBalls.pop_front();
    }
}

void GameBallManager::ApplyItem(ITEM_TYPE type) {
    if (type != ITEM_TYPE::ADD_BALL) return;
    PlayEffectSound(SOUND_EFFECT_TYPE::addBall50);
    Controller::Ingame::SetAddBallWithItem(true);
    SetWaitBall();
    m_effectManager->ShowAddBall(m_startBallPosi, Callback(&GameBallManager::ChangeBallCount));
}

void GameBallManager::AddBallWithAds() {
    SetAddBallWithAds(true);
    m_effectManager->ShowAddBall(m_startBallPosi, [] {
        // The player may shoot before they have flown in, and READY would cut that volley short.
        const GAME_STATE state = Data::Ingame::m_state;
        if (state != GAME_STATE::FIRST && state != GAME_STATE::READY) return;
        Controller::Ingame::ChangeState(GAME_STATE::READY);
    });
}

void GameBallManager::AddBuffBall(GameBuffData& buff) {
    const auto onLanded = [this](EffectBuffAddBall& icon) {
        if (!m_isArriveBall && !m_isVolleyOver) return;
        m_effectManager->ShowSumBuffAddBallEffect(m_arriveBallPosi, icon,
                                                  Callback(&GameBallManager::OnBuffIconArrived));
    };
    m_effectManager->ShowDropBuffAddBallEffect(buff, Callback(onLanded));
}

void GameBallManager::GatherBuffIcons() {
    m_effectManager->ShowSumBuffAddBall(m_arriveBallPosi, Callback(&GameBallManager::OnBuffIconArrived));
}

void GameBallManager::OnBuffIconArrived(BUFF_TYPE type) {
    // An icon that comes in after the next SetReady finds its balls counted already.
    const int made = static_cast<int>(m_queueWaitBalls.size() + m_listShotBalls.size() + m_queueArriveBalls.size());
    for (int left = std::min(BallsOf(type), BallsOwned() - made); left > 0; --left) AddBall(BALL_BELONG::ARRIVE);
    ChangeBallCount();
}
