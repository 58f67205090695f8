#pragma once
// GameAnalytics: the game's typed analytics facade, one operation per event. Each operation builds the
// event's own parameters, in the order below, and hands the event to the analytics service, which adds
// the common parameters (CommonParametersProvider.h) and applies the consent gate. Operations without
// parameters pass none. Types: text, int (32-bit), float (32-bit), bool, enum (GameAnalyticsTypes.h).
//
// Sections: start-up · popups and offers · level flow · economy · tutorial and loading · A/B segment ·
// rate-us · settings and shop · quests · advertisements.
//
//   operation                              event                    own parameters
//   TrackInstall()                         "bi_install", "bi_install_aso"   (see below)
//   TrackShowPopup(popupName)              "offer_show_popup"       popup_name text
//   TrackAcceptPopup(popupName, type)      "offer_accept_popup"     popup_name text, accept_type text
//   TrackStartLevel()                      "game_start_level"       -
//   TrackCompleteLevel()                   "game_complete_level"    -
//   TrackStepComplete(stepName, number)    "game_complete_step"     step_name text, step_number int
//   TrackUpgradeItem(coins, level, name)   "game_upgrade_item"      coins_minus text, upgrade_level int,
//                                                                   upgrade_name text
//   TrackUpgradeMiner(rewarded, coins)     "game_upgrade_miner"     coins_minus text, is_rewarded bool
//   TrackUnlockFloor(floor, rubyMinus)     "game_unlock_floor"      floor_number int, gems_minus text
//   TrackUnlockItem(stepName)              "game_unlock_item"       step_name text
//   TrackIncreaseCurrency(item, coinsPlus) "game_increase_currency" item_name text, coins_plus text
//   TrackTutorialComplete(number, name)    "tutorial_complete_step" step_number int, step_name text
//   TrackLoadingScreen()                   "game_loading_screen"    -
//   TrackFps(fps, all, done, percent)      "game_fps_track"         fps int, steps_all int, steps_done int,
//                                                                   prc_model float
//   TrackAbsTestOnStart(ignored)           "ab_segment"             (see below)
//   TrackAbSegment(segmentName)            "ab_segment"             segment_name text
//   TrackGameLevelUp(number)               "game_level_up"          levelup_number int
//   TrackRateUs(answer, stars)             "rate_us"                answer text, stars int (answer stars)
//                                                                   or "" (answer later); others: nothing
//   TrackRateUsShow()                      "rate_us_show"           -
//   TrackGameDecreaseCurrency(item, gems)  "game_decrease_currency" item_name text, gems_minus text
//   TrackSettingsOpen()                    "game_settings_open"     -
//   TrackSettingsSaved(type, status)       "game_settings_saved"    setting_type enum, status "on"/"off"
//   TrackShopOpen() / TrackShopClose()     "shop_open" / "shop_close" -
//   TrackQuestStart(number, id, percent)   "game_quest_start"       quest_number int, quest_id text,
//                                                                   prc_model float
//   TrackCompleteQuest(number, id, pct)    "game_quest_complete"    quest_number int, quest_id text,
//                                                                   prc_model float
//   TrackAdAnalytics(name, placement, x)   the given name           placement text, then x's entries in
//                                                                   order (a key already present is
//                                                                   logged as an error and left out)
//
// Init() (once, from the app shell): initialises the analytics service, reports every floor that
// DataController.FloorUnlocked announces (TrackUnlockFloor) and listens to the remote configuration's
// update event (TrackAbsTestOnStart). The handlers are removed when GameAnalytics goes.
//
// TrackInstall() (once per launch, after the consent check) starts, without waiting: 3000 ms later,
// while AnalyticsData says the install was not tracked, "bi_install" with the attribution SDK's device id
// ("attribution_id") goes out through AnalyticsData.TrackInstall (which then sets its flag); on later
// launches PlayerData.economyData.isProfitShown is set instead. Then, while the store-referrer event was
// not tracked, the install-referrer bridge is asked and its answer goes out as "bi_install_aso"
// ("store_ad_json" = the answer) through AnalyticsData.TrackInstallAso. A bridge that never answers
// leaves the flag false, so a later launch asks again; one that throws ends the step (logged).
// TrackAbsTestOnStart(ignored) starts, without waiting: 4000 ms later, "ab_segment" with the remote
// configuration's abTestSegmentName when it is not empty. Waits are on the game clock; a flow still
// waiting when GameAnalytics goes is dropped.
// Main thread only.
#include <string_view>

#include "platform/core/Lifetime.h"
#include "platform/core/ParamMap.h"
#include "platform/di/Deps.h"
#include "platform/tasks/Task.h"
#include "services/analytics/GameAnalyticsTypes.h"

namespace platform::sdk {
class AttributionSdk;
}
namespace game::config {
class GameRemoteConfig;
}
namespace game::gameplay {
class DataController;
}

namespace game::services {

class IAnalyticsService;

class GameAnalytics {
 public:
  static constexpr int kInstallDelayMs = 3000;
  static constexpr int kAbDelayMs = 4000;

  using Deps = platform::di::Deps<IAnalyticsService&, gameplay::DataController&, config::GameRemoteConfig&,
                                  platform::sdk::AttributionSdk&>;
  GameAnalytics(IAnalyticsService& analyticsService, gameplay::DataController& dataController,
                config::GameRemoteConfig& gameRemoteConfig, platform::sdk::AttributionSdk& attributionSdk);
  ~GameAnalytics();
  GameAnalytics(const GameAnalytics&) = delete;
  GameAnalytics& operator=(const GameAnalytics&) = delete;

  void Init();

  // ---- start-up
  void TrackInstall();
  // ---- popups and offers
  void TrackShowPopup(std::string_view popupName);
  void TrackAcceptPopup(std::string_view popupName, AcceptType acceptType);
  // ---- level flow
  void TrackStartLevel();
  void TrackCompleteLevel();
  void TrackStepComplete(std::string_view stepName, int stepNumber);
  void TrackUpgradeItem(std::string_view coinsMinus, int upgradeLevel, std::string_view upgradeName);
  void TrackUnlockFloor(int floorNumber, std::string_view rubyMinus);
  void TrackUnlockItem(std::string_view stepName);
  void TrackFps(int fps, int stepsAll, int stepsDone, float percent);
  // ---- economy
  void TrackUpgradeMiner(bool isRewarded, std::string_view coinsMinus);
  void TrackIncreaseCurrency(std::string_view itemName, std::string_view coinsPlus);
  void TrackGameDecreaseCurrency(DecreaseCurrencyItemNames itemName, std::string_view currencyMinus);
  void TrackGameLevelUp(int levelUpNumber);
  // ---- tutorial and loading
  void TrackTutorialComplete(int stepNumber, std::string_view stepName);
  void TrackLoadingScreen();
  // ---- A/B segment
  void TrackAbsTestOnStart(bool ignored);
  void TrackAbSegment(std::string_view segmentName);
  // ---- rate-us
  void TrackRateUs(RateUsAnswerTypes answer, int stars);
  void TrackRateUsShow();
  // ---- settings and shop
  void TrackSettingsOpen();
  void TrackSettingsSaved(SettingsTypes type, bool status);
  void TrackShopOpen();
  void TrackShopClose();
  // ---- quests
  void TrackQuestStart(int number, std::string_view id, float modelPercent);
  void TrackCompleteQuest(int questNumber, std::string_view questId, float modelPercent);
  // ---- advertisements
  void TrackAdAnalytics(std::string_view eventName, std::string_view placement, const platform::core::ParamMap* extra);

 private:
  void Track(std::string_view eventName, platform::core::ParamMap* parameters);
  platform::tasks::Task<void> RunInstall();
  platform::tasks::Task<void> RunInstallAso();
  platform::tasks::Task<void> RunAbSegment();

  IAnalyticsService& analyticsService_;
  gameplay::DataController& dataController_;
  config::GameRemoteConfig& gameRemoteConfig_;
  platform::sdk::AttributionSdk& attributionSdk_;
  bool initialized_ = false;
  platform::core::Lifetime lifetime_;
};

}  // namespace game::services
