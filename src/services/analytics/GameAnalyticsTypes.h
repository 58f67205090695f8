#pragma once
// The enumerations and name tables of the analytics vocabulary (GameAnalytics.h).
//
// AcceptType, DecreaseCurrencyItemNames and RateUsAnswerTypes are sent as their member names
// (NameOf). SettingsTypes is sent as the enumeration value itself (its integer with its member name);
// how a network renders it is the network's SDK's affair.
#include <string_view>

namespace game::services {

enum class AcceptType { gems = 0, rewarded = 1 };
enum class DecreaseCurrencyItemNames { level_up = 0, profit_x5 = 1, coins = 2, floor_unlock = 3 };
enum class RateUsAnswerTypes { later = 0, stars = 1 };
enum class SettingsTypes { music = 0, sound = 1, feedback = 2 };

// The member's name; "" for a value outside the enumeration.
std::string_view NameOf(AcceptType value);
std::string_view NameOf(DecreaseCurrencyItemNames value);
std::string_view NameOf(RateUsAnswerTypes value);
std::string_view NameOf(SettingsTypes value);

// The "item_name" of "game_increase_currency".
struct IncreaseCurrencyNames {
  static constexpr std::string_view ModelIncome = "model_income";
  static constexpr std::string_view Reward = "rewarded_ad";
  static constexpr std::string_view OfflineIncome = "offline_income";
};

// The "step_name" of "tutorial_complete_step"; the tutorial sends them as steps 1 to 6 in this order.
struct TutorialNames {
  static constexpr std::string_view ModelTap = "model_tap";
  static constexpr std::string_view DetailTap = "detail_tap";
  static constexpr std::string_view CoinsTap = "coins_tap";
  static constexpr std::string_view DetailHold = "detail_hold";
  static constexpr std::string_view MinerUpgrade = "miner_upgrade";
  static constexpr std::string_view HoldAction = "hold_action";
};

}  // namespace game::services
