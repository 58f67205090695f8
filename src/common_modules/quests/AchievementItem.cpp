/*
 * Draws an achievement's saved progress against its configured stages and claims the current stage
 * on a click. Draw remembers the record and task it was given; OnClaim hands the task to the claim
 * command and draws again from the same record. Returning the row to the pool clears both
 * pointers, so clicks do nothing until the next Draw.
 */
#include "common_modules/quests/AchievementItem.h"

#include <optional>
#include <string>

#include "common_modules/quests/QuestDrawing.h"

namespace game::common_modules::quests {

void AchievementItem::InjectDependencies(platform::di::Injector& injector) {
  injector.Invoke(*this, &AchievementItem::Construct);
}

void AchievementItem::Construct(IClaimCommand& claimAchievementCommand, IEventsLogger& eventsLogger) {
  claimAchievementCommand_ = &claimAchievementCommand;
  eventsLogger_ = &eventsLogger;
}

void AchievementItem::Awake() {
  if (_claimButton) {
    _claimButton->onClick.Add(this, &AchievementItem::OnClaim);
    subscribed_ = true;
  }
}

void AchievementItem::OnDestroy() {
  // The flag limits the removal to a handler that Awake really added.
  if (subscribed_ && _claimButton) _claimButton->onClick.Remove(this, &AchievementItem::OnClaim);
  subscribed_ = false;
}

void AchievementItem::Draw(AchievementData& data, const TaskData& cfg) {
  savedData_ = &data;
  cfgData_ = &cfg;
  const int stages = cfg.StageCount();
  const int stage = data.Stage;
  const int target = cfg.TargetOf(stage).value_or(0);
  const int value = data.Value;
  // Stage is zero-based and equals the stage count once all are claimed. With 3 stages, Stage 1
  // and Value 7 against a target of 5 is claimable, while Stage 3 is completed whatever the value.
  const bool completed = stage >= stages;
  const bool claimable = !completed && value >= target;

  if (_description) _description->SetText(completed ? std::string(kCompleted) : cfg.DescriptionFor(stage));
  const RewardData* reward = cfg.ShownRewardOf(stage);
  if (_rewardLabel) _rewardLabel->SetText(std::to_string(reward ? reward->Amount : 0));
  // Both icons get the reward type, though the ShowPart calls below show only one: _coinIcon
  // before completion, _disabledCoinIcon after it.
  for (const auto* icon : {&_coinIcon, &_disabledCoinIcon}) ShowRewardIcon(*icon, reward ? reward->Type : "");
  DrawProgressBar(_maskableProgress.Get(), value, target);
  DrawProgressBar(_disabledProgress.Get(), value, target);
  // Overwrites what was just drawn from the saved value, which need not equal the last target.
  if (completed && _disabledProgress) {
    _disabledProgress->DrawProgress(1.0f);
    _disabledProgress->DrawLabel(ProgressLabel(target, target));
  }

  ShowPart(_claimButton, claimable);
  ShowPart(_disabledClaimButton, !completed && !claimable);
  ShowPart(_coinIcon, !completed);
  ShowPart(_maskableProgress, !completed);
  ShowPart(_disabledCoinIcon, completed);
  ShowPart(_disabledBackground, completed);
  ShowPart(_disabledProgress, completed);
  ShowPart(_completeAchievementRoot, completed);
}

void AchievementItem::OnDespawned() {
  savedData_ = nullptr;
  cfgData_ = nullptr;
}

void AchievementItem::OnClaim() {
  if (!savedData_ || !cfgData_ || !claimAchievementCommand_) return;
  // The references are taken before the claim runs, so the redraw does not depend on the members,
  // which OnDespawned sets to null.
  AchievementData& record = *savedData_;
  const TaskData& cfg = *cfgData_;
  claimAchievementCommand_->Execute(cfg, _coinIcon.Get(), _coinIcon.Get());
  Draw(record, cfg);
  // The record is read after the claim: with 3 stages, a claim that moves Stage from 2 to 3 logs
  // the event, one from 1 to 2 does not.
  if (record.Stage == cfg.StageCount() && eventsLogger_) eventsLogger_->LogEvent(EventType::CompleteAchievement);
}

}  // namespace game::common_modules::quests
