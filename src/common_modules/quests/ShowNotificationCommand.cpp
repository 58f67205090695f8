/*
 * Each new request is queued, and a single coroutine drains the queue, awaiting one banner before
 * it takes the next.
 */
#include "common_modules/quests/ShowNotificationCommand.h"

#include <algorithm>
#include <exception>

#include "common_modules/quests/QuestNotificationView.h"
#include "platform/core/Log.h"

namespace game::common_modules::quests {

ShowNotificationCommand::ShowNotificationCommand(QuestNotificationView& questNotificationView)
    : questNotificationView_(questNotificationView) {}

ShowNotificationCommand::~ShowNotificationCommand() { lifetime_.End(); }

void ShowNotificationCommand::ShowNotification(NotificationType type, const TaskData& cfg, int stage) {
  std::vector<int>& shown =
      type == NotificationType::Achievement ? showAchievementNotifications_ : showDailyNotifications_;
  if (std::find(shown.begin(), shown.end(), cfg.Id) != shown.end()) return;
  // Marked when requested, not when shown, so a banner that fails is not tried again.
  shown.push_back(cfg.Id);
  notificationQueue_.push_back({&cfg, type, stage});
  if (!isPlayable_) PlayNotification().BindTo(lifetime_.Ref()).Forget();
}

platform::tasks::Task<> ShowNotificationCommand::PlayNotification() {
  // Set before the first await, so a request arriving during a banner only joins the queue and
  // starts no second loop.
  isPlayable_ = true;
  while (!notificationQueue_.empty()) {
    // Copied, because the entry is popped before the await and a reference would dangle.
    const commands::NotificationData next = notificationQueue_.front();
    notificationQueue_.pop_front();
    try {
      if (!questNotificationView_) throw std::runtime_error("the quest banner's view is gone");
      co_await questNotificationView_->Show(next.Type, *next.Data, next.Stage);
    } catch (...) {
      platform::log::Exception("Quest banner of task " + std::to_string(next.Data->Id), std::current_exception());
    }
  }
  isPlayable_ = false;
}

}  // namespace game::common_modules::quests
