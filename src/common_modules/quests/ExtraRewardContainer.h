#pragma once
// ExtraRewardContainer: the daily window's panel of the extra reward for finishing every quest of the
// period.
//
// What a caller may rely on:
//   - DrawContainer(reward, progress, target, taken) shows the reward's amount, the progress on both
//     bars and one of three states: not finished (disabled claim button), claimable (claim button; the
//     progress reached the target, so a period without quests, target 0, offers it at once) or taken.
//   - The claim button raises ClaimExtraReward with the reward drawn, then shows the taken state,
//     whatever the handler did.
#include "common_modules/quests/QuestConfig.h"
#include "common_modules/utils/MaskableProgress.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace game::common_modules::quests {

class ExtraRewardContainer : public platform::engine::Component {
 public:
  platform::engine::Ref<platform::widgets::Button> _claimExtraButton;
  platform::engine::Ref<platform::widgets::Text> _rewardValue;
  platform::engine::Ref<utils::MaskableProgress> _maskableProgress;
  platform::engine::Ref<utils::MaskableProgress> _disableProgress;
  platform::engine::Ref<platform::engine::Transform> _checkMark;
  platform::engine::Ref<platform::engine::Transform> _disableCoins;
  platform::engine::Ref<platform::engine::Transform> _enableCoins;
  platform::engine::Ref<platform::engine::Transform> _enableHeader;
  platform::engine::Ref<platform::engine::Transform> _disableHeader;
  platform::engine::Ref<platform::widgets::Text> _rewardDisableValue;
  platform::engine::Ref<platform::engine::Transform> _claimExtraDisableButton;
  platform::engine::Ref<platform::engine::Transform> _disableBackground;

  platform::Event<const RewardData&> ClaimExtraReward;

  void DrawContainer(const RewardData& rewardData, int progress, int target, bool gettingReward);

  const RewardData& ExtraReward() const { return extraReward_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClaim();

  RewardData extraReward_;
  int progress_ = 0;
  int target_ = 0;
  bool subscribed_ = false;
};

}  // namespace game::common_modules::quests
