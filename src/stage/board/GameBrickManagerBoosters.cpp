// What the boosters do to the board.

#include "data/controllers/IngameController.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "shell/sound/SoundManager.h"
#include "stage/board/BoardTargets.h"
#include "stage/board/BoardTiles.h"
#include "stage/board/GameBrickManager.h"
#include "stage/bricks/GameBrickItem.h"
#include "stage/bricks/GameGuardBrick.h"
#include "stage/effects/GameEffectManager.h"

namespace Play = Data::Ingame;

namespace {

// A brick with no more than this breaks instead of being halved.
constexpr int kBrittleHp = 5;

}  // namespace

// The guards go to the side away from the launch point: at x = -1.5 they stand on the right.
// Adding balls needs nothing from the board.
void GameBrickManager::ApplyItem(ITEM_TYPE type, Vec3 ballPosi) {
    switch (type) {
        case ITEM_TYPE::GUADIAN_BRICK:
            SetGuardBrick(/*isRight=*/ballPosi.x < 0, /*isActive=*/true, /*isAnimate=*/true);
            break;
        case ITEM_TYPE::REMOVE_LASTLINE:
            PlayEffectSound(SOUND_EFFECT_TYPE::BuffTouch);
            RemoveLastLine(/*isEnableSFX=*/false);
            break;
        case ITEM_TYPE::REDUCE_HP:
            PlayEffectSound(SOUND_EFFECT_TYPE::RemoveHp);
            for (const auto& brick : BoardTiles::All<BaseBrickData>()) HalveHp(*brick);
            break;
        case ITEM_TYPE::ADD_BALL: break;
    }
}

void GameBrickManager::HalveHp(BaseBrickData& brick) {
    if (!BoardTargets::IsEnableReduceHp(brick)) return;
    if (brick.hp <= kBrittleHp) return ExplosionBrick(brick, /*isEnableSFX=*/false);

    // The loss is rounded down, so 7 becomes 4 and 6 becomes 3. The effect needs the loss, while
    // the view is refreshed after `hp` has changed.
    const int loss = brick.hp / 2;
    brick.hp -= loss;
    m_effectManager->ShowReduceHpEffect(brick, loss);
    brick.brickItem->SetHp();
    brick.brickItem->EffectReduceHpItem();
}

void GameBrickManager::SetGuardBrick(bool isRight, bool isActive, bool isAnimate) {
    // Guards that are already up stay on their side, even if the other is asked for.
    if (isActive == Play::enableGuardBrick) return;
    PlayEffectSound(SOUND_EFFECT_TYPE::guardianBrick);
    for (int i = 0; i < std::ssize(m_arrayGuardBricks); ++i) {
        GameGuardBrick& guard = *m_arrayGuardBricks[i];
        // They fill inwards from the edge. On a board 9 wide, the right side takes columns 8, 7, 6
        // and 5, and the left takes 0 to 3. When they are switched off they keep their place.
        if (isActive) guard.GetNode().SetLocalPosition(Board::PositionOf(isRight ? Play::mapX - 1 - i : i, 0));
        guard.SetData(isActive, isAnimate);
    }
    Controller::Ingame::SetGuardBrick(isActive);
}

bool GameBrickManager::RemoveLastLine(bool isEnableSFX) {
    for (int y = 0; y < Play::mapY; ++y) {
        // The search goes up from the fail line and ends at the first row where something was
        // there to break. Shielded bricks count, since this breaks by force.
        if (!BreakAllIn(BoardCells::Row(y), isEnableSFX)) continue;
        m_effectManager->ShowLaserEffect(Play::mapX / 2, y, BUFF_TYPE::LASER_LEFTRIGHT);
        return true;
    }
    return false;
}

bool GameBrickManager::RemoveRandomVerticalLine() {
    // Columns with nothing to break are left out before the draw, so the choice cannot be wasted
    // on one. A wide brick counts only in its leftmost column.
    std::vector<int> columns;
    for (int x = 0; x < Play::mapX; ++x) {
        if (!BoardTargets::BreakableIn(BoardCells::Column(x)).empty()) columns.push_back(x);
    }
    if (columns.empty()) return false;

    const int x = columns[Random::Range(0, static_cast<int>(columns.size()))];
    BreakAllIn(BoardCells::Column(x), /*isEnableSFX=*/true);
    m_effectManager->ShowLaserEffect(x, Play::mapY / 2, BUFF_TYPE::LASER_UPDOWN);
    return true;
}
