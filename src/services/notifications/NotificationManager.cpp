/*
 * Plans the notifications from two engine callbacks: waking settles what came due while the
 * process was gone, and pausing schedules anew from the stored counters. The two meet in
 * statistics_, where Schedule writes the fire times that the next Awake compares with the clock.
 * The logic object exists only once Awake has found an injected facility, so the other entry
 * points return early without it.
 */
#include "services/notifications/NotificationManager.h"

#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "services/notifications/AndroidNotificationLogic.h"
#include "services/notifications/CustomPrefs.h"

namespace game::services {

namespace log = platform::log;
using platform::core::DateTime;

namespace {
DateTime Now() { return platform::core::GetClock().Now(); }
}  // namespace

void NotificationManager::InjectDependencies(platform::di::Injector& injector) {
  injector.Invoke(*this, &NotificationManager::Construct);
}

void NotificationManager::Construct(platform::sdk::LocalNotifications& notifications) {
  notifications_ = &notifications;
}

void NotificationManager::Awake() {
  if (!notifications_) {
    log::Error("NotificationManager: no notification facility was injected; no notifications");
    return;
  }
  _notificationLogic = std::make_unique<AndroidNotificationLogic>(*notifications_);
  _notificationLogic->RegisterNotificationChannel();
  _notificationLogic->CancelAllLocalNotifications();

  const DateTime now = Now();
  // Delivery is inferred from the clock alone. Raising the count from 3 to 4 moves a list of three
  // from entry 0 to entry 1.
  if (now > statistics_.DailyNotificationFireTime()) statistics_.IncrementCountSentDailyNotifications();
  if (!statistics_.IsFirstNotificationSent() && now > statistics_.FirstNotificationFireTime())
    statistics_.SetIsFirstNotificationSent(true);

  StartCoroutine(_notificationLogic->CheckNotificationAccess());
  _notificationLogic->CheckIfOpenFromNotification();
}

void NotificationManager::OnApplicationPause(bool paused) {
  if (!_notificationLogic) return;
  if (paused) {
    statistics_.LeaveSessionDateTime = Now();
    SetupNotifications();
    return;
  }
  // Cancelling comes before the session test, so even a short absence drops the pending
  // notifications; the next pause schedules them again.
  _notificationLogic->CancelAllLocalNotifications();
  const DateTime now = Now();
  // An absence of exactly the limit counts as a new session, since only a smaller one returns
  // here.
  if ((now - statistics_.LeaveSessionDateTime).TotalMinutes() < EndSessionMinutes()) return;
  const DateTime lastPlayed = statistics_.LastPlayedDate();
  if (now.Month() != lastPlayed.Month() || now.Day() != lastPlayed.Day()) statistics_.SetLastPlayedDate(now);
  _notificationLogic->CheckIfOpenFromNotification();
}

void NotificationManager::SetupNotifications() {
  if (!_notificationLogic) return;
  if (dailyNotifications.empty()) {
    log::Warning("NotificationManager: the daily notification list is empty; no daily notification scheduled");
  } else {
    // The count is never negative, so the cast keeps its value; a count of 7 with three entries
    // picks index 1.
    const std::size_t index =
        static_cast<std::size_t>(statistics_.CountSentDailyNotifications()) % dailyNotifications.size();
    if (NotificationData* daily = dailyNotifications[index].get())
      Schedule(*daily, true);
    else
      log::Error("NotificationManager: daily notification {} has no asset; none scheduled", index);
  }
  if (statistics_.IsFirstNotificationSent()) return;
  if (firstNotification)
    Schedule(*firstNotification, false);
  else
    log::Error("NotificationManager: the first notification has no asset; none scheduled");
}

void NotificationManager::CancelAllLocalNotifications() {
  if (_notificationLogic) _notificationLogic->CancelAllLocalNotifications();
}

// Callers check _notificationLogic first, because it is used here without a test.
void NotificationManager::Schedule(NotificationData& data, bool daily) {
  const DateTime fireTime = data.GetFireTimeData().FireTime();
  _notificationLogic->SetupNotification(data, fireTime);
  data.SetReceivedDate(fireTime);
  if (daily)
    statistics_.SetDailyNotificationFireTime(fireTime);
  else
    statistics_.SetFirstNotificationFireTime(fireTime);
  log::Info("Notification {} scheduled for {}", data.Name(), CustomPrefs::ToDateText(fireTime));
}

int NotificationManager::EndSessionMinutes() const {
  // Without a config asset, a default-constructed one supplies the limit, so the default value is
  // kept in NotificationConfig alone.
  return _config ? _config->EndSessionTimer : NotificationConfig{}.EndSessionTimer;
}

}  // namespace game::services
