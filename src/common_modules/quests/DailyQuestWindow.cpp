/*
 * Fills the window with pooled rows, runs a countdown on the broadcaster's tick and forwards the
 * extra-reward claim. Each redraw returns the old rows before spawning new ones, and listItems_
 * holds the rows currently on loan from the pool. The back button starts the hide, and the rows
 * and the countdown are released only once that hide has completed. The tick subscription also
 * ends with the scene's context or with the window itself.
 */
#include "common_modules/quests/DailyQuestWindow.h"

#include <cstdint>

#include "common_modules/utils/DateTimeExtensions.h"
#include "common_modules/utils/EngineExtensions.h"
#include "platform/core/Clock.h"

namespace game::common_modules::quests {

using utils::DateTimeExtensions;
using utils::EngineExtensions;

void DailyQuestWindow::InjectDependencies(platform::di::Injector& injector) {
  injector.Invoke(*this, &DailyQuestWindow::Construct);
}

void DailyQuestWindow::Construct(utils::EngineEventsBroadcaster& engineEventsBroadcaster,
                                 DailyQuestItemMemoryPool& dailyQuestItemMemoryPool,
                                 IClaimExtraRewardCommand& claimExtraRewardCommand) {
  engineEventsBroadcaster_ = &engineEventsBroadcaster;
  dailyQuestItemMemoryPool_ = &dailyQuestItemMemoryPool;
  claimExtraRewardCommand_ = &claimExtraRewardCommand;
  engineEventsBroadcaster.OnDispose.Add(this, &DailyQuestWindow::OnContextEnds);
}

void DailyQuestWindow::Awake() {
  if (_backButton) _backButton->onClick.Add(this, &DailyQuestWindow::OnBack);
  if (_missionsResetButton) _missionsResetButton->onClick.Add(this, &DailyQuestWindow::OnMissionsReset);
  if (_extraRewardContainer) _extraRewardContainer->ClaimExtraReward.Add(this, &DailyQuestWindow::OnClaimExtraReward);
  subscribed_ = true;
}

void DailyQuestWindow::OnDestroy() {
  if (subscribed_) {
    if (_backButton) _backButton->onClick.Remove(this, &DailyQuestWindow::OnBack);
    if (_missionsResetButton) _missionsResetButton->onClick.Remove(this, &DailyQuestWindow::OnMissionsReset);
    if (_extraRewardContainer)
      _extraRewardContainer->ClaimExtraReward.Remove(this, &DailyQuestWindow::OnClaimExtraReward);
    subscribed_ = false;
  }
  // Stands outside the subscribed_ test because the OnDispose subscription is made in Construct,
  // not in Awake.
  OnContextEnds();
}

void DailyQuestWindow::OnContextEnds() {
  // The countdown must stop first, as removing the tick handler needs the broadcaster pointer that
  // is cleared below. A later call from OnDestroy then finds null and removes nothing.
  StopCountdown();
  if (engineEventsBroadcaster_) engineEventsBroadcaster_->OnDispose.Remove(this, &DailyQuestWindow::OnContextEnds);
  engineEventsBroadcaster_ = nullptr;
}

void DailyQuestWindow::ShowWithData(const DailyQuestWindowData& windowData) {
  // Has to come before DrawWindow, which clears listItems_ without despawning, so rows left in it
  // would never get back to the pool.
  ReturnRows();
  DrawWindow(windowData);
  isOpened_ = true;
  Show();
}

void DailyQuestWindow::UpdateWindowData(const DailyQuestWindowData& windowData) {
  ReturnRows();
  DrawWindow(windowData);
}

void DailyQuestWindow::DrawWindow(const DailyQuestWindowData& windowData) {
  if (!dailyQuestItemMemoryPool_) throw std::logic_error("DailyQuestWindow was not injected");
  listItems_.clear();
  refreshTime_ = windowData.RefreshTime;
  // Redraws reuse the running subscription and only change refreshTime_; without the flag each
  // redraw would add another tick handler.
  if (!countingDown_ && engineEventsBroadcaster_) {
    engineEventsBroadcaster_->OnTick.Add(this, &DailyQuestWindow::OnCountdownTick);
    countingDown_ = true;
  }
  if (_extraRewardContainer)
    _extraRewardContainer->DrawContainer(windowData.ExtraReward, windowData.CompletedQuests,
                                         static_cast<int>(windowData.QuestItems.size()), windowData.GettingExtraReward);
  platform::widgets::RectTransform* content = _tasksRect ? _tasksRect->Content() : nullptr;
  for (const QuestItemData& item : windowData.QuestItems) {
    DailyQuestItem& row = dailyQuestItemMemoryPool_->Spawn(item);
    EngineExtensions::SetParentWithResetPosition(row.GetTransform(), content);
    // Moving each row to the end in turn gives the order of QuestItems, whatever sibling position
    // a reused row had.
    row.GetTransform().SetAsLastSibling();
    listItems_.push_back(&row);
  }
}

void DailyQuestWindow::ReturnRows() {
  if (!dailyQuestItemMemoryPool_) return;
  for (DailyQuestItem* row : listItems_) dailyQuestItemMemoryPool_->Despawn(*row);
  listItems_.clear();
}

void DailyQuestWindow::OnCountdownTick() {
  if (!_timerLabel) return;
  const std::int64_t now = DateTimeExtensions::ToUnixTime(platform::core::GetClock().UtcNow());
  // The time left is worked out afresh from the clock, not counted down per tick, so uneven ticks
  // add no drift. With refreshTime_ 3725 seconds ahead, the label shows 01:02:05.
  _timerLabel->SetText(DateTimeExtensions::ToHhMmSs(refreshTime_ - now));
}

void DailyQuestWindow::StopCountdown() {
  if (countingDown_ && engineEventsBroadcaster_)
    engineEventsBroadcaster_->OnTick.Remove(this, &DailyQuestWindow::OnCountdownTick);
  countingDown_ = false;
}

void DailyQuestWindow::OnBack() {
  // Cleared at the press, before the clip plays, so IsOpened() is already false while the window
  // is still disappearing.
  isOpened_ = false;
  Back().BindTo(GetLifetime()).Forget();
}

platform::tasks::Task<> DailyQuestWindow::Back() {
  platform::tasks::Task<bool> hide = HideAwaitable();
  const bool hidden = co_await hide;
  // False means the window was shown again during the clip, or its Root is gone; in the first case
  // the rows and the countdown belong to the new showing and must stay.
  if (!hidden) co_return;
  StopCountdown();
  ReturnRows();
}

void DailyQuestWindow::OnClaimExtraReward(const RewardData& reward) {
  if (claimExtraRewardCommand_)
    claimExtraRewardCommand_->Execute(reward, _currentMoneyIcon.Get(), _currentMoneyIcon.Get());
}

}  // namespace game::common_modules::quests
