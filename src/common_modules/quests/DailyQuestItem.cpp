/*
 * Draws one daily quest row and runs its claim. Draw keeps a copy of the item it shows, and
 * OnClaim takes the quest id from that copy and redraws from it. Until Construct has supplied the
 * claim command and the settings, a click does nothing.
 */
#include "common_modules/quests/DailyQuestItem.h"

#include <string>

#include "common_modules/quests/QuestDrawing.h"

namespace game::common_modules::quests {

void DailyQuestItem::InjectDependencies(platform::di::Injector& injector) {
  injector.Invoke(*this, &DailyQuestItem::Construct);
}

void DailyQuestItem::Construct(IClaimCommand& claimDailyQuestReward, const DailyQuestsConfig& config) {
  claimDailyQuestReward_ = &claimDailyQuestReward;
  config_ = &config;
}

void DailyQuestItem::Awake() {
  if (_claimButton) {
    _claimButton->onClick.Add(this, &DailyQuestItem::OnClaim);
    // Remembered so that OnDestroy removes the handler only when Awake added it.
    subscribed_ = true;
  }
}

void DailyQuestItem::OnDestroy() {
  if (subscribed_ && _claimButton) _claimButton->onClick.Remove(this, &DailyQuestItem::OnClaim);
  subscribed_ = false;
}

void DailyQuestItem::Draw(const QuestItemData& itemData) {
  questItemData_ = itemData;
  const bool claimed = itemData.IsGettingReward;
  // Progress 5 of 5 is claimable and 4 of 5 is not; a reward already taken overrides both.
  const bool claimable = !claimed && itemData.Progress >= itemData.Target;

  if (_description) _description->SetText(itemData.Description);
  if (_rewardLabel) _rewardLabel->SetText(std::to_string(itemData.Reward.Amount));
  for (const auto* icon : {&_enableCoinIcon, &_disableCoinIcon}) ShowRewardIcon(*icon, itemData.Reward.Type);
  DrawProgressBar(_maskableProgress.Get(), itemData.Progress, itemData.Target);
  DrawProgressBar(_disableProgress.Get(), itemData.Progress, itemData.Target);

  // Each part is switched on or off explicitly on every draw, since a pooled row still carries the
  // look of the quest it showed before.
  ShowPart(_claimButton, claimable);
  ShowPart(_disableClaimButton, !claimed && !claimable);
  ShowPart(_enableCoinIcon, !claimed);
  ShowPart(_maskableProgress, !claimed);
  ShowPart(_checkRoot, claimed);
  ShowPart(_disableBackground, claimed);
  ShowPart(_disableCoinIcon, claimed);
  ShowPart(_disableProgress, claimed);
}

void DailyQuestItem::OnClaim() {
  if (!claimDailyQuestReward_ || !config_) return;
  const TaskData& task = config_->GetTaskById(questItemData_.QuestId);
  claimDailyQuestReward_->Execute(task, _enableCoinIcon.Get(), _enableCoinIcon.Get());
  // Draw stores whatever it is given, so drawing a changed copy updates the stored item and the
  // visible state together.
  QuestItemData claimed = questItemData_;
  claimed.IsGettingReward = true;
  Draw(claimed);
}

}  // namespace game::common_modules::quests
