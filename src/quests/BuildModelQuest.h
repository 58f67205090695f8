#pragma once
// BuildModelQuest: "Is it always empty?" / "Complete the {model's display name} model on {target}%":
// the current model's built share, in whole percent. The target is TargetPercent x 100 and each
// UpdateLevelProgress(fraction) sets the points to fraction x 100, both single-precision products cut
// toward zero (0.5 gives 50, 0.4999 gives 49) and kept within the int range; reaching the target
// completes the quest. The display name comes from LocationsQuestDataStorage's entry of modelId (the
// model the chain was made for); without one the description is empty, logged once.
// Main thread only.
#include <string>

#include "platform/json/Members.h"
#include "quests/PointsQuest.h"

namespace game::quests {

struct LocationsQuestDataStorage;

struct BuildModelQuestData {
  float TargetPercent = 0.0f;  // 0 to 1

  static void Describe(platform::json::Members<BuildModelQuestData>& m) {
    m.Field("TargetPercent", &BuildModelQuestData::TargetPercent);
  }
};

class BuildModelQuest : public PointsQuest {
 public:
  BuildModelQuest() = default;
  BuildModelQuest(BuildModelQuestData data, std::string modelId, double reward, int questNumber)
      : PointsQuest(reward, questNumber), modelId(std::move(modelId)), questData(data) {}

  std::string Name() override { return "Is it always empty?"; }
  std::string Description() override;
  int TargetPoints() override;
  void ResolveDependencies(platform::di::Container& container) override;
  void Unresolve() override;

  std::string modelId;
  BuildModelQuestData questData;

  static void Describe(platform::json::Members<BuildModelQuest>& m) {
    m.Field("modelId", &BuildModelQuest::modelId);
    m.Field("questData", &BuildModelQuest::questData);
    m.Base<PointsQuest>();
  }

  // x, cut toward zero, within the int range (NaN gives 0).
  static int CutToInt(float x);

 private:
  const LocationsQuestDataStorage* locations_ = nullptr;
  bool textErrorLogged_ = false;
};

}  // namespace game::quests
