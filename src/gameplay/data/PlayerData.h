#pragma once
// The saved game progress of the player (PlayerData.sav): every model's and block type's progress, the
// economy, the tutorial flags, the quest chain, the shop timer and the player's switches.
//
// What a caller may rely on:
//   - The save container owns the one instance for the whole process; components keep references to it
//     and to its nested records and change them in place. Nested lists are std::deque filled at the
//     back (or, for the quest queues, at the front): their elements keep their addresses as they grow.
//   - Defaults of a new player: no models, isFirstStart and the three switches true, level 0, no current
//     model (lastLevelId empty, null in the file), totalIdleIncome and finishedIncome 1.0, levelupNumber
//     1, an empty bonus queue, lastOnlineTime UTC now (InitDefaultData, run before every load).
//   - A file written by an older build loads: members it lacks keep these defaults.
#include <deque>
#include <optional>
#include <string>

#include "common/SaveableBase.h"
#include "gameplay/data/EconomyData.h"
#include "gameplay/data/ModelProgressData.h"
#include "gameplay/data/QuestsData.h"
#include "gameplay/data/ShopPlayerData.h"
#include "gameplay/data/TutorialData.h"
#include "platform/json/Members.h"

namespace game::gameplay {

class PlayerData : public common::SaveableBase {
 public:
  std::deque<ModelProgressData> allModelProgressData;  // one entry per catalogue model
  EconomyData economyData;
  TutorialData tutorialData;
  QuestsData questsData;
  ShopPlayerData shopPlayerData;
  bool isFirstStart = true;  // until the first model is started from the model-selection screen
  bool isRubyGiftTaken = false;
  std::optional<std::string> lastLevelId;  // the current model's id; none before the first start
  int level = 0;                           // models started so far
  bool isMusicOn = true;
  bool isSoundOn = true;
  bool isHapticOn = true;
  bool isRatedUs = false;

  // lastOnlineTime = UTC now, resetTimeTravelTime = local now, both incomes 1.0. Nothing else.
  void InitDefaultData() override;

  static void Describe(platform::json::Members<PlayerData>& m);
};

}  // namespace game::gameplay
