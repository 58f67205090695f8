#pragma once
// Designer settings of the library's rate-us prompt (the JSON resource "RateUsConfig"): the threshold
// the value supplied by the game must reach, and the store page opened after a good rating.
#include <string>

#include "platform/json/Members.h"

namespace game::common_modules::rateus {

struct RateUsConfig {
  static constexpr const char* kResourceName = "RateUsConfig";

  int Value = 0;
  std::string RateUrl;

  static void Describe(platform::json::Members<RateUsConfig>& m) {
    m.Field("Value", &RateUsConfig::Value);
    m.Field("RateUrl", &RateUsConfig::RateUrl);
  }
};

}  // namespace game::common_modules::rateus
