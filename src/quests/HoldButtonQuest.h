#pragma once
// HoldButtonQuest: "Hold Button" / "Hold build button to place multiple bricks", target 1. It completes
// when the hold-button tutorial step is finished (OnHoldButtonTutorial with Finish on the signal bus);
// Start is ignored. The first quest of the first model's chain.
// Main thread only.
#include "foundation/Signals.h"
#include "quests/PointsQuest.h"

namespace game::quests {

class HoldButtonQuest : public PointsQuest {
 public:
  HoldButtonQuest() = default;
  HoldButtonQuest(double reward, int questNumber) : PointsQuest(reward, questNumber) {}

  std::string Name() override { return "Hold Button"; }
  std::string Description() override { return "Hold build button to place multiple bricks"; }
  int TargetPoints() override { return 1; }
  void ResolveDependencies(platform::di::Container& container) override;
  void Unresolve() override { StopListening(); }

  static void Describe(platform::json::Members<HoldButtonQuest>& m) { m.Base<PointsQuest>(); }

 private:
  void OnHoldButtonTutorial(const foundation::OnHoldButtonTutorial& signal);
};

}  // namespace game::quests
