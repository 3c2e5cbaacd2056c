/*
 * Designs are made one by one in the constructor, in the order of the levels, because the
 * designers carry state from one level to the next. `Make` looks a level up and tunes it, or hands
 * back a lesson's map as it is, so it can be called in any order.
 */
#include "levels/generate/Generator.h"

#include "levels/Campaign.h"
#include "levels/generate/Designer.h"
#include "levels/generate/RescueTuner.h"
#include "levels/generate/Tuner.h"

Generator::Generator(const Stock& stock, uint64_t seed) : m_seed(seed) {
    Designer designer(stock, seed);
    RescueDesigner rescueDesigner(stock, seed);
    for (Motif lesson : stock.lessons) {
        const int level = std::stoi(lesson.name);
        lesson.sketch.RoundCorners();
        designer.Remember(m_lessons[level] = lesson.sketch.ToMap(level, 1));
    }
    for (const int level : Campaign().Levels()) {
        const MISSION_TYPE mission = Campaign::MissionOf(level);
        const bool isRescue = mission != MISSION_TYPE::BRICK && mission != MISSION_TYPE::DYNAMITE;
        if (!isRescue && !m_lessons.contains(level)) m_designs[level] = designer.Design(level, mission);
        if (isRescue && level >= RescueDesigner::kFirstLevel) m_rescues[level] = rescueDesigner.Design(level, mission);
    }
}

std::optional<TableMap> Generator::Make(int level) const {
    if (m_lessons.contains(level)) return m_lessons.at(level);
    // A seed for each level keeps its map independent of what was tuned before: seed 1 and level 7
    // give levelCount + 7.
    const uint64_t seed = m_seed * ConstData::levelCount + level;
    if (m_rescues.contains(level)) return RescueTuner::Tune(m_rescues.at(level), level, seed);
    // For example, a rescue before `kFirstLevel` that is not among the lessons.
    if (!m_designs.contains(level)) return std::nullopt;
    return Tuner::Tune(m_designs.at(level), level, Campaign::MissionOf(level), seed);
}
