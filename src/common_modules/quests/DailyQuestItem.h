#pragma once
// DailyQuestItem: one row of the daily quests window (pooled, built from the template "DailyItem"),
// and its memory pool, which draws a row on every spawn.
//
// What a caller may rely on:
//   - Draw(item) shows the quest's description, its reward, its progress on both bars ("p/t", the bar
//     filled p ÷ t) and one of three states: in progress (disabled claim button), claimable (claim
//     button) or claimed (check mark on a disabled background).
//   - The claim button looks the task up by id in the settings (an id no longer configured throws
//     "Not found data from daily task : <id>" before anything is paid or redrawn), runs the daily claim
//     and then shows the claimed state, whatever the claim did: a claim that paid nothing was either
//     taken already or is of a period that has ended, so there is nothing left to claim on that row.
#include "common_modules/quests/ClaimCommands.h"
#include "common_modules/quests/DailyQuestsConfig.h"
#include "common_modules/quests/QuestViewData.h"
#include "common_modules/utils/MaskableProgress.h"
#include "platform/di/Container.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentPool.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace game::common_modules::quests {

class DailyQuestItem : public platform::engine::Component, public platform::di::IInjectable {
 public:
  static constexpr const char* kTemplateName = "DailyItem";

  platform::engine::Ref<platform::widgets::Text> _description;
  platform::engine::Ref<utils::MaskableProgress> _maskableProgress;
  platform::engine::Ref<platform::widgets::Text> _rewardLabel;
  platform::engine::Ref<platform::widgets::Button> _claimButton;
  platform::engine::Ref<platform::engine::Transform> _checkRoot;
  platform::engine::Ref<utils::MaskableProgress> _disableProgress;
  platform::engine::Ref<platform::widgets::Button> _disableClaimButton;
  platform::engine::Ref<platform::engine::Transform> _enableCoinIcon;
  platform::engine::Ref<platform::engine::Transform> _disableCoinIcon;
  platform::engine::Ref<platform::engine::Transform> _disableBackground;

  void InjectDependencies(platform::di::Injector& injector) override;
  void Construct(IClaimCommand& claimDailyQuestReward, const DailyQuestsConfig& config);

  void Draw(const QuestItemData& itemData);
  const QuestItemData& DrawnItem() const { return questItemData_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClaim();

  QuestItemData questItemData_;
  IClaimCommand* claimDailyQuestReward_ = nullptr;
  const DailyQuestsConfig* config_ = nullptr;
  bool subscribed_ = false;
};

class DailyQuestItemMemoryPool : public platform::engine::ComponentPool<DailyQuestItem, const QuestItemData&> {
 public:
  using ComponentPool::ComponentPool;

 protected:
  void Reinitialize(const QuestItemData& itemData, DailyQuestItem& item) override { item.Draw(itemData); }
};

}  // namespace game::common_modules::quests
