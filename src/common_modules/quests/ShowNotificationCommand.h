#pragma once
// ShowNotificationCommand: the queue of unlock banners that the progress counters ask for, played one
// at a time on the scene's QuestNotificationView.
//
// What a caller may rely on:
//   - A task is announced at most once per banner kind while the command lives (one run of the scene):
//     a later request for an id already announced in that kind does nothing. The two kinds are tracked
//     apart, so a daily task and an achievement with the same id are both announced.
//   - Requests play in request order, each banner after the previous one has finished. The first
//     request starts the banner loop at once (its texts are set within the call); requests made while a
//     banner plays join the queue.
//   - A banner that fails (its animation clip is missing, its view is gone) is logged and the loop goes
//     on with the next request; IsPlaying() is false again once the queue is empty, however the banners
//     ended. The loop never outlives the command.
#include <deque>
#include <vector>

#include "common_modules/quests/QuestConfig.h"
#include "platform/core/Lifetime.h"
#include "platform/di/Deps.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"

namespace game::common_modules::quests {

class QuestNotificationView;

namespace commands {
// One queued banner request.
struct NotificationData {
  const TaskData* Data = nullptr;
  NotificationType Type = NotificationType::Achievement;
  int Stage = 0;
};
}  // namespace commands

class ShowNotificationCommand {
 public:
  using Deps = platform::di::Deps<QuestNotificationView&>;
  explicit ShowNotificationCommand(QuestNotificationView& questNotificationView);
  virtual ~ShowNotificationCommand();
  ShowNotificationCommand(const ShowNotificationCommand&) = delete;
  ShowNotificationCommand& operator=(const ShowNotificationCommand&) = delete;

  // `cfg` must outlive the banner (the settings assets do).
  virtual void ShowNotification(NotificationType type, const TaskData& cfg, int stage);

  bool IsPlaying() const { return isPlayable_; }
  std::size_t QueuedCount() const { return notificationQueue_.size(); }

 private:
  platform::tasks::Task<> PlayNotification();

  std::deque<commands::NotificationData> notificationQueue_;
  std::vector<int> showAchievementNotifications_;
  std::vector<int> showDailyNotifications_;
  platform::engine::Ref<QuestNotificationView> questNotificationView_;
  bool isPlayable_ = false;
  platform::core::Lifetime lifetime_;  // last: ends first, so the loop never runs on a dying command
};

}  // namespace game::common_modules::quests
