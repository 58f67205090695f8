#pragma once
// UpgradeLevelQuest: "Skill up" / "Level up and get a gift", target 1: completes when the next level-up
// reward is taken (LevelupModel::LevelupIncreased). It is made from its template and keeps nothing of
// it. Main thread only.
#include "quests/PointsQuest.h"

namespace game::quests {

class UpgradeLevelQuestSO;

class UpgradeLevelQuest : public PointsQuest {
 public:
  UpgradeLevelQuest() = default;
  UpgradeLevelQuest(const UpgradeLevelQuestSO& questSO, double reward, int questNumber);

  std::string Name() override { return "Skill up"; }
  std::string Description() override { return "Level up and get a gift"; }
  int TargetPoints() override { return 1; }
  void ResolveDependencies(platform::di::Container& container) override;
  void Unresolve() override { StopListening(); }

  static void Describe(platform::json::Members<UpgradeLevelQuest>& m) { m.Base<PointsQuest>(); }
};

}  // namespace game::quests
