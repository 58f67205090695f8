/*
 * Fills a scroll list with pooled rows, one for each task, and gives them back when the window is
 * hidden or filled again. ShowWithData pairs each task with a saved or placeholder record, notes
 * the claimable rows by their index in listItems_, shows the window and then places the scroll.
 * Construct must have run first, or ShowWithData throws.
 */
#include "common_modules/quests/AchievementsWindow.h"

#include "common_modules/utils/EngineExtensions.h"
#include "platform/widgets/RectTransform.h"

namespace game::common_modules::quests {

using utils::EngineExtensions;

void AchievementsWindow::InjectDependencies(platform::di::Injector& injector) {
  injector.Invoke(*this, &AchievementsWindow::Construct);
}

void AchievementsWindow::Construct(AchievementItemMemoryPool& itemMemoryPool,
                                   AchievementDataProvider& achievementDataProvider) {
  itemMemoryPool_ = &itemMemoryPool;
  achievementDataProvider_ = &achievementDataProvider;
}

void AchievementsWindow::Awake() {
  if (_backButton) {
    _backButton->onClick.Add(this, &AchievementsWindow::OnBack);
    subscribed_ = true;
  }
}

void AchievementsWindow::OnDestroy() {
  if (subscribed_ && _backButton) _backButton->onClick.Remove(this, &AchievementsWindow::OnBack);
  subscribed_ = false;
}

void AchievementsWindow::ShowWithData(const std::vector<TaskData>& configs) {
  if (!itemMemoryPool_ || !achievementDataProvider_) throw std::logic_error("AchievementsWindow was not injected");
  ReturnRows();
  readyToGetRewardItems_.clear();
  platform::widgets::RectTransform* content = _achievementsRect ? _achievementsRect->Content() : nullptr;
  for (const TaskData& task : configs) {
    AchievementData* record = nullptr;
    // Each row keeps a pointer to its record. A deque does not move its elements on emplace_back,
    // so placeholders handed to earlier rows stay valid as more are added.
    if (!achievementDataProvider_->TryGetAchievement(task.Id, record)) record = &unsavedRecords_.emplace_back();
    AchievementItem& row = itemMemoryPool_->Spawn(*record, task);
    EngineExtensions::SetParentWithResetPosition(row.GetTransform(), content);
    row.GetTransform().SetAsLastSibling();
    listItems_.push_back(&row);
    const int stage = record->Stage;
    // The range tests must come before the optional target is dereferenced. With 3 stages, a
    // record at Stage 3 stops at the second test and is not listed as claimable.
    if (stage >= 0 && stage < task.StageCount() && record->Value >= *task.TargetOf(stage))
      readyToGetRewardItems_.push_back(static_cast<int>(listItems_.size()) - 1);
  }
  Show();
  if (!content) return;
  // Leftover scroll velocity would carry the content away from the position set below.
  _achievementsRect->StopMovement();
  if (readyToGetRewardItems_.empty()) {
    content->SetAnchoredPosition({0.0f, 0.0f});
    return;
  }
  AchievementItem& first = *listItems_[readyToGetRewardItems_.front()];
  if (auto* rect = platform::widgets::AsRect(first.GetTransform()))
    content->SetAnchoredPosition(EngineExtensions::FitIntoView(*_achievementsRect, *rect));
  readyToGetRewardItems_.erase(readyToGetRewardItems_.begin());
}

// Nothing awaits this task, so it is bound to the window's lifetime, because the code after the
// hide still uses the window's members.
void AchievementsWindow::OnBack() { Back().BindTo(GetLifetime()).Forget(); }

platform::tasks::Task<> AchievementsWindow::Back() {
  platform::tasks::Task<bool> hide = HideAwaitable();
  const bool hidden = co_await hide;
  // A false result means the hide did not go through, and the rows must stay because the window
  // may be displaying them.
  if (hidden) ReturnRows();
}

// Rows are despawned before the placeholder records are cleared, since a row may point at one of
// those records until the pool takes it back. With no rows out, this changes nothing.
void AchievementsWindow::ReturnRows() {
  if (!itemMemoryPool_) return;
  for (AchievementItem* row : listItems_) itemMemoryPool_->Despawn(*row);
  listItems_.clear();
  unsavedRecords_.clear();
}

}  // namespace game::common_modules::quests
