#pragma once
// AchievementsWindow: lists every achievement as an AchievementItem row with its progress, reward and
// claim button, and scrolls to the first row that can be claimed.
//
// What a caller may rely on:
//   - ShowWithData(tasks) draws one row per task, in order, from the pool: the saved record of the
//     task, or a zero record that is not added to the saves (the window keeps it while the row is
//     out). Then the window shows and the list scrolls: to the first claimable row (a valid stage whose
//     target is reached), which leaves the list of claimable rows, or to the top when there is none.
//     Rows keep the order of the tasks, whatever order the pool hands them out in.
//   - Called while the window is open it first returns the rows on screen to the pool, so rows never
//     stack.
//   - The back button hides the window and then returns its rows to the pool (unless the window was
//     shown again during the hide).
#include <deque>
#include <vector>

#include "common_modules/quests/AchievementDataProvider.h"
#include "common_modules/quests/AchievementItem.h"
#include "common_modules/quests/BaseWindow.h"
#include "common_modules/quests/QuestConfig.h"
#include "platform/di/Container.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollRect.h"

namespace game::common_modules::quests {

class AchievementsWindow : public BaseWindow, public platform::di::IInjectable {
 public:
  platform::engine::Ref<platform::widgets::ScrollRect> _achievementsRect;
  platform::engine::Ref<platform::widgets::Button> _backButton;

  void InjectDependencies(platform::di::Injector& injector) override;
  void Construct(AchievementItemMemoryPool& itemMemoryPool, AchievementDataProvider& achievementDataProvider);

  void ShowWithData(const std::vector<TaskData>& configs);

  const std::vector<AchievementItem*>& Rows() const { return listItems_; }
  // Indexes of the claimable rows not scrolled to yet.
  const std::vector<int>& ReadyToGetRewardItems() const { return readyToGetRewardItems_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnBack();
  platform::tasks::Task<> Back();
  void ReturnRows();

  AchievementItemMemoryPool* itemMemoryPool_ = nullptr;
  AchievementDataProvider* achievementDataProvider_ = nullptr;
  std::vector<AchievementItem*> listItems_;
  std::vector<int> readyToGetRewardItems_;
  std::deque<AchievementData> unsavedRecords_;  // zero records of tasks without saved progress
  bool subscribed_ = false;
};

}  // namespace game::common_modules::quests
