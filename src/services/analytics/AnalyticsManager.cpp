/*
 * Sends each player event to a list of back-ends through one template, FanOut, so every event
 * method is a single line that names its counterpart in IAnalytics. Init fills the list and starts
 * the back-ends except the mobile one, which InitMobileAnalytics starts later. In a developer's
 * build the list stays empty, so the same calls end in the log.
 */
#include "services/analytics/AnalyticsManager.h"

#include "data/views/SpyData.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Singleton.h"
#include "services/ads/ImpressionData.h"
#include "services/analytics/AttributionManager.h"
#include "services/analytics/EngineAnalyticsManager.h"
#include "services/analytics/MobileAnalyticsManager.h"
#include "services/analytics/ProgressionAnalyticsManager.h"

namespace {

constexpr char kFirstOpenKey[] = "firstOpen";

#if CAROM_DEVELOPER
// Turns an argument into text for the log. Constexpr branches are needed, as each body compiles
// only for its own kind of type.
template <class T>
std::string Describe(const T& argument) {
    if constexpr (std::is_same_v<T, SpyData>) {
        return argument.name;
    } else if constexpr (std::is_pointer_v<T>) {
        // The pointer here is the impression data, which may be null.
        return argument ? argument->adUnit : "nothing";
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<int>(argument));
    } else {
        return fmt::format("{}", argument);
    }
}
#endif

}  // namespace

AnalyticsManager& AnalyticsManager::Instance() {
    return Singleton<AnalyticsManager>();
}

// The two parameter packs are deduced apart, one from the method pointer and one from the values,
// so a method taking a const reference still matches a plain argument. The name comes from the
// caller's __func__.
template <class... Parameters, class... Arguments>
void AnalyticsManager::FanOut([[maybe_unused]] const char* name, void (IAnalytics::*operation)(Parameters...),
                              const Arguments&... arguments) {
#if CAROM_DEVELOPER
    // Each argument adds its own part: BuyItem with item value 2 and isAds true logs "Analytics
    // BuyItem = 2 = true", and Retry logs just its name.
    Log::Info("Analytics {}{}", name, (std::string() + ... + (" = " + Describe(arguments))));
#endif
    for (IAnalytics* backEnd : m_arrayAnalytics) (backEnd->*operation)(arguments...);
}

void AnalyticsManager::Init() {
#if CAROM_DEVELOPER
    Log::Info("Analytics Init");
#else
    IAnalytics* mobile = &Singleton<MobileAnalyticsManager>();
    // Assigning replaces the whole list, so a second Init does not make events arrive twice.
    m_arrayAnalytics = {&Singleton<EngineAnalyticsManager>(), &Singleton<ProgressionAnalyticsManager>(), mobile,
                        &AttributionManager::Instance()};
    for (IAnalytics* backEnd : m_arrayAnalytics) {
        if (backEnd != mobile) backEnd->Init();
    }
#endif
    // Must follow the filling of the list, or the first-open event would reach no back-end. The
    // key is stored before the event is sent, so a first run is reported once.
    if (Prefs::GetInt(kFirstOpenKey) == 0) {
        Prefs::SetInt(kFirstOpenKey, 1);
        FirstOpen();
    }
}

void AnalyticsManager::InitMobileAnalytics() {
    // The list is empty before Init and in a developer's build, and the mobile back-end is then
    // left unstarted. Init must therefore run before the dependency check answers.
    if (!m_arrayAnalytics.empty()) Singleton<MobileAnalyticsManager>().Init();
}

void AnalyticsManager::FirstOpen() {
    FanOut(__func__, &IAnalytics::FirstOpen);
}

// The day goes on unchanged. The back-ends that use event names turn it into one or two of them in
// NamedEventAnalytics::GetDailyBonusNames.
void AnalyticsManager::DailyBonus(int day) {
    FanOut(__func__, &IAnalytics::DailyBonus, day);
}

void AnalyticsManager::PlaceComplete(int place) {
    FanOut(__func__, &IAnalytics::PlaceComplete, place);
}

// MediationBanner calls this for each banner that loads, even one it hides at once.
void AnalyticsManager::ShowAds() {
    FanOut(__func__, &IAnalytics::ShowAds);
}

void AnalyticsManager::ShowRewardAds5Times() {
    FanOut(__func__, &IAnalytics::ShowRewardAds5Times);
}

void AnalyticsManager::ShowRewardAds10Times() {
    FanOut(__func__, &IAnalytics::ShowRewardAds10Times);
}

void AnalyticsManager::ShowInterstitialAds10Times() {
    FanOut(__func__, &IAnalytics::ShowInterstitialAds10Times);
}

void AnalyticsManager::ShowInterstitialAds20Times() {
    FanOut(__func__, &IAnalytics::ShowInterstitialAds20Times);
}

void AnalyticsManager::GetMysteryBox() {
    FanOut(__func__, &IAnalytics::GetMysteryBox);
}

void AnalyticsManager::DailyFree(int index) {
    FanOut(__func__, &IAnalytics::DailyFree, index);
}

void AnalyticsManager::Parade(int index) {
    FanOut(__func__, &IAnalytics::Parade, index);
}

void AnalyticsManager::GetSpy(const SpyData& spy) {
    FanOut(__func__, &IAnalytics::GetSpy, spy);
}

// Every level is passed on here; NamedEventAnalytics sends only the milestone levels.
void AnalyticsManager::StageClear(int level) {
    FanOut(__func__, &IAnalytics::StageClear, level);
}

void AnalyticsManager::ShowAdsAddBall() {
    FanOut(__func__, &IAnalytics::ShowAdsAddBall);
}

void AnalyticsManager::BuyItem(ITEM_TYPE item, bool isAds) {
    FanOut(__func__, &IAnalytics::BuyItem, item, isAds);
}

void AnalyticsManager::BuyPackageItem() {
    FanOut(__func__, &IAnalytics::BuyPackageItem);
}

void AnalyticsManager::Continue(bool isAds) {
    FanOut(__func__, &IAnalytics::Continue, isAds);
}

void AnalyticsManager::Retry() {
    FanOut(__func__, &IAnalytics::Retry);
}

// A null pointer is passed on as it is, so each back-end that reads the data must test it first.
void AnalyticsManager::ImpressionSuccessEvent(const ImpressionData* data) {
    FanOut(__func__, &IAnalytics::ImpressionSuccessEvent, data);
}

void AnalyticsManager::GetItem(ITEM_TYPE type, int itemCount) {
    FanOut(__func__, &IAnalytics::GetItem, type, itemCount);
}

void AnalyticsManager::UseItem(ITEM_TYPE type, int itemCount) {
    FanOut(__func__, &IAnalytics::UseItem, type, itemCount);
}

void AnalyticsManager::StageStart(int level) {
    FanOut(__func__, &IAnalytics::StageStart, level);
}

void AnalyticsManager::StageComplete(int level) {
    FanOut(__func__, &IAnalytics::StageComplete, level);
}

void AnalyticsManager::StageFail(int level) {
    FanOut(__func__, &IAnalytics::StageFail, level);
}
