#pragma once
// The wheel of fortune's remote documents, read with the exact-name mapping:
//   "fortune_dropchance" -> WheelChanceData {"value": [{"Id": reward id, "Weight": int}]}
//   "fortune_reward"     -> WheelRewardData {"value": [{"Id": reward id, "RewardValue": number}]}
// RewardValue is seconds of idle income for a coins reward and crystals for a crystal reward.
#include <string>
#include <vector>

#include "platform/json/Members.h"

namespace game::config {

struct ChanceData {
  std::string Id;
  int Weight = 0;

  static void Describe(platform::json::Members<ChanceData>& m) {
    m.Field("Id", &ChanceData::Id).Field("Weight", &ChanceData::Weight);
  }
};

struct WheelChanceData {
  std::vector<ChanceData> value;

  static void Describe(platform::json::Members<WheelChanceData>& m) { m.Field("value", &WheelChanceData::value); }
};

struct RemoteReward {
  std::string Id;
  double RewardValue = 0;

  static void Describe(platform::json::Members<RemoteReward>& m) {
    m.Field("Id", &RemoteReward::Id).Field("RewardValue", &RemoteReward::RewardValue);
  }
};

struct WheelRewardData {
  std::vector<RemoteReward> value;

  static void Describe(platform::json::Members<WheelRewardData>& m) { m.Field("value", &WheelRewardData::value); }
};

}  // namespace game::config
