/*
 * Turns the analytics enumerations into text for event parameters. Each overload is a switch
 * without a default, so a compiler that warns about unhandled enumerators can point at a member
 * added without a name. The views refer to string literals and therefore stay valid for the whole
 * run.
 */
#include "services/analytics/GameAnalyticsTypes.h"

namespace game::services {

std::string_view NameOf(AcceptType value) {
  switch (value) {
    case AcceptType::gems:
      return "gems";
    case AcceptType::rewarded:
      return "rewarded";
  }
  // Reached only by a value cast from outside the enumeration, such as static_cast<AcceptType>(2).
  return {};
}

std::string_view NameOf(DecreaseCurrencyItemNames value) {
  switch (value) {
    case DecreaseCurrencyItemNames::level_up:
      return "level_up";
    case DecreaseCurrencyItemNames::profit_x5:
      return "profit_x5";
    case DecreaseCurrencyItemNames::coins:
      return "coins";
    case DecreaseCurrencyItemNames::floor_unlock:
      return "floor_unlock";
  }
  return {};
}

std::string_view NameOf(RateUsAnswerTypes value) {
  switch (value) {
    case RateUsAnswerTypes::later:
      return "later";
    case RateUsAnswerTypes::stars:
      return "stars";
  }
  return {};
}

std::string_view NameOf(SettingsTypes value) {
  switch (value) {
    case SettingsTypes::music:
      return "music";
    case SettingsTypes::sound:
      return "sound";
    case SettingsTypes::feedback:
      return "feedback";
  }
  return {};
}

}  // namespace game::services
