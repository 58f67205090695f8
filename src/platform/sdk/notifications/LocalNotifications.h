#pragma once
// The simulated local-notification facility of the phone: channels, scheduled notifications, cancels
// and the notification that launched the app.
//
// Nothing on this machine can show a notification for a closed app, so the stand-in records what it
// was asked, in memory (tests read it) and, with a file, as JSON lines (JsonLinesFile.h), one per call:
//   {"op":"channel","channel":"channel_id","name":"Default Channel","importance":4,"description":"...","time":"..."}
//   {"op":"send","id":1,"channel":"channel_id","title":"...","text":"...","icon":"icon_0",
//    "fireTime":"2024-05-02T10:30:00+02:00","time":"..."}
//   {"op":"cancelAll","time":"..."}              {"op":"cancel","id":1,"time":"..."}
// "fireTime" is the notification's fire time as given (ISO 8601 with its kind: "+hh:mm" for local time,
// nothing for an unspecified one); "time" is the UTC wall clock of the call.
//
// What a caller may rely on:
//   - RegisterChannel adds the channel, or replaces the one with the same id.
//   - SendNotification returns the id of the scheduled notification: 1, 2, ... in the order sent, never
//     reused. A send on a channel that was never registered is logged as a warning (a phone would not
//     show it) and still recorded. A fire time in the past is recorded as it is.
//   - CancelAllNotifications ends every pending notification; CancelNotification(id) the one with that
//     id (an unknown id changes nothing). Pending() is what was sent and not cancelled since.
//   - GetLastNotificationIntent() is the notification that launched the app: none, unless a test set
//     one with SetLaunchingNotification.
// The program makes one per run, writing <data folder>/notifications.jsonl (kFileName). Main thread only.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/sdk/JsonLinesFile.h"

namespace platform::sdk {

// How urgently a channel's notifications show (the platform's numbering; High pops up on the screen).
enum class NotificationImportance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
  std::string id;
  std::string name;
  NotificationImportance importance = NotificationImportance::None;
  std::string description;
  bool operator==(const NotificationChannel&) const = default;
};

struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  core::DateTime fireTime;
  bool operator==(const LocalNotification& o) const {
    return title == o.title && text == o.text && smallIcon == o.smallIcon && fireTime.Identical(o.fireTime);
  }
};

struct ScheduledNotification {
  int id = 0;
  std::string channel;
  LocalNotification notification;
  bool operator==(const ScheduledNotification&) const = default;
};

class LocalNotifications {
 public:
  static constexpr const char* kFileName = "notifications.jsonl";

  // An empty file keeps the record in memory only.
  explicit LocalNotifications(std::filesystem::path file = {});
  LocalNotifications(const LocalNotifications&) = delete;
  LocalNotifications& operator=(const LocalNotifications&) = delete;

  void RegisterNotificationChannel(const NotificationChannel& channel);
  int SendNotification(const LocalNotification& notification, std::string_view channelId);
  void CancelAllNotifications();
  void CancelNotification(int id);
  std::optional<ScheduledNotification> GetLastNotificationIntent() const { return launching_; }

  // ---- test hooks and the record
  void SetLaunchingNotification(std::optional<ScheduledNotification> notification) {
    launching_ = std::move(notification);
  }
  const std::vector<NotificationChannel>& Channels() const { return channels_; }
  // Every notification sent, in order, cancelled ones included.
  const std::vector<ScheduledNotification>& Sent() const { return sent_; }
  const std::vector<ScheduledNotification>& Pending() const { return pending_; }
  // The calls in order: "RegisterChannel(channel_id)", "Send(1)", "CancelAll", "Cancel(1)".
  const std::vector<std::string>& Calls() const { return calls_; }
  const std::filesystem::path& File() const { return file_.Path(); }

 private:
  std::vector<NotificationChannel> channels_;
  std::vector<ScheduledNotification> sent_;
  std::vector<ScheduledNotification> pending_;
  std::vector<std::string> calls_;
  std::optional<ScheduledNotification> launching_;
  int nextId_ = 1;
  JsonLinesFile file_;
};

}  // namespace platform::sdk
