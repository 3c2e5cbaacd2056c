/*
 * Steps a brick's colour as its hit points pass the record's bounds, and once more each round.
 * SetData resets the index, so the next SetHp dresses the brick and counts the bounds from the
 * start; later calls dress it only when another bound is passed. The colour is kept in the record,
 * so it outlasts the view.
 */
#include "stage/bricks/GameColorBrick.h"

#include "data/board/BrickKinds.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(GameColorBrick);

void GameColorBrick::SetData(std::shared_ptr<BaseBrickData> brickData, OnHit actionCollisionBlock) {
    m_colorIndex = kNotDressed;
    Base::SetData(std::move(brickData), std::move(actionCollisionBlock));
}

void GameColorBrick::SetHp() {
    Base::SetHp();
    if (m_colorIndex == kNotDressed || IsBelowBound()) ChangeBrickType();
}

void GameColorBrick::SetNextRound() {
    SetNextColor();
    ChangeBrickType();
}

void GameColorBrick::SetNextColor() {
    constexpr int kColorCount = static_cast<int>(BRICK_COLOR_TYPE::MAX);
    BRICK_COLOR_TYPE& color = DataAs<ColorBrickData>().color;
    color = static_cast<BRICK_COLOR_TYPE>((static_cast<int>(color) + 1) % kColorCount);
}

bool GameColorBrick::IsBelowBound() const {
    const auto& brick = DataAs<ColorBrickData>();
    return brick.hp < brick.hpRateValue[m_colorIndex];
}

// One heavy hit may pass several bounds. With bounds of 90, 80 and 70 and 75 hit points left, the
// index goes from 0 to 2 and the colour moves two steps.
BRICK_COLOR_TYPE GameColorBrick::GetColor() {
    if (m_colorIndex == kNotDressed) m_colorIndex = 0;
    // The last bound is 0, so the index cannot pass it.
    while (m_brickData->hp >= 0 && IsBelowBound()) {
        ++m_colorIndex;
        SetNextColor();
    }
    return DataAs<ColorBrickData>().color;
}
