/*
 * Keeps channels and notifications in memory and mirrors each change as one JSON line. The
 * operations update their lists first, then add to calls_, then append a line begun by Line and
 * finished by Dump. Cancels shrink pending_ but leave sent_ alone, so the full history stays
 * readable.
 */
#include "platform/sdk/notifications/LocalNotifications.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace platform::sdk {
namespace {

using Json = nlohmann::ordered_json;

// The ordered JSON type keeps insertion order, so "op" comes first and the "time" added by Dump
// comes last.
Json Line(const char* op) {
  Json line = Json::object();
  line["op"] = op;
  return line;
}

std::string Dump(Json line) {
  line["time"] = core::GetClock().UtcNow().ToIso8601();
  // Titles and texts are designer text: invalid UTF-8 is replaced rather than fail the line.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

LocalNotifications::LocalNotifications(std::filesystem::path file) : file_(std::move(file), "Notifications log") {}

void LocalNotifications::RegisterNotificationChannel(const NotificationChannel& channel) {
  // A known id is overwritten in place and keeps its position in channels_.
  auto same = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
  if (same != channels_.end())
    *same = channel;
  else
    channels_.push_back(channel);
  calls_.push_back("RegisterChannel(" + channel.id + ")");
  Json line = Line("channel");
  line["channel"] = channel.id;
  line["name"] = channel.name;
  line["importance"] = static_cast<int>(channel.importance);
  line["description"] = channel.description;
  file_.Append(Dump(std::move(line)));
}

int LocalNotifications::SendNotification(const LocalNotification& notification, std::string_view channelId) {
  // The id is taken before the channel check, so a send on an unregistered channel uses one up as
  // well.
  const int id = nextId_++;
  if (std::none_of(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channelId; }))
    log::Warning("Notifications: \"{}\" sent on the channel \"{}\", which is not registered", notification.title,
                 channelId);
  ScheduledNotification scheduled{id, std::string(channelId), notification};
  sent_.push_back(scheduled);
  pending_.push_back(scheduled);
  calls_.push_back("Send(" + std::to_string(id) + ")");
  Json line = Line("send");
  line["id"] = id;
  line["channel"] = scheduled.channel;
  line["title"] = notification.title;
  line["text"] = notification.text;
  line["icon"] = notification.smallIcon;
  line["fireTime"] = notification.fireTime.ToIso8601();
  file_.Append(Dump(std::move(line)));
  return id;
}

void LocalNotifications::CancelAllNotifications() {
  pending_.clear();
  calls_.push_back("CancelAll");
  file_.Append(Dump(Line("cancelAll")));
}

void LocalNotifications::CancelNotification(int id) {
  // An unknown or already cancelled id erases nothing, yet the call is still recorded and written.
  std::erase_if(pending_, [&](const auto& n) { return n.id == id; });
  calls_.push_back("Cancel(" + std::to_string(id) + ")");
  Json line = Line("cancel");
  line["id"] = id;
  file_.Append(Dump(std::move(line)));
}

}  // namespace platform::sdk
