#pragma once
// A designer reward of the game settings (content/Settings/LevelReward.json): RewardData, a wallet key
// (ItemId, such as "coins") and a Count, and a Multiplier (1 unless set). The settings installer binds
// the asset; no operation of the game reads it.
#include <string>

#include "platform/json/Members.h"

namespace game::economy {

struct LevelReward {
  static constexpr const char* kContentPath = "Settings/LevelReward.json";

  struct RewardDataRecord {
    std::string ItemId;
    int Count = 0;

    static void Describe(platform::json::Members<RewardDataRecord>& m) {
      m.Field("ItemId", &RewardDataRecord::ItemId).Field("Count", &RewardDataRecord::Count);
    }
  };

  RewardDataRecord RewardData;
  int Multiplier = 1;

  static void Describe(platform::json::Members<LevelReward>& m) {
    m.Field("RewardData", &LevelReward::RewardData).Field("Multiplier", &LevelReward::Multiplier);
  }
};

}  // namespace game::economy
