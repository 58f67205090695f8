#pragma once
// GameRemoteConfig: the game's one record of remote tunables. 47 fields, each bound to a remote key,
// plus the typed documents parsed from the fields that hold JSON text. Every field starts with the value
// of the settings asset "Common/GameRemoteSO" (content/Common/GameRemoteSO.json, read with the exact-name
// mapping under the field names below); a remote value replaces it only when the provider has the key
// (BaseRemoteConfig.h has the update and fetch rules). Consumers read fields and documents at the moment
// of use and listen to OnUpdated when they must react.
//
// Sections of the class: keyed fields, documents, TapData. Updates fill the fields in the order of the
// remote key table (DescribeRemoteFields), the JSON fields among the others.
//
// Every number has its valid range beside its key in DescribeRemoteFields (durations and prices at
// least 0, level-up requirements at least 1, the hold rate above 0, the tutorial's model share within
// [0, 1], ...): a remote value outside it is logged and the field keeps its previous value.
//
// Documents are parsed after every update, in this order, each fresh from its text:
//   InterPlacements, RewardedPlacements (exact)   MonetizationRewardsRemoteData (general)
//   FloorsUnlockCost (exact)                      WheelChanceData, WheelRewardList (exact)
//   DetailCostCoefficientsContainer, NewDetailCostCoefficientsContainer (exact)
//   QuestsReward, QuestsRewardInitial (exact)     AdsQuestsWeightsDictionary (general)
//   ProductsRemoteData, MultipliersDuration, NewBalanceRemote, AllTapData (general)
// A document is a shared, immutable object: a consumer that keeps one keeps that version. An empty text
// is the empty document. A text that does not parse, or a document its consumers cannot use, is logged
// as an error and the previous document stays, with the text it came from (the asset's document at
// first); the other documents are still parsed and OnUpdated is still raised. Documents that cannot be
// used:
//   - "reward_inseconds" with no time-travel stage or a negative number of seconds;
//   - "tap_parameters" with no entry, a negative upgrade delay or frequency, or a miner number (start
//     income, start threshold, cost and threshold coefficients, tap coefficient) negative or not finite;
//   - "quests_reward" with fewer than 4 entries, "quests_reward_initial" with fewer than 6 (the quest
//     chain reads those indexes), or either with a negative entry;
//   - "floors_unlock_cost" with a negative price;
//   - "fortune_dropchance" or "ads_quests_weights" with a negative weight;
//   - "income_coeff" or "income_coeff_new" with a negative cost coefficient;
//   - "products_remote_data" with negative hours, "multipliers_duration" with a negative duration.
//
// TapData: the TapIncomeData of the first "tap_parameters" entry whose BalanceId equals currentBalanceId,
// else of the first entry. Only broken asset content leaves no entry: then it answers zeros (the miner
// earns nothing and offers no upgrade) and logs that once.
// Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "config/AdPlacements.h"
#include "config/AdsQuestsWeightsDictionary.h"
#include "config/BaseRemoteConfig.h"
#include "config/MonetizationRewardsRemoteData.h"
#include "config/MultipliersDurationRemoteData.h"
#include "config/ProductsRemoteData.h"
#include "config/TapIncomeData.h"
#include "config/WheelRemoteData.h"
#include "economy/balance/AllNewBalanceRemote.h"
#include "economy/balance/DetailCostCoefficientsContainer.h"
#include "foundation/JsonIntArray.h"
#include "gameplay/data/FloorsUnlockCost.h"

namespace game::config {

// One parsed document and the text it was parsed from.
template <class T>
struct RemoteDocumentSlot {
  std::shared_ptr<const T> document = std::make_shared<const T>();
  std::optional<std::string> text;  // absent until a text parsed
};

class GameRemoteConfig : public BaseRemoteConfig {
 public:
  static constexpr const char* kDefaultsResource = "Common/GameRemoteSO";

  // ---- keyed fields (remote key in quotes)
  std::string minimalAppVersion;           // "minimal_app_version"
  std::string abTestSegmentName;           // "ab_segment_name"
  int interTimeoutAfterInter = 0;          // "inter_intervaldelay", whole seconds
  int interTimeoutAfterReward = 0;         // "inter_afterrewarddelay", whole seconds
  int interFirstSessionStartDelay = 0;     // "inter_startdelay", whole seconds
  int interActivationTime = 0;             // "ad_inter_activationTime", whole seconds
  bool interEnabled = false;               // "ad_inter_enabled"
  bool rewardedEnabled = false;            // "ad_rewarded_enabled"
  double maxOfflineSecCount = 0;           // "offline_max_seconds"
  double minOfflineSecCount = 0;           // "offline_min_seconds"
  double offlineRewardMultiplier = 0;      // "offline_reward_multiplier"
  float giftInterval = 0;                  // "gift_interval", seconds
  float timeTravelResetTime = 0;           // "time_travel_reset_time", seconds
  double profitInterval = 0;               // "x5income_frequency", seconds
  double profitFirstInterval = 0;          // "x5income_firstsession", seconds
  double profitStartInterval = 0;          // "x5income_startsession", seconds
  double wheelResetTime = 0;               // "fortune_timerfree", seconds
  double wheelAdsResetTime = 0;            // "fortune_timerreward", seconds
  int rateUsFirstShow = 0;                 // "rateus_firstshow"
  int rateUsFrequency = 0;                 // "rateus_frequency"
  int levelupFirstupgrade = 0;             // "levelup_firstupgrade"
  int levelupOtherupgrade = 0;             // "levelup_otherupgrade"
  int levelupRewardMultiplier = 0;         // "levelup_reward_multiplier" (read by nothing)
  int newLevelupRewardMultiplier = 0;      // "new_levelup_reward_multiplier"
  std::string currentBalanceId;            // "balance_id"
  double popupCrystalsPrice = 0;           // "popup_crystalsprice"
  double ShopRewardedIncomeResetTime = 0;  // "shop_rewarded_income_reset_time", seconds
  float modelPercentForMinerTutorial = 0;  // "model_percent_for_miner_tutorial", 0..1
  int timeTravelTutorialDelay = 0;         // "time_travel_tutorial_delay", whole seconds
  int blockPlacingMaxHoldCount = 0;        // "max_block_placing_frequency", purchases per second
  float blockPlacingReachSpeed = 0;        // "block_placing_change_speed"
  float closeButtonActivationTime = 0;     // "close_activation_time", seconds
  // The JSON fields are private: read them through their documents.

  // ---- documents
  const std::shared_ptr<const AdPlacements>& InterPlacements() const { return interPlacementsDoc_.document; }
  const std::shared_ptr<const AdPlacements>& RewardedPlacements() const { return rewardedPlacementsDoc_.document; }
  const std::shared_ptr<const config::MonetizationRewardsRemoteData>& MonetizationRewardsRemoteData() const {
    return monetizationDoc_.document;
  }
  const std::shared_ptr<const gameplay::FloorsUnlockCost>& FloorsUnlockCost() const { return floorsDoc_.document; }
  const std::shared_ptr<const config::WheelChanceData>& WheelChanceData() const { return wheelChanceDoc_.document; }
  const std::shared_ptr<const WheelRewardData>& WheelRewardList() const { return wheelRewardDoc_.document; }
  const std::shared_ptr<const economy::DetailCostCoefficientsContainer>& DetailCostCoefficientsContainer() const {
    return costCoefficientsDoc_.document;
  }
  const std::shared_ptr<const economy::DetailCostCoefficientsContainer>& NewDetailCostCoefficientsContainer() const {
    return newCostCoefficientsDoc_.document;
  }
  const std::shared_ptr<const foundation::JsonIntArray>& QuestsReward() const { return questsRewardDoc_.document; }
  const std::shared_ptr<const foundation::JsonIntArray>& QuestsRewardInitial() const {
    return questsRewardInitialDoc_.document;
  }
  const std::shared_ptr<const config::AdsQuestsWeightsDictionary>& AdsQuestsWeightsDictionary() const {
    return adsQuestsWeightsDoc_.document;
  }
  const std::shared_ptr<const config::ProductsRemoteData>& ProductsRemoteData() const { return productsDoc_.document; }
  const std::shared_ptr<const MultipliersDurationRemoteData>& MultipliersDuration() const {
    return multipliersDoc_.document;
  }
  const std::shared_ptr<const economy::AllNewBalanceRemote>& NewBalanceRemote() const {
    return newBalanceDoc_.document;
  }

  // ---- tap income of the live balance
  config::TapIncomeData TapData() const;

  static void Describe(platform::json::Members<GameRemoteConfig>& m);

 protected:
  void DescribeRemoteFields(RemoteFieldList& fields) override;
  void OnUpdatedCalled() override;
  // The asset's documents, parsed before any remote value: what an unusable remote document falls back
  // to, from the first update on.
  void OnDefaultsReady() override { OnUpdatedCalled(); }

 private:
  std::string interPlacements;                     // "ad_interstitial_placements"
  std::string rewardedPlacements;                  // "ad_rewarded_placements"
  std::string monetizationRewardsRemoteData;       // "reward_inseconds"
  std::string floorsUnlockCost;                    // "floors_unlock_cost"
  std::string wheelCoinsRewardList;                // "fortune_reward"
  std::string wheelChanceList;                     // "fortune_dropchance"
  std::string tapIncomeData;                       // "tap_parameters"
  std::string detailCostCoefficientsContainer;     // "income_coeff"
  std::string newDetailCostCoefficientsContainer;  // "income_coeff_new"
  std::string newBalanceRemote;                    // "balance_new_parameters"
  std::string questsReward;                        // "quests_reward"
  std::string questsRewardInitial;                 // "quests_reward_initial"
  std::string adsQuestsWeights;                    // "ads_quests_weights"
  std::string productsRemoteData;                  // "products_remote_data"
  std::string multipliersDuration;                 // "multipliers_duration"

  RemoteDocumentSlot<AdPlacements> interPlacementsDoc_;
  RemoteDocumentSlot<AdPlacements> rewardedPlacementsDoc_;
  RemoteDocumentSlot<config::MonetizationRewardsRemoteData> monetizationDoc_;
  RemoteDocumentSlot<gameplay::FloorsUnlockCost> floorsDoc_;
  RemoteDocumentSlot<config::WheelChanceData> wheelChanceDoc_;
  RemoteDocumentSlot<WheelRewardData> wheelRewardDoc_;
  RemoteDocumentSlot<economy::DetailCostCoefficientsContainer> costCoefficientsDoc_;
  RemoteDocumentSlot<economy::DetailCostCoefficientsContainer> newCostCoefficientsDoc_;
  RemoteDocumentSlot<foundation::JsonIntArray> questsRewardDoc_;
  RemoteDocumentSlot<foundation::JsonIntArray> questsRewardInitialDoc_;
  RemoteDocumentSlot<config::AdsQuestsWeightsDictionary> adsQuestsWeightsDoc_;
  RemoteDocumentSlot<config::ProductsRemoteData> productsDoc_;
  RemoteDocumentSlot<MultipliersDurationRemoteData> multipliersDoc_;
  RemoteDocumentSlot<economy::AllNewBalanceRemote> newBalanceDoc_;
  RemoteDocumentSlot<AllTapData> allTapDataDoc_;
  mutable bool tapDataMissingLogged_ = false;
};

}  // namespace game::config
