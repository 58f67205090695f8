/*
 * Shows the extra reward panel and passes a claim on to the subscribers of ClaimExtraReward.
 * DrawContainer remembers what it drew, and OnClaim uses those values to redraw the panel as
 * taken. Unset button and text references are skipped.
 */
#include "common_modules/quests/ExtraRewardContainer.h"

#include <string>

#include "common_modules/quests/QuestDrawing.h"

namespace game::common_modules::quests {

void ExtraRewardContainer::Awake() {
  if (_claimExtraButton) {
    _claimExtraButton->onClick.Add(this, &ExtraRewardContainer::OnClaim);
    // Records that the handler was really added, so OnDestroy removes it only in that case.
    subscribed_ = true;
  }
}

void ExtraRewardContainer::OnDestroy() {
  if (subscribed_ && _claimExtraButton) _claimExtraButton->onClick.Remove(this, &ExtraRewardContainer::OnClaim);
  subscribed_ = false;
}

void ExtraRewardContainer::DrawContainer(const RewardData& rewardData, int progress, int target, bool gettingReward) {
  extraReward_ = rewardData;
  progress_ = progress;
  target_ = target;
  const std::string amount = std::to_string(rewardData.Amount);
  if (_rewardValue) _rewardValue->SetText(amount);
  if (_rewardDisableValue) _rewardDisableValue->SetText(amount);
  for (const auto* icon : {&_enableCoins, &_disableCoins}) ShowRewardIcon(*icon, rewardData.Type);
  DrawProgressBar(_maskableProgress.Get(), progress, target);
  DrawProgressBar(_disableProgress.Get(), progress, target);

  const bool taken = gettingReward;
  // Taken wins over progress, so exactly one state holds. With target 5, progress 3 shows the
  // disabled button and 5 the claim button; once taken, neither is shown.
  const bool claimable = !taken && progress >= target;
  ShowPart(_claimExtraButton, claimable);
  ShowPart(_claimExtraDisableButton, !taken && !claimable);
  for (const auto* part : {&_enableCoins, &_enableHeader}) ShowPart(*part, !taken);
  ShowPart(_maskableProgress, !taken);
  ShowPart(_rewardValue, !taken);
  for (const auto* part : {&_checkMark, &_disableBackground, &_disableCoins, &_disableHeader}) ShowPart(*part, taken);
  ShowPart(_disableProgress, taken);
  ShowPart(_rewardDisableValue, taken);
}

void ExtraRewardContainer::OnClaim() {
  // A copy, because a handler that calls DrawContainer would overwrite extraReward_ while the
  // event still refers to it.
  const RewardData reward = extraReward_;
  ClaimExtraReward.Raise(reward);
  DrawContainer(reward, progress_, target_, true);
}

}  // namespace game::common_modules::quests
