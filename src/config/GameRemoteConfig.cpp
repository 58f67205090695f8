// Sections: what makes a document unusable · parsing one document · the remote key table · the
// documents of an update · TapData · the asset's member table.
#include "config/GameRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/json/Readers.h"

namespace game::config {

namespace {

enum class Reader { Exact, General };

// How many entries of the quest reward lists the quest chain reads.
constexpr std::size_t kQuestsRewardEntries = 4;
constexpr std::size_t kQuestsRewardInitialEntries = 6;

bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// ---- what makes a document unusable for its consumers (empty: usable)
template <class T>
std::string Problem(const T&) {
  return {};
}

// A floor's price is taken from the wallet: below zero it would pay the player for the floor.
std::string Problem(const gameplay::FloorsUnlockCost& d) {
  for (std::size_t i = 0; i < d.value.size(); ++i) {
    if (!std::isfinite(d.value[i]) || d.value[i] < 0) return "the price of floor " + std::to_string(i) + " is negative";
  }
  return {};
}

// A coefficient multiplies every price of its model: below zero it would pay the player for a block.
std::string Problem(const economy::DetailCostCoefficientsContainer& d) {
  for (const auto& c : d.value) {
    if (!std::isfinite(c.costCoefficient) || c.costCoefficient < 0)
      return "the cost coefficient of \"" + c.modelName + "\" is negative";
  }
  return {};
}

std::string Problem(const MonetizationRewardsRemoteData& d) {
  if (d.TimeTravelSeconds.empty()) return "it has no time-travel stage";
  const bool negative =
      std::any_of(d.TimeTravelSeconds.begin(), d.TimeTravelSeconds.end(), [](double s) { return s < 0; }) ||
      d.StartMoneySeconds < 0 || d.X5IncomeSeconds < 0 || d.ParachuteGiftSeconds < 0 || d.LevelupSeconds < 0;
  return negative ? "a number of seconds is negative" : "";
}

std::string Problem(const WheelChanceData& d) {
  for (const auto& c : d.value) {
    if (c.Weight < 0) return "the weight of \"" + c.Id + "\" is negative";
  }
  return {};
}

std::string Problem(const AdsQuestsWeightsDictionary& d) {
  for (const auto& [source, weight] : d) {
    if (weight < 0) return "the weight of \"" + source + "\" is negative";
  }
  return {};
}

std::string Problem(const ProductsRemoteData& d) {
  for (const auto& p : d.Coins) {
    if (p.HoursCount < 0) return "the hours of \"" + p.Id + "\" are negative";
  }
  return {};
}

std::string Problem(const MultipliersDurationRemoteData& d) {
  for (const auto& e : d.Values) {
    if (e.Duration < 0) return "the duration of \"" + e.Id + "\" is negative";
  }
  return {};
}

std::string Problem(const AllTapData& d) {
  if (d.value.empty()) return "it has no entry";
  for (const auto& e : d.value) {
    const TapIncomeData& t = e.TapIncomeData;
    if (t.minerUpgradeDelayWhenUserJoinedFirstTime < 0 || t.minerUpgradeFrequency < 0)
      return "a miner upgrade delay of \"" + e.BalanceId + "\" is negative";
    // The miner multiplies money by these: a negative or non-finite one would pay or charge nonsense.
    for (const double number :
         {double(t.startTapIncome), double(t.startRequiredIdleProfit), double(t.minerBoostCostCoefficient),
          double(t.requiredIdleProfitCoefficientWhenModelFinished),
          double(t.requiredIdleProfitCoefficientWhenTapBoosted), double(t.tapIncomeCoefficient)}) {
      if (!std::isfinite(number) || number < 0)
        return "a miner number of \"" + e.BalanceId + "\" is negative or not finite";
    }
  }
  return {};
}

// A quest reward list: as many entries as the quest chain reads, none of them negative (a reward is
// credited to the wallet).
std::string ListProblem(const foundation::JsonIntArray& d, std::size_t needed) {
  if (d.value.size() < needed)
    return "it has " + std::to_string(d.value.size()) + " entries, " + std::to_string(needed) + " are needed";
  for (std::size_t i = 0; i < d.value.size(); ++i) {
    if (d.value[i] < 0) return "entry " + std::to_string(i) + " is negative";
  }
  return {};
}

// Parses `text` into a fresh document; on failure keeps the slot's document and puts its text back.
template <class T, class Check>
void ParseDocument(std::string_view key, std::string& text, RemoteDocumentSlot<T>& slot, Reader reader, Check&& check) {
  auto document = std::make_shared<T>();
  std::string problem;
  if (!IsBlank(text)) {
    platform::json::Status status;
    if constexpr (platform::json::detail::IsRecord<T>) {
      status = reader == Reader::Exact ? platform::json::ReadExact(text, *document)
                                       : platform::json::ReadGeneral(text, *document);
    } else {
      status = platform::json::ReadGeneral(text, *document);
    }
    if (!status) problem = "it is not a valid document, " + status.Error().ToString();
  }
  if (problem.empty()) problem = check(*document);
  if (!problem.empty()) {
    platform::log::Error("Remote config: \"{}\" cannot be used ({}); the previous value stays", key, problem);
    if (slot.text) text = *slot.text;
    return;
  }
  slot.document = std::move(document);
  slot.text = text;
}

template <class T>
void ParseDocument(std::string_view key, std::string& text, RemoteDocumentSlot<T>& slot, Reader reader) {
  ParseDocument(key, text, slot, reader, [](const T& d) { return Problem(d); });
}

}  // namespace

// Every key in declaration order, each number with the values its readers can use. Durations and
// delays are seconds (or whole seconds) and cannot be negative; a divisor must be above 0; counts that
// a requirement divides by are at least 1. Texts and booleans take any value; the JSON documents are
// checked when they are parsed (OnUpdatedCalled).
void GameRemoteConfig::DescribeRemoteFields(RemoteFieldList& f) {
  const RemoteRange nonNegative = RemoteRange::AtLeast(0);
  f.Add("minimal_app_version", minimalAppVersion);  // a malformed version asks for no update
  f.Add("ab_segment_name", abTestSegmentName);
  f.Add("inter_intervaldelay", interTimeoutAfterInter, nonNegative);
  f.Add("inter_afterrewarddelay", interTimeoutAfterReward, nonNegative);
  f.Add("inter_startdelay", interFirstSessionStartDelay, nonNegative);
  f.Add("ad_inter_activationTime", interActivationTime, nonNegative);
  f.Add("ad_interstitial_placements", interPlacements);
  f.Add("ad_inter_enabled", interEnabled);
  f.Add("ad_rewarded_placements", rewardedPlacements);
  f.Add("ad_rewarded_enabled", rewardedEnabled);
  f.Add("offline_max_seconds", maxOfflineSecCount, nonNegative);
  f.Add("offline_min_seconds", minOfflineSecCount, nonNegative);
  f.Add("offline_reward_multiplier", offlineRewardMultiplier, nonNegative);  // a factor on a payment
  f.Add("gift_interval", giftInterval, nonNegative);
  f.Add("time_travel_reset_time", timeTravelResetTime, nonNegative);
  f.Add("reward_inseconds", monetizationRewardsRemoteData);
  f.Add("x5income_frequency", profitInterval, nonNegative);
  f.Add("x5income_firstsession", profitFirstInterval, nonNegative);
  f.Add("x5income_startsession", profitStartInterval, nonNegative);
  f.Add("floors_unlock_cost", floorsUnlockCost);
  f.Add("fortune_reward", wheelCoinsRewardList);
  f.Add("fortune_dropchance", wheelChanceList);
  f.Add("fortune_timerfree", wheelResetTime, nonNegative);
  f.Add("fortune_timerreward", wheelAdsResetTime, nonNegative);
  f.Add("rateus_firstshow", rateUsFirstShow, nonNegative);  // level-ups done before the first prompt
  f.Add("rateus_frequency", rateUsFrequency, nonNegative);  // level-ups between prompts (0: none after the first)
  f.Add("tap_parameters", tapIncomeData);
  f.Add("levelup_firstupgrade", levelupFirstupgrade, RemoteRange::AtLeast(1));  // blocks per level-up
  f.Add("levelup_otherupgrade", levelupOtherupgrade, RemoteRange::AtLeast(1));
  f.Add("levelup_reward_multiplier", levelupRewardMultiplier, nonNegative);
  f.Add("new_levelup_reward_multiplier", newLevelupRewardMultiplier, nonNegative);  // a factor on a payment
  f.Add("balance_id", currentBalanceId);  // an id no record implements prices every block at 1
  f.Add("income_coeff", detailCostCoefficientsContainer);
  f.Add("income_coeff_new", newDetailCostCoefficientsContainer);
  f.Add("balance_new_parameters", newBalanceRemote);
  f.Add("popup_crystalsprice", popupCrystalsPrice, nonNegative);  // a price
  f.Add("quests_reward", questsReward);
  f.Add("quests_reward_initial", questsRewardInitial);
  f.Add("ads_quests_weights", adsQuestsWeights);
  f.Add("products_remote_data", productsRemoteData);
  f.Add("multipliers_duration", multipliersDuration);
  f.Add("shop_rewarded_income_reset_time", ShopRewardedIncomeResetTime, nonNegative);
  f.Add("model_percent_for_miner_tutorial", modelPercentForMinerTutorial, RemoteRange::Within(0, 1));  // a fraction
  f.Add("time_travel_tutorial_delay", timeTravelTutorialDelay, nonNegative);
  f.Add("max_block_placing_frequency", blockPlacingMaxHoldCount, RemoteRange::Above(0));  // purchases per second
  f.Add("block_placing_change_speed", blockPlacingReachSpeed, nonNegative);               // added to the rate per step
  f.Add("close_activation_time", closeButtonActivationTime, nonNegative);
}

void GameRemoteConfig::OnUpdatedCalled() {
  ParseDocument("ad_interstitial_placements", interPlacements, interPlacementsDoc_, Reader::Exact);
  ParseDocument("ad_rewarded_placements", rewardedPlacements, rewardedPlacementsDoc_, Reader::Exact);
  ParseDocument("reward_inseconds", monetizationRewardsRemoteData, monetizationDoc_, Reader::General);
  ParseDocument("floors_unlock_cost", floorsUnlockCost, floorsDoc_, Reader::Exact);
  ParseDocument("fortune_dropchance", wheelChanceList, wheelChanceDoc_, Reader::Exact);
  ParseDocument("fortune_reward", wheelCoinsRewardList, wheelRewardDoc_, Reader::Exact);
  ParseDocument("income_coeff", detailCostCoefficientsContainer, costCoefficientsDoc_, Reader::Exact);
  ParseDocument("income_coeff_new", newDetailCostCoefficientsContainer, newCostCoefficientsDoc_, Reader::Exact);
  ParseDocument("quests_reward", questsReward, questsRewardDoc_, Reader::Exact,
                [](const foundation::JsonIntArray& d) { return ListProblem(d, kQuestsRewardEntries); });
  ParseDocument("quests_reward_initial", questsRewardInitial, questsRewardInitialDoc_, Reader::Exact,
                [](const foundation::JsonIntArray& d) { return ListProblem(d, kQuestsRewardInitialEntries); });
  ParseDocument("ads_quests_weights", adsQuestsWeights, adsQuestsWeightsDoc_, Reader::General);
  ParseDocument("products_remote_data", productsRemoteData, productsDoc_, Reader::General);
  ParseDocument("multipliers_duration", multipliersDuration, multipliersDoc_, Reader::General);
  ParseDocument("balance_new_parameters", newBalanceRemote, newBalanceDoc_, Reader::General);
  ParseDocument("tap_parameters", tapIncomeData, allTapDataDoc_, Reader::General);
}

config::TapIncomeData GameRemoteConfig::TapData() const {
  const auto& entries = allTapDataDoc_.document->value;
  if (entries.empty()) {
    // Only broken content gets here (an empty remote document is refused); once is enough to say so.
    if (!tapDataMissingLogged_) {
      tapDataMissingLogged_ = true;
      platform::log::Error("Remote config: \"tap_parameters\" has no entry; the miner earns and offers nothing");
    }
    return {};
  }
  for (const auto& entry : entries) {
    if (entry.BalanceId == currentBalanceId) return entry.TapIncomeData;
  }
  return entries.front().TapIncomeData;
}

void GameRemoteConfig::Describe(platform::json::Members<GameRemoteConfig>& m) {
  using G = GameRemoteConfig;
  m.Base<BaseRemoteConfig>()
      .Field("minimalAppVersion", &G::minimalAppVersion)
      .Field("abTestSegmentName", &G::abTestSegmentName)
      .Field("interTimeoutAfterInter", &G::interTimeoutAfterInter)
      .Field("interTimeoutAfterReward", &G::interTimeoutAfterReward)
      .Field("interFirstSessionStartDelay", &G::interFirstSessionStartDelay)
      .Field("interActivationTime", &G::interActivationTime)
      .Field("interPlacements", &G::interPlacements)
      .Field("interEnabled", &G::interEnabled)
      .Field("rewardedPlacements", &G::rewardedPlacements)
      .Field("rewardedEnabled", &G::rewardedEnabled)
      .Field("maxOfflineSecCount", &G::maxOfflineSecCount)
      .Field("minOfflineSecCount", &G::minOfflineSecCount)
      .Field("offlineRewardMultiplier", &G::offlineRewardMultiplier)
      .Field("giftInterval", &G::giftInterval)
      .Field("timeTravelResetTime", &G::timeTravelResetTime)
      .Field("monetizationRewardsRemoteData", &G::monetizationRewardsRemoteData)
      .Field("profitInterval", &G::profitInterval)
      .Field("profitFirstInterval", &G::profitFirstInterval)
      .Field("profitStartInterval", &G::profitStartInterval)
      .Field("floorsUnlockCost", &G::floorsUnlockCost)
      .Field("wheelCoinsRewardList", &G::wheelCoinsRewardList)
      .Field("wheelChanceList", &G::wheelChanceList)
      .Field("wheelResetTime", &G::wheelResetTime)
      .Field("wheelAdsResetTime", &G::wheelAdsResetTime)
      .Field("rateUsFirstShow", &G::rateUsFirstShow)
      .Field("rateUsFrequency", &G::rateUsFrequency)
      .Field("tapIncomeData", &G::tapIncomeData)
      .Field("levelupFirstupgrade", &G::levelupFirstupgrade)
      .Field("levelupOtherupgrade", &G::levelupOtherupgrade)
      .Field("levelupRewardMultiplier", &G::levelupRewardMultiplier)
      .Field("newLevelupRewardMultiplier", &G::newLevelupRewardMultiplier)
      .Field("currentBalanceId", &G::currentBalanceId)
      .Field("detailCostCoefficientsContainer", &G::detailCostCoefficientsContainer)
      .Field("newDetailCostCoefficientsContainer", &G::newDetailCostCoefficientsContainer)
      .Field("newBalanceRemote", &G::newBalanceRemote)
      .Field("popupCrystalsPrice", &G::popupCrystalsPrice)
      .Field("questsReward", &G::questsReward)
      .Field("questsRewardInitial", &G::questsRewardInitial)
      .Field("adsQuestsWeights", &G::adsQuestsWeights)
      .Field("productsRemoteData", &G::productsRemoteData)
      .Field("multipliersDuration", &G::multipliersDuration)
      .Field("ShopRewardedIncomeResetTime", &G::ShopRewardedIncomeResetTime)
      .Field("modelPercentForMinerTutorial", &G::modelPercentForMinerTutorial)
      .Field("timeTravelTutorialDelay", &G::timeTravelTutorialDelay)
      .Field("blockPlacingMaxHoldCount", &G::blockPlacingMaxHoldCount)
      .Field("blockPlacingReachSpeed", &G::blockPlacingReachSpeed)
      .Field("closeButtonActivationTime", &G::closeButtonActivationTime);
}

}  // namespace game::config
