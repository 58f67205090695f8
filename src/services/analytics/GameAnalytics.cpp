/*
 * Turns game moments into named events with typed parameters and hands them to the analytics
 * service. Most operations build a small local map and call Track, which the service completes
 * with common parameters when the event passes. Install and segment events instead run as delayed
 * tasks tied to lifetime_. Init must run to start the service and to subscribe to floor unlocks
 * and config updates, and the destructor undoes those subscriptions.
 */
#include "services/analytics/GameAnalytics.h"

#include <string>

#include "config/GameRemoteConfig.h"
#include "gameplay/DataController.h"
#include "platform/core/Log.h"
#include "platform/sdk/analytics/AttributionSdk.h"
#include "platform/tasks/Delay.h"
#include "services/analytics/AnalyticsData.h"
#include "services/analytics/AnalyticsNames.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/InstallReffererBridge.h"

namespace game::services {

using platform::core::ParamMap;
using P = Parameters;

namespace {

// Makes an owned string from a view, so map entries do not depend on the caller's buffer.
std::string Text(std::string_view text) { return std::string(text); }

}  // namespace

GameAnalytics::GameAnalytics(IAnalyticsService& analyticsService, gameplay::DataController& dataController,
                             config::GameRemoteConfig& gameRemoteConfig, platform::sdk::AttributionSdk& attributionSdk)
    : analyticsService_(analyticsService),
      dataController_(dataController),
      gameRemoteConfig_(gameRemoteConfig),
      attributionSdk_(attributionSdk) {}

GameAnalytics::~GameAnalytics() {
  // Ended first, because the install and segment tasks are bound to this lifetime and use members
  // of this object.
  lifetime_.End();
  // Without Init there are no subscriptions to remove.
  if (!initialized_) return;
  dataController_.FloorUnlocked.Remove(this, &GameAnalytics::TrackUnlockFloor);
  gameRemoteConfig_.OnUpdated.Remove(this, &GameAnalytics::TrackAbsTestOnStart);
}

void GameAnalytics::Init() {
  // The networks are initialised before the subscriptions exist, so no event raised through them
  // can come ahead of that.
  analyticsService_.Init();
  dataController_.FloorUnlocked.Add(this, &GameAnalytics::TrackUnlockFloor);
  gameRemoteConfig_.OnUpdated.Add(this, &GameAnalytics::TrackAbsTestOnStart);
  initialized_ = true;
}

// The single exit to the service. It also accepts null, which suits events with no parameters of
// their own.
void GameAnalytics::Track(std::string_view eventName, ParamMap* parameters) {
  analyticsService_.Track(eventName, parameters);
}

// ---- start-up ------------------------------------------------------------------------------------------

void GameAnalytics::TrackInstall() { RunInstall().BindTo(lifetime_.Ref()).Forget(); }

platform::tasks::Task<void> GameAnalytics::RunInstall() {
  co_await platform::tasks::Delay(kInstallDelayMs);
  // Fetched after the delay, so the check below sees the state at that moment and not at the call.
  AnalyticsData& data = dataController_.AnalyticsData();
  if (!data.IsInstallTracked()) {
    // AnalyticsData decides when the callback runs. The device id is read only inside it, after
    // the delay has passed.
    data.TrackInstall([this] {
      ParamMap parameters{{Text(P::AttributionId), attributionSdk_.GetDeviceId()}};
      Track(Events::BiInstall, &parameters);
    });
  } else {
    // Reached only when the install was already tracked before this run of the task.
    dataController_.PlayerData().economyData.isProfitShown = true;
  }
  // Started after either branch, so the second install event gets its chance even when the first
  // was sent long ago. It has its own tracked flag.
  RunInstallAso().BindTo(lifetime_.Ref()).Forget();
}

platform::tasks::Task<void> GameAnalytics::RunInstallAso() {
  // Checked before the await, so the bridge is not asked again once the event is tracked.
  if (dataController_.AnalyticsData().IsInstallAsoTracked()) co_return;
  const std::string answer = co_await InstallReffererBridge::GetAttributionDetails();
  // The callback captures answer by reference. The string lives in this coroutine's frame, so the
  // callback must run before the coroutine ends.
  dataController_.AnalyticsData().TrackInstallAso([this, &answer] {
    ParamMap parameters{{Text(P::StoreAdJson), answer}};
    Track(Events::BiInstallAso, &parameters);
  });
}

// ---- popups and offers ---------------------------------------------------------------------------------

void GameAnalytics::TrackShowPopup(std::string_view popupName) {
  ParamMap parameters{{Text(P::PopupName), Text(popupName)}};
  Track(Events::OfferShowPopup, &parameters);
}

void GameAnalytics::TrackAcceptPopup(std::string_view popupName, AcceptType acceptType) {
  // The accept type is sent as its name, so renaming it in NameOf changes what the services
  // receive.
  ParamMap parameters{{Text(P::PopupName), Text(popupName)}, {Text(P::AcceptType), Text(NameOf(acceptType))}};
  Track(Events::OfferAcceptPopup, &parameters);
}

// ---- level flow ----------------------------------------------------------------------------------------

void GameAnalytics::TrackStartLevel() { Track(Events::GameStartLevel, nullptr); }

// Null means no parameters of its own. The service substitutes an empty map and still adds the
// common ones.
void GameAnalytics::TrackCompleteLevel() { Track(Events::GameCompleteLevel, nullptr); }

void GameAnalytics::TrackStepComplete(std::string_view stepName, int stepNumber) {
  ParamMap parameters{{Text(P::StepName), Text(stepName)}, {Text(P::StepNumber), std::int32_t{stepNumber}}};
  Track(Events::GameCompleteStep, &parameters);
}

void GameAnalytics::TrackUpgradeItem(std::string_view coinsMinus, int upgradeLevel, std::string_view upgradeName) {
  // The cost arrives as ready text and is passed on unchanged, while the level stays a number.
  ParamMap parameters{{Text(P::CoinsMinus), Text(coinsMinus)},
                      {Text(P::UpgradeLevel), std::int32_t{upgradeLevel}},
                      {Text(P::UpgradeName), Text(upgradeName)}};
  Track(Events::GameUpgradeItem, &parameters);
}

// Also the FloorUnlocked handler, so its parameters must keep matching that event and the Remove
// call in the destructor.
void GameAnalytics::TrackUnlockFloor(int floorNumber, std::string_view rubyMinus) {
  ParamMap parameters{{Text(P::FloorNumber), std::int32_t{floorNumber}}, {Text(P::GemsMinus), Text(rubyMinus)}};
  Track(Events::GameUnlockFloor, &parameters);
}

void GameAnalytics::TrackUnlockItem(std::string_view stepName) {
  ParamMap parameters{{Text(P::StepName), Text(stepName)}};
  Track(Events::GameUnlockItem, &parameters);
}

void GameAnalytics::TrackFps(int fps, int stepsAll, int stepsDone, float percent) {
  ParamMap parameters{{Text(P::Fps), std::int32_t{fps}},
                      {Text(P::StepsAll), std::int32_t{stepsAll}},
                      {Text(P::StepsDone), std::int32_t{stepsDone}},
                      {Text(P::PrcModel), percent}};
  Track(Events::GameFpsTrack, &parameters);
}

// ---- economy -------------------------------------------------------------------------------------------

void GameAnalytics::TrackUpgradeMiner(bool isRewarded, std::string_view coinsMinus) {
  // The flag goes in as a real bool, so a network that turns values into text chooses its own
  // spelling.
  ParamMap parameters{{Text(P::CoinsMinus), Text(coinsMinus)}, {Text(P::IsRewarded), isRewarded}};
  Track(Events::GameUpgradeMiner, &parameters);
}

void GameAnalytics::TrackIncreaseCurrency(std::string_view itemName, std::string_view coinsPlus) {
  ParamMap parameters{{Text(P::ItemName), Text(itemName)}, {Text(P::CoinsPlus), Text(coinsPlus)}};
  Track(Events::GameIncreaseCurrency, &parameters);
}

void GameAnalytics::TrackGameDecreaseCurrency(DecreaseCurrencyItemNames itemName, std::string_view currencyMinus) {
  // Whatever the item, the amount goes under gems_minus.
  ParamMap parameters{{Text(P::ItemName), Text(NameOf(itemName))}, {Text(P::GemsMinus), Text(currencyMinus)}};
  Track(Events::GameDecreaseCurrency, &parameters);
}

void GameAnalytics::TrackGameLevelUp(int levelUpNumber) {
  ParamMap parameters{{Text(P::LevelupNumber), std::int32_t{levelUpNumber}}};
  Track(Events::GameLevelUp, &parameters);
}

// ---- tutorial and loading ------------------------------------------------------------------------------

void GameAnalytics::TrackTutorialComplete(int stepNumber, std::string_view stepName) {
  ParamMap parameters{{Text(P::StepNumber), std::int32_t{stepNumber}}, {Text(P::StepName), Text(stepName)}};
  Track(Events::TutorialCompleteStep, &parameters);
}

void GameAnalytics::TrackLoadingScreen() { Track(Events::GameLoadingScreen, nullptr); }

// ---- A/B segment ---------------------------------------------------------------------------------------

void GameAnalytics::TrackAbsTestOnStart(bool ignored) {
  (void)ignored;
  // Each config update starts a new task, so several updates can lead to several segment events.
  RunAbSegment().BindTo(lifetime_.Ref()).Forget();
}

platform::tasks::Task<void> GameAnalytics::RunAbSegment() {
  co_await platform::tasks::Delay(kAbDelayMs);
  // Read after the delay, so a segment name changed during the wait is the one sent.
  const std::string& segment = gameRemoteConfig_.abTestSegmentName;
  // An empty name means there is no segment to report, and no event is sent.
  if (!segment.empty()) TrackAbSegment(segment);
}

void GameAnalytics::TrackAbSegment(std::string_view segmentName) {
  ParamMap parameters{{Text(P::SegmentName), Text(segmentName)}};
  Track(Events::AbSegment, &parameters);
}

// ---- rate-us -------------------------------------------------------------------------------------------

void GameAnalytics::TrackRateUs(RateUsAnswerTypes answer, int stars) {
  ParamMap parameters;
  switch (answer) {
    case RateUsAnswerTypes::stars:
      parameters.Set(P::Answer, "stars");
      parameters.Set(P::Stars, std::int32_t{stars});
      break;
    case RateUsAnswerTypes::later:
      parameters.Set(P::Answer, "later");
      // The key stays present with empty text, so both answers send the same set of keys.
      parameters.Set(P::Stars, "");
      break;
    // Any other answer sends nothing at all, not even an event without parameters.
    default:
      return;
  }
  Track(Events::RateUs, &parameters);
}

void GameAnalytics::TrackRateUsShow() { Track(Events::RateUsShow, nullptr); }

// ---- settings and shop ---------------------------------------------------------------------------------

void GameAnalytics::TrackSettingsOpen() { Track(Events::GameSettingsOpen, nullptr); }

void GameAnalytics::TrackSettingsSaved(SettingsTypes type, bool status) {
  // Carries the enumerator's number together with its name, so each network can choose which form
  // to use.
  ParamMap parameters{{Text(P::SettingType), platform::core::EnumValue{static_cast<int>(type), Text(NameOf(type))}},
                      {Text(P::Status), Text(status ? "on" : "off")}};
  Track(Events::GameSettingsSaved, &parameters);
}

void GameAnalytics::TrackShopOpen() { Track(Events::ShopOpen, nullptr); }

void GameAnalytics::TrackShopClose() { Track(Events::ShopClose, nullptr); }

// ---- quests --------------------------------------------------------------------------------------------

void GameAnalytics::TrackQuestStart(int number, std::string_view id, float modelPercent) {
  // The percentage stays a float here and in the completion event, so start and end values can be
  // compared under one key.
  ParamMap parameters{
      {Text(P::QuestNumber), std::int32_t{number}}, {Text(P::QuestId), Text(id)}, {Text(P::PrcModel), modelPercent}};
  Track(Events::GameQuestStart, &parameters);
}

void GameAnalytics::TrackCompleteQuest(int questNumber, std::string_view questId, float modelPercent) {
  ParamMap parameters{{Text(P::QuestNumber), std::int32_t{questNumber}},
                      {Text(P::QuestId), Text(questId)},
                      {Text(P::PrcModel), modelPercent}};
  Track(Events::GameQuestComplete, &parameters);
}

// ---- advertisements ------------------------------------------------------------------------------------

void GameAnalytics::TrackAdAnalytics(std::string_view eventName, std::string_view placement, const ParamMap* extra) {
  // Placement goes in first, so it wins over an entry of the same name in extra.
  ParamMap parameters{{Text(P::Placement), Text(placement)}};
  if (extra) {
    for (const auto& entry : *extra) {
      // TryAdd keeps the existing value. If extra holds "placement", that entry is logged and
      // skipped, and the remaining entries are still added.
      if (!parameters.TryAdd(entry.key, entry.value)) {
        platform::log::Error("Analytics event {}: parameter {} given twice, the second is left out", eventName,
                             entry.key);
      }
    }
  }
  // The duplicate check covers only this map. A common parameter added later by the service
  // replaces an extra entry of the same name without a log line.
  Track(eventName, &parameters);
}

}  // namespace game::services
