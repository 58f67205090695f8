#pragma once
// The saved economy state of the player (EconomyData) and its queue of timed idle-income multipliers
// (AllIncomeBonusData of IncomeBonusData).
//
// The bonus queue is appended at the back and consumed from the front; only the front bonus runs, and
// its expireTime is its REMAINING duration in seconds, not a point in time. The list is a std::deque:
// queued bonuses keep their addresses while others are added or the front is removed.
// IncomeBonusAdded is not saved.
#include <deque>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/json/Members.h"

namespace game::gameplay {

struct IncomeBonusData {
  double multiplier = 0;  // the income factor, e.g. 5 for the five-fold profit
  double expireTime = 0;  // remaining seconds

  static void Describe(platform::json::Members<IncomeBonusData>& m) {
    m.Field("multiplier", &IncomeBonusData::multiplier);
    m.Field("expireTime", &IncomeBonusData::expireTime);
  }
};

struct AllIncomeBonusData {
  std::deque<IncomeBonusData> IncomeBonusDataList;

  static void Describe(platform::json::Members<AllIncomeBonusData>& m) {
    m.Field("IncomeBonusDataList", &AllIncomeBonusData::IncomeBonusDataList);
  }
};

class EconomyData {
 public:
  using DateTime = platform::core::DateTime;

  // The date-times start at local now; PlayerData::InitDefaultData sets lastOnlineTime to UTC now.
  EconomyData();

  DateTime lastOnlineTime;  // UTC time the game was last known to run (offline income measures from it)
  double totalIdleIncome = 1.0;
  double finishedIncome = 1.0;
  bool isProfitShown = false;
  DateTime resetTimeTravelTime;
  bool isTimeTravelUsed = false;
  int timeTravelStage = 0;
  bool hasUsedFreeStage = false;
  bool isFirstMinerBoost = true;
  double previousIdleProfitForTapIncomeBoost = 0;
  double requiredIdleProfitForTapIncomeBoost = 0;
  int levelupNumber = 1;
  int countPlacedBlocksOnThisLevelup = 0;
  double levelupReward = 0;
  DateTime wheelResetTime;     // local time of the next free wheel spin
  DateTime wheelAdsResetTime;  // local time of the next advertisement-paid wheel spin
  AllIncomeBonusData allIncomeBonusData;

  platform::Event<> IncomeBonusAdded;

  // Appends {multiplier, bonusTime} at the back of the queue, then raises IncomeBonusAdded.
  void AddNewBonusDataInOrder(double multiplier, double bonusTime);
  // Removes the front bonus. The caller ensures there is one (std::logic_error otherwise).
  void RemoveExpiredBonusData();
  bool HasBonusDataInOrder(double multiplier) const;
  // Remaining seconds of the first queued bonus with exactly this multiplier. Callers ask
  // HasBonusDataInOrder first (std::logic_error when there is none).
  double GetBonusTimeInOrder(double multiplier) const;

  static void Describe(platform::json::Members<EconomyData>& m);
};

}  // namespace game::gameplay
