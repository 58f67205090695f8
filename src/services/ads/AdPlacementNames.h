#pragma once
// The placement names of the game's advertisements, used as they stand by the callers.
//   RewardPlacements: the rewarded placements, compared with "ad_rewarded_placements" and sent to
//     analytics as "placement". The remote defaults list every one of them.
//   PopupPlacements: the popup names the reward popups send to analytics when a popup is shown or its
//     offer is taken; the advertisement service does not read them.
// The game's interstitials all use the empty placement "".
#include <array>
#include <string_view>

namespace game::services {

struct RewardPlacements {
  static constexpr std::string_view TimeTravel1 = "time_travel_1";
  static constexpr std::string_view TimeTravel2 = "time_travel_2";
  static constexpr std::string_view TimeTravel3 = "time_travel_3";
  static constexpr std::string_view ProfitBoostX5 = "profit_boost_x5";
  static constexpr std::string_view OfflineReward = "offline_income";
  static constexpr std::string_view GiftReward = "parachute_gift";
  static constexpr std::string_view UpgradeMiner = "upgrade_miner";
  static constexpr std::string_view Spin = "spin";
  static constexpr std::string_view MineX2 = "mine_x2";
  static constexpr std::string_view StarterMoney = "starter_money";
  static constexpr std::string_view LevelUp = "level_up";
  static constexpr std::string_view ShopIncomeX5 = "shop_incomex5";

  static constexpr std::array<std::string_view, 12> All = {TimeTravel1,   TimeTravel2,  TimeTravel3,  ProfitBoostX5,
                                                           OfflineReward, GiftReward,   UpgradeMiner, Spin,
                                                           MineX2,        StarterMoney, LevelUp,      ShopIncomeX5};
};

struct PopupPlacements {
  static constexpr std::string_view TimeTravelPopup = "time_travel";
  static constexpr std::string_view ProfitRewardBoostPopup = "profit_boost";
  static constexpr std::string_view OfflinePopup = "offline_income";
  static constexpr std::string_view GiftPopup = "parachute_gift";
  static constexpr std::string_view SpinPopup = "spin";
  static constexpr std::string_view MinePopup = "mine_x2";
  static constexpr std::string_view StarterMoneyPopup = "starter_money";
  static constexpr std::string_view LevelUpPopup = "level_up";
};

}  // namespace game::services
