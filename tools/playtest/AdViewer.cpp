/*
 * Plays the viewer of house advertisements according to a habit and a fault. The word `ads` picks
 * one of five ready-made viewers and stores it in the Play, whose frames then call Attend to apply
 * it again and again.
 */
#include "playtest/AdViewer.h"

#include <map>

#include "playtest/Script.h"
#include "services/ads/house/HouseAdCard.h"
#include "services/ads/house/HouseAdService.h"

void AdViewer::Attend() const {
    HouseAdService& service = HouseAdService::Instance();
    service.SetFault(fault);
    // There may be no card. One that is to be watched stays until it says so, and LeavesThem
    // dismisses none.
    const HouseAdCard* card = service.Card();
    if (card && (habit == Habit::Skips || (habit == Habit::Watches && card->IsWatched()))) service.Dismiss();
}

namespace {

using Fault = HouseAdService::Fault;

void ChooseViewer(Play& play, const Arguments& arguments) {
    static const std::map<std::string, AdViewer> viewers = {{"watch", {}},
                                                            {"skip", {.habit = AdViewer::Habit::Skips}},
                                                            {"manual", {.habit = AdViewer::Habit::LeavesThem}},
                                                            {"empty", {.fault = Fault::NoFill}},
                                                            {"broken", {.fault = Fault::ShowFails}}};
    const auto viewer = viewers.find(arguments.Text(0));
    if (viewer == viewers.end()) throw PlayFailure("ads takes watch, skip, empty, broken or manual");
    play.m_adViewer = viewer->second;
    // Set here as well, so that the fault holds before the next frame calls Attend.
    HouseAdService::Instance().SetFault(viewer->second.fault);
}

const Word kAds("ads", ChooseViewer, Word::When::Anytime);

}  // namespace
