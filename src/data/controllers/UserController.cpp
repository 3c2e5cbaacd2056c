/*
 * Keeps the balances, the pending rewards and the daily reset by writing into the saved records,
 * and raises an event when a balance changes. A reward waits in a pending amount until one of two
 * pairs of functions moves it into the balance; start-up settles what the last session left there.
 * The daily reset compares the stored login date with today's midnight, then passes the new day to
 * the feature controllers.
 */
#include "data/controllers/UserController.h"

#include <algorithm>
#include <span>
#include <utility>

#include <fmt/core.h>

#include "data/controllers/AchievementController.h"
#include "data/controllers/AdsAllowance.h"
#include "data/controllers/DailyBonusController.h"
#include "data/controllers/DailyFreeController.h"
#include "data/controllers/LuckyWheelController.h"
#include "data/controllers/ParadeController.h"
#include "data/controllers/PlayTimeController.h"
#include "data/controllers/ShopController.h"
#include "data/views/SettingData.h"
#include "engine/core/Calendar.h"
#include "engine/core/TimeUnits.h"
#include "engine/platform/Prefs.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/native/NativeManager.h"
#include "shell/sound/SoundManager.h"

namespace Controller::User {

namespace {

constexpr int kHalfDaySeconds = 12 * kSecondsPerHour;

constexpr std::string_view kKorea[] = {"KR"};
constexpr std::string_view kEurope[] = {"GR", "NL", "DK", "DE", "LV", "RO", "LU", "LT", "MT", "BE",
                                        "BG", "SE", "ES", "SK", "SI", "IE", "EE", "GB", "AT", "IT",
                                        "CZ", "HR", "CY", "PT", "PL", "FR", "FI", "HU"};

using Data::User::Local;
using Data::User::Saved;

AdsAllowance LobbyAds() {
    return {Data::User::lobbyAdsRewardCount, Local().lobbyAdsRewardTime};
}

bool IsTermDue(const std::string& agreedKey, std::span<const std::string_view> countries) {
    // Any value but zero under the key counts as agreed, and this is tested before the developer's
    // exception.
    if (Prefs::GetInt(agreedKey) != 0) return false;
    // A developer sees the terms wherever they are.
    return CAROM_DEVELOPER || std::ranges::find(countries, NativeManager::GetCountryCode()) != countries.end();
}

}  // namespace

void Init() {
    CheckAdsRewardTime();
    CheckPrevCoin();
    CheckPrevCash();
}

void AddCoin(int coin) {
    Saved().coin += coin;
    m_eventChangeCoin.Raise();
}

void AddCash(int cash) {
    Saved().cash += cash;
    m_eventChangeCash.Raise();
}

void AddPrevCoin(int coin) {
    Saved().prevCoin += coin;
}

void AddPrevCash(int cash) {
    Saved().prevCash += cash;
}

void AddPrevReward(REWARD_TYPE type, int count) {
    if (type == REWARD_TYPE::COIN) AddPrevCoin(count);
    if (type == REWARD_TYPE::CASH) AddPrevCash(count);
}

void CheckPrevCoin() {
    // The pending amount is zeroed before the event goes out, so listeners see it already gone.
    // With nothing pending this adds 0 and still raises the event.
    AddCoin(std::exchange(Saved().prevCoin, 0));
}

void CheckPrevCash() {
    AddCash(std::exchange(Saved().prevCash, 0));
}

void AddCoinByPrevCoin() {
    const int pending = Saved().prevCoin;
    // With 100 in the balance and 30 pending, listeners see 130 and still 30. Only the copied
    // amount is taken off afterwards, so a reward that becomes pending during the event is kept.
    AddCoin(pending);
    AddPrevCoin(-pending);
}

void AddCashByPrevCash() {
    const int pending = Saved().prevCash;
    AddCash(pending);
    AddPrevCash(-pending);
}

void ClearLevel() {
    ++Saved().clearLevel;
}

void AddBall(int count) {
    Saved().additiveBall += count;
}

void CheckNewDate() {
    // Midnights are 23 to 25 hours apart, and shift when the player travels. Half a day tells one from the next.
    const DateTime today = Calendar::Now().Midnight();
    // A 23-hour day gives 82800 seconds, well over the 43200 needed. When the clock is set back
    // the difference is negative, and nothing is reset.
    if (today.SecondsSince(Local().lastLoginDate) < kHalfDaySeconds) return;

    // Stored first, so a further call on the same day returns at the check above, even one made
    // from within the resets.
    Local().lastLoginDate = today;
    Data::User::playTime = 0;
    Achievement::SetNewDate();
    DailyFree::SetNewDate();
    PlayTime::SetNewDate();
    DailyBonus::SetNewDate();
    Shop::SetNewDate();
    LuckyWheel::SetNewDate();
    Parade::SetNewDate();
}

double GetRemainNextDay() {
    // One reading serves both ends of the subtraction, so the midnight is the one that follows
    // this very moment.
    const DateTime now = Calendar::Now();
    return now.Midnight(1).SecondsSince(now);
}

std::string GetStrRemainNextDay() {
    // On the stroke of midnight the countdown reads zero, not a whole day.
    const DateTime now = Calendar::Now();
    const int seconds = now == now.Midnight() ? 0 : static_cast<int>(GetRemainNextDay());
    // 25509 seconds give 7 hours; the 309 left over give 5 minutes and 9 seconds.
    return fmt::format("{:02}:{:02}:{:02}", seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute,
                       seconds % kSecondsPerMinute);
}

void CheckAdsRewardTime() {
    if (LobbyAds().Refill()) m_eventChangeLobbyAdsRewardCount.Raise();
}

void ShowAdsReward() {
    if (LobbyAds().Use()) m_eventChangeLobbyAdsRewardCount.Raise();
}

void SystemPause(bool isPause) {
    SoundManager::Instance().SetMuteSFX(isPause || !Data::Setting::Saved().EnableSFX);
    SoundManager::Instance().MuteBGM(isPause || !Data::Setting::Saved().EnableBGM);
}

void AddShowAdsCount(bool isInterstitil) {
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.ShowAds();
    if (isInterstitil) {
        const int count = ++Saved().showInterstitilAdsCount;
        // Tested for equality with a saved count that rises by one, so a milestone is reported as
        // it is reached and not again at later counts.
        if (count == 10) analytics.ShowInterstitialAds10Times();
        if (count == 20) analytics.ShowInterstitialAds20Times();
    } else {
        const int count = ++Saved().showRewardAdsCount;
        if (count == 5) analytics.ShowRewardAds5Times();
        if (count == 10) analytics.ShowRewardAds10Times();
    }
}

bool IsCheckKRTerm() {
    return IsTermDue("TermKR", kKorea);
}

bool IsCheckEUTerm() {
    return IsTermDue("TermEU", kEurope);
}

#if CAROM_DEVELOPER
void TestAds(const Action& callback) {
    Call(callback);
}
#endif

}  // namespace Controller::User
