#pragma once
// AchievementItem: one row of the achievements window (pooled, built from the template
// "AchievementItem"), and its memory pool, which draws a row on every spawn.
//
// What a caller may rely on:
//   - Draw(record, task) shows the stage being worked on: its description with its target, the reward
//     of the stage, the progress on both bars ("v/t", the bar filled v ÷ t) and one of three states:
//     in progress (disabled claim button), claimable (claim button) or, once every stage is claimed,
//     completed ("Completed", a full disabled bar labelled "t/t" with the last target, the last stage's
//     reward and the completed mark). A stage past the ladder counts as completed; a task without
//     stages shows as completed with a target of 0.
//   - The claim button runs the achievement claim, redraws the row with the same record (the claim
//     moved it on) and, when that was the last stage, reports EventType::CompleteAchievement. A claim
//     that throws (no saved record, an unknown reward type) reaches the button's catch-and-log boundary
//     before anything is redrawn.
//   - The row keeps references to the record and the task it drew; the window that spawns it keeps
//     both alive while the row is out. A row back in the pool keeps its last drawing and claims nothing.
#include <string>

#include "common_modules/quests/ClaimCommands.h"
#include "common_modules/quests/EventsLogger.h"
#include "common_modules/quests/QuestConfig.h"
#include "common_modules/quests/QuestSaveData.h"
#include "common_modules/utils/MaskableProgress.h"
#include "platform/di/Container.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentPool.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace game::common_modules::quests {

class AchievementItem : public platform::engine::Component, public platform::di::IInjectable {
 public:
  static constexpr const char* kTemplateName = "AchievementItem";
  static constexpr const char* kCompleted = "Completed";

  platform::engine::Ref<platform::widgets::Text> _description;
  platform::engine::Ref<utils::MaskableProgress> _maskableProgress;
  platform::engine::Ref<platform::engine::Transform> _completeAchievementRoot;
  platform::engine::Ref<platform::widgets::Text> _rewardLabel;
  platform::engine::Ref<platform::widgets::Button> _claimButton;
  platform::engine::Ref<platform::engine::Transform> _disabledClaimButton;
  platform::engine::Ref<utils::MaskableProgress> _disabledProgress;
  platform::engine::Ref<platform::engine::Transform> _disabledCoinIcon;
  platform::engine::Ref<platform::engine::Transform> _disabledBackground;
  platform::engine::Ref<platform::engine::Transform> _coinIcon;

  void InjectDependencies(platform::di::Injector& injector) override;
  void Construct(IClaimCommand& claimAchievementCommand, IEventsLogger& eventsLogger);

  void Draw(AchievementData& data, const TaskData& cfg);
  // Called by the pool when the row goes back.
  void OnDespawned();

  const TaskData* DrawnTask() const { return cfgData_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClaim();

  AchievementData* savedData_ = nullptr;
  const TaskData* cfgData_ = nullptr;
  IClaimCommand* claimAchievementCommand_ = nullptr;
  IEventsLogger* eventsLogger_ = nullptr;
  bool subscribed_ = false;
};

class AchievementItemMemoryPool
    : public platform::engine::ComponentPool<AchievementItem, AchievementData&, const TaskData&> {
 public:
  using ComponentPool::ComponentPool;

 protected:
  void Reinitialize(AchievementData& data, const TaskData& cfg, AchievementItem& item) override {
    item.Draw(data, cfg);
  }
};

}  // namespace game::common_modules::quests
