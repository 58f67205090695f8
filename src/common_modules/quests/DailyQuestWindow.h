#pragma once
// DailyQuestWindow: the daily quests of the period as DailyQuestItem rows, the countdown to the next
// refresh and the extra-reward panel.
//
// What a caller may rely on:
//   - ShowWithData(data) draws the window (returning rows still on screen to the pool first, so a
//     second call never stacks rows), marks it open and shows it. UpdateWindowData(data) redraws it in
//     place. Rows keep the order of data.QuestItems.
//   - The countdown is written on every container tick after a draw: "hh:mm:ss" of the time left to
//     data.RefreshTime (Unix seconds, UTC), computed in 64 bits so a damaged saved time cannot
//     overflow. The window holds at most one tick subscription.
//   - IsOpened() is true from ShowWithData until the back button is pressed; after the hide the
//     countdown stops and the rows go back to the pool (unless the window was shown again meanwhile).
//   - The panel's claim runs the extra-reward claim with the reward it showed. The missions-reset
//     button does nothing; RefreshQuests is raised by nothing here.
//   - When the scene's context ends (the broadcaster's OnDispose) the window lets go of the broadcaster.
#include <cstdint>
#include <vector>

#include "common_modules/quests/BaseWindow.h"
#include "common_modules/quests/ClaimCommands.h"
#include "common_modules/quests/DailyQuestItem.h"
#include "common_modules/quests/ExtraRewardContainer.h"
#include "common_modules/quests/QuestViewData.h"
#include "common_modules/utils/EngineEventsBroadcaster.h"
#include "platform/core/Event.h"
#include "platform/di/Container.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"

namespace game::common_modules::quests {

class DailyQuestWindow : public BaseWindow, public platform::di::IInjectable {
 public:
  platform::engine::Ref<platform::widgets::ScrollRect> _tasksRect;
  platform::engine::Ref<platform::widgets::Button> _backButton;
  platform::engine::Ref<platform::widgets::Button> _missionsResetButton;
  platform::engine::Ref<platform::widgets::Text> _timerLabel;
  platform::engine::Ref<ExtraRewardContainer> _extraRewardContainer;
  platform::engine::Ref<platform::engine::Transform> _currentMoneyIcon;

  platform::Event<> RefreshQuests;

  void InjectDependencies(platform::di::Injector& injector) override;
  void Construct(utils::EngineEventsBroadcaster& engineEventsBroadcaster,
                 DailyQuestItemMemoryPool& dailyQuestItemMemoryPool, IClaimExtraRewardCommand& claimExtraRewardCommand);

  void ShowWithData(const DailyQuestWindowData& windowData);
  void UpdateWindowData(const DailyQuestWindowData& windowData);
  bool IsOpened() const { return isOpened_; }

  const std::vector<DailyQuestItem*>& Rows() const { return listItems_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void DrawWindow(const DailyQuestWindowData& windowData);
  void ReturnRows();
  void OnCountdownTick();
  void StopCountdown();
  void OnBack();
  platform::tasks::Task<> Back();
  void OnMissionsReset() {}
  void OnClaimExtraReward(const RewardData& reward);
  void OnContextEnds();

  utils::EngineEventsBroadcaster* engineEventsBroadcaster_ = nullptr;
  DailyQuestItemMemoryPool* dailyQuestItemMemoryPool_ = nullptr;
  IClaimExtraRewardCommand* claimExtraRewardCommand_ = nullptr;
  std::int64_t refreshTime_ = 0;
  std::vector<DailyQuestItem*> listItems_;
  bool isOpened_ = false;
  bool countingDown_ = false;
  bool subscribed_ = false;
};

}  // namespace game::common_modules::quests
