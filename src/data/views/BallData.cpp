/*
 * Builds ball views from table rows, each pointing at its save record, so changes made through
 * saveData reach that record. The lookups search ballDatas, so LoadData must have run first.
 */
#include "data/views/BallData.h"

#include "data/views/ConstData.h"
#include "data/views/DataLoad.h"
#include "data/views/FindView.h"

namespace {

constexpr int kSmallSize = 1;
constexpr int kLargeSize = 3;

BallData DataLoadBall(const TableBall& row) {
    return {.index = row.index,
            .price = row.require_gemstone,
            .size = row.size,
            .radius = BallData::GetRadius(row.size),
            .openLevel = row.require_level,
            .addBallCount = row.optionball_count,
            .saveData = &Save::Ball::GetSaveBall(row.index)};
}

}  // namespace

float BallData::GetRadius(int size) {
    if (size == kSmallSize) return ConstData::ballSmallRadius;
    // Any size other than 1 and 3 counts as medium.
    return size == kLargeSize ? ConstData::ballLargeRadius : ConstData::ballMediumRadius;
}

void Data::Ball::LoadData() {
    DataLoad(ballDatas, Table::Ball::tableBalls, DataLoadBall);
    if (ballDatas.empty()) return;
    BALL_STATE& first = ballDatas.front().saveData->state;
    // Only CLOSE is raised to GET, so a first ball in another state keeps it.
    if (first == BALL_STATE::CLOSE) first = BALL_STATE::GET;
}

BallData* Data::Ball::GetBallData(int index) {
    return FindView(ballDatas, &BallData::index, index);
}

BallData* Data::Ball::GetSelectBall() {
    const auto isSelected = [](const BallData& ball) { return ball.saveData->isSelect; };
    return FindView(ballDatas, isSelected, true);
}
