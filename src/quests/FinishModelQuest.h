#pragma once
// FinishModelQuest: the last quest of every chain. Name: the finish-quest name of modelId (the model
// the chain was made for) in LocationsQuestDataStorage; description "Finish the {display name} model";
// target 1. It completes when any model is finished (GameController::ModelFinished). Without an entry
// for modelId both texts are empty, logged once.
// Main thread only.
#include <string>

#include "platform/json/Members.h"
#include "quests/PointsQuest.h"

namespace game::quests {

struct LocationQuestData;
struct LocationsQuestDataStorage;

class FinishModelQuest : public PointsQuest {
 public:
  FinishModelQuest() = default;
  FinishModelQuest(std::string modelId, double reward, int questNumber)
      : PointsQuest(reward, questNumber), modelId(std::move(modelId)) {}

  std::string Name() override;
  std::string Description() override;
  int TargetPoints() override { return 1; }
  void ResolveDependencies(platform::di::Container& container) override;
  void Unresolve() override;

  std::string modelId;

  static void Describe(platform::json::Members<FinishModelQuest>& m) {
    m.Field("modelId", &FinishModelQuest::modelId);
    m.Base<PointsQuest>();
  }

 private:
  const LocationQuestData* Entry();

  const LocationsQuestDataStorage* locations_ = nullptr;
  bool textErrorLogged_ = false;
};

}  // namespace game::quests
