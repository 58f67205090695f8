/*
 * Holds compile-time text constants only, with no behaviour or state. GameAnalytics builds a
 * ParamMap keyed by Parameters and passes it to Track with an Events constant, while
 * CommonParametersProvider uses the same struct for the values added to tracked events.
 * BackendAnalyticsNetwork builds its list of forwarded events from Events, so sender and filter
 * share one spelling. Common parameters are written by key over the caller's map, so an event
 * parameter with the same text as a common one would lose its value.
 */
#pragma once
// The names of the analytics vocabulary: every event name (Events) and every parameter name
// (Parameters). Each event, with its parameters and the moment it is sent, is documented at its track
// operation in GameAnalytics.h. These texts are what the analytics services receive: never change one.
#include <string_view>

namespace game::services {

// The views point at string literals, which live as long as the program, so they can be passed
// down the pipeline without a copy. Where an event is held for later, its name is copied into a
// std::string.
struct Events {
  // On the backend network's list, as is the next constant. GameAnalytics sends it from inside
  // AnalyticsData::TrackInstall.
  static constexpr std::string_view BiInstall = "bi_install";
  static constexpr std::string_view BiInstallAso = "bi_install_aso";
  static constexpr std::string_view OfferShowPopup = "offer_show_popup";
  static constexpr std::string_view OfferAcceptPopup = "offer_accept_popup";
  static constexpr std::string_view GameStartLevel = "game_start_level";
  static constexpr std::string_view GameCompleteLevel = "game_complete_level";
  static constexpr std::string_view GameCompleteStep = "game_complete_step";
  static constexpr std::string_view GameUpgradeItem = "game_upgrade_item";
  // Carries both a cost and a rewarded flag, whereas game_upgrade_item carries a cost, a level and
  // a name.
  static constexpr std::string_view GameUpgradeMiner = "game_upgrade_miner";
  static constexpr std::string_view GameUnlockFloor = "game_unlock_floor";
  static constexpr std::string_view GameUnlockItem = "game_unlock_item";
  static constexpr std::string_view GameIncreaseCurrency = "game_increase_currency";
  static constexpr std::string_view TutorialCompleteStep = "tutorial_complete_step";
  static constexpr std::string_view GameLoadingScreen = "game_loading_screen";
  static constexpr std::string_view GameFpsTrack = "game_fps_track";
  static constexpr std::string_view AbSegment = "ab_segment";
  static constexpr std::string_view GameLevelUp = "game_level_up";
  // Sent with an answer and a star value. The separate rate_us_show event has no parameters of its
  // own.
  static constexpr std::string_view RateUs = "rate_us";
  static constexpr std::string_view RateUsShow = "rate_us_show";
  // Its amount travels under gems_minus, not under a key of its own.
  static constexpr std::string_view GameDecreaseCurrency = "game_decrease_currency";
  static constexpr std::string_view GameSettingsOpen = "game_settings_open";
  static constexpr std::string_view GameSettingsSaved = "game_settings_saved";
  static constexpr std::string_view ShopOpen = "shop_open";
  static constexpr std::string_view ShopClose = "shop_close";
  static constexpr std::string_view GameQuestStart = "game_quest_start";
  static constexpr std::string_view GameQuestComplete = "game_quest_complete";
  // Sent through GameAnalytics::TrackAdAnalytics.
  static constexpr std::string_view AdInterstitialStart = "ad_interstitial_start";
  static constexpr std::string_view AdInterstitialShow = "ad_interstitial_show";
  static constexpr std::string_view AdInterstitialFail = "ad_interstitial_fail";
  static constexpr std::string_view AdRewardedTap = "ad_rewarded_tap";
  static constexpr std::string_view AdRewardedStart = "ad_rewarded_start";
  static constexpr std::string_view AdRewardedShow = "ad_rewarded_show";
  static constexpr std::string_view AdRewardedFail = "ad_rewarded_fail";
  static constexpr std::string_view GameFreeOfferComplete = "game_free_offer_complete";
};

struct Parameters {
  // Common to every event (CommonParametersProvider).
  static constexpr std::string_view EventTimestamp = "event_timestamp";
  // Coins and gems are sent as abbreviated text, so a receiver cannot treat them as exact amounts.
  static constexpr std::string_view Coins = "coins";
  static constexpr std::string_view Gems = "gems";
  static constexpr std::string_view LevelId = "level_id";
  static constexpr std::string_view Floor = "floor";
  // The value's type varies between int32 and empty text, so a reader of this key must accept
  // both.
  static constexpr std::string_view LevelNumber = "level_number";
  // Of single events.
  static constexpr std::string_view Placement = "placement";
  static constexpr std::string_view FailReason = "fail_reason";
  static constexpr std::string_view StoreAdJson = "store_ad_json";
  static constexpr std::string_view PopupName = "popup_name";
  static constexpr std::string_view AcceptType = "accept_type";
  // Shared by game_complete_step, game_unlock_item and tutorial_complete_step, so its meaning
  // depends on the event.
  static constexpr std::string_view StepName = "step_name";
  static constexpr std::string_view StepNumber = "step_number";
  static constexpr std::string_view CoinsMinus = "coins_minus";
  // Shared by game_unlock_floor and game_decrease_currency.
  static constexpr std::string_view GemsMinus = "gems_minus";
  static constexpr std::string_view CoinsPlus = "coins_plus";
  static constexpr std::string_view UpgradeLevel = "upgrade_level";
  static constexpr std::string_view UpgradeName = "upgrade_name";
  static constexpr std::string_view ItemName = "item_name";
  static constexpr std::string_view FloorNumber = "floor_number";
  // Set as a bool, a kind that the backend network's conversion leaves out.
  static constexpr std::string_view IsRewarded = "is_rewarded";
  static constexpr std::string_view Fps = "fps";
  static constexpr std::string_view StepsAll = "steps_all";
  static constexpr std::string_view StepsDone = "steps_done";
  // A float, sent with the fps event and both quest events.
  static constexpr std::string_view PrcModel = "prc_model";
  static constexpr std::string_view SegmentName = "segment_name";
  static constexpr std::string_view LevelupNumber = "levelup_number";
  static constexpr std::string_view Answer = "answer";
  // An int32 when the answer is "stars" and empty text when it is "later".
  static constexpr std::string_view Stars = "stars";
  static constexpr std::string_view QuestNumber = "quest_number";
  static constexpr std::string_view QuestId = "quest_id";
  // Set as an EnumValue, which holds both the number and the name of the setting.
  static constexpr std::string_view SettingType = "setting_type";
  // Set as the text "on" or "off" rather than as a bool.
  static constexpr std::string_view Status = "status";
  // The attribution SDK's device id, the one parameter of "bi_install".
  static constexpr std::string_view AttributionId = "attribution_id";
};

}  // namespace game::services
