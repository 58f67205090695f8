#pragma once
// BoostMinerQuest: "Powerful finger" / "Up tap income", target 1: completes at the next miner upgrade
// (MinerBoostModel::MinerBoosted). Main thread only.
#include "quests/PointsQuest.h"

namespace game::quests {

class BoostMinerQuest : public PointsQuest {
 public:
  BoostMinerQuest() = default;
  BoostMinerQuest(double reward, int questNumber) : PointsQuest(reward, questNumber) {}

  std::string Name() override { return "Powerful finger"; }
  std::string Description() override { return "Up tap income"; }
  int TargetPoints() override { return 1; }
  void ResolveDependencies(platform::di::Container& container) override;
  void Unresolve() override { StopListening(); }

  static void Describe(platform::json::Members<BoostMinerQuest>& m) { m.Base<PointsQuest>(); }
};

}  // namespace game::quests
