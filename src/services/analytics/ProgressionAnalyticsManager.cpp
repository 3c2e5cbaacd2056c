/*
 * Reports boosters and level results to the service behind `AnalyticsServices::Progression()`. The
 * public methods only choose a flow or status; the two helpers build the names and send the event
 * at once, keeping no state here.
 */
#include "services/analytics/ProgressionAnalyticsManager.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/core.h>

#include "data/enums/ItemEnums.h"
#include "services/analytics/AnalyticsServices.h"

namespace {

using Flow = IProgressionService::Flow;
using Status = IProgressionService::Status;

// The enumerator's own name goes out as both of the last two arguments, so renaming one changes
// what is reported. A value without an enumerator gives an empty name.
void SendResource(Flow flow, ITEM_TYPE type, int count) {
    const std::string name = boost::describe::enum_to_string(type, "");
    AnalyticsServices::Progression().ResourceEvent(flow, "count", count, name, name);
}

// Padding to four digits makes names sort in level order: 7 gives "Level_0007". A longer number is
// not cut: 12345 gives "Level_12345".
void SendProgression(Status status, int level) {
    AnalyticsServices::Progression().ProgressionEvent(status, fmt::format("Level_{:04}", level));
}

}  // namespace

void ProgressionAnalyticsManager::Init() {
    AnalyticsServices::Progression().Initialize();
}

void ProgressionAnalyticsManager::GetItem(ITEM_TYPE type, int count) {
    SendResource(Flow::Source, type, count);
}

void ProgressionAnalyticsManager::UseItem(ITEM_TYPE type, int count) {
    SendResource(Flow::Sink, type, count);
}

void ProgressionAnalyticsManager::LevelStart(int level) {
    SendProgression(Status::Start, level);
}

void ProgressionAnalyticsManager::LevelComplete(int level) {
    SendProgression(Status::Complete, level);
}

void ProgressionAnalyticsManager::LevelFail(int level) {
    SendProgression(Status::Fail, level);
}
