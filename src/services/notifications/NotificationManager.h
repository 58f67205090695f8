#pragma once
// Reminds an absent player with local notifications: whenever the app goes to the background it
// schedules one daily notification, taken in turn from the designer's list, and, until that has been
// delivered once, the first notification; whenever the app comes back it cancels whatever is pending.
//
// What a caller may rely on:
//   - At creation (Awake, after injection): registers the channel and cancels every notification of
//     the app; counts one daily notification as delivered when the last scheduled daily fire time has
//     passed, and the first notification as delivered when its fire time has passed; runs the access
//     check; raises NotificationEvents::OnOpenFromNotification when a notification launched the app.
//     A cold start is not a return to the app.
//   - Pause true (background): records the leave time, then SetupNotifications().
//   - Pause false (return): cancels everything; after at least EndSessionTimer minutes away it is a new
//     session: "NS_last_played_date" takes the date when its month or day differs, and a launching
//     notification is reported again.
//   - SetupNotifications(): the daily entry CountSentDailyNotifications modulo the list's size, then,
//     while the first notification is not counted as delivered, the first one. Each notification's
//     fire time is computed once and is what is scheduled, its ReceivedDate and its stored fire time.
//     With an empty daily list no daily notification is scheduled (logged) and the first notification
//     still is; a missing asset is skipped the same way.
//   - CancelAllLocalNotifications(): cancels every pending and shown notification of the app.
// The counters live in the preferences (NotificationStatistics.h); a count or date a player edited
// can never put the daily index outside the list. A scene component with designer-set assets
// (NotificationSetup.h builds the game's), injected with the run's notification SDK. Main thread only.
#include <memory>
#include <vector>

#include "platform/di/Deps.h"
#include "platform/engine/Component.h"
#include "platform/sdk/notifications/LocalNotifications.h"
#include "services/notifications/NotificationConfig.h"
#include "services/notifications/NotificationData.h"
#include "services/notifications/NotificationLogic.h"
#include "services/notifications/NotificationStatistics.h"

namespace game::services {

class NotificationManager : public platform::engine::Component, public platform::di::IInjectable {
 public:
  // ---- designer-set
  std::shared_ptr<NotificationConfig> _config;
  std::vector<std::shared_ptr<NotificationData>> dailyNotifications;
  std::shared_ptr<NotificationData> firstNotification;

  void InjectDependencies(platform::di::Injector& injector) override;
  void Construct(platform::sdk::LocalNotifications& notifications);

  void SetupNotifications();
  void CancelAllLocalNotifications();

  const NotificationStatistics& Statistics() const { return statistics_; }

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;

 private:
  void Schedule(NotificationData& data, bool daily);
  int EndSessionMinutes() const;

  platform::sdk::LocalNotifications* notifications_ = nullptr;
  std::unique_ptr<NotificationLogic> _notificationLogic;
  NotificationStatistics statistics_;
};

}  // namespace game::services
