#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/sdk/notifications/LocalNotifications.h"
#include "support/TestEnvironment.h"

namespace {

using platform::core::DateTime;
using platform::core::DateTimeKind;
using namespace platform::sdk;

std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

const NotificationChannel kChannel{"channel_id", "Default Channel", NotificationImportance::High, "Generic"};

TEST(LocalNotifications, RecordsSendsAndCancelsInMemoryAndAsJsonLines) {
  testsupport::TempDir dir;
  LocalNotifications notifications(dir.Path() / LocalNotifications::kFileName);
  notifications.RegisterNotificationChannel(kChannel);
  const DateTime fireAt(2024, 5, 2, 10, 30, 0, 0, DateTimeKind::Local);
  const int first = notifications.SendNotification({"Title", "Text \"quoted\"", "icon_0", fireAt}, "channel_id");
  const int second = notifications.SendNotification({"Other", "More", "icon_0", fireAt.AddDays(1)}, "channel_id");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  notifications.CancelNotification(first);
  notifications.CancelNotification(99);  // unknown: nothing changes
  ASSERT_EQ(notifications.Pending().size(), 1u);
  EXPECT_EQ(notifications.Pending()[0].id, second);
  notifications.CancelAllNotifications();
  EXPECT_TRUE(notifications.Pending().empty());
  EXPECT_EQ(notifications.Sent().size(), 2u) << "the record keeps what was cancelled";
  EXPECT_EQ(notifications.SendNotification({"Third", "", "icon_0", fireAt}, "channel_id"), 3) << "ids are never reused";
  EXPECT_EQ(notifications.Calls(), (std::vector<std::string>{"RegisterChannel(channel_id)", "Send(1)", "Send(2)",
                                                             "Cancel(1)", "Cancel(99)", "CancelAll", "Send(3)"}));

  const auto lines = Lines(dir.Path() / LocalNotifications::kFileName);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0]["op"], "channel");
  EXPECT_EQ(lines[0]["importance"], 4);
  EXPECT_EQ(lines[1]["op"], "send");
  EXPECT_EQ(lines[1]["id"], 1);
  EXPECT_EQ(lines[1]["text"], "Text \"quoted\"");
  EXPECT_EQ(lines[1]["icon"], "icon_0");
  EXPECT_EQ(DateTime::Parse(lines[1]["fireTime"].get<std::string>())->Ticks(), fireAt.Ticks());
  EXPECT_EQ(lines[3]["op"], "cancel");
  EXPECT_EQ(lines[5]["op"], "cancelAll");
  for (const auto& line : lines) EXPECT_TRUE(line.contains("time"));
}

TEST(LocalNotifications, ChannelsReplaceByIdAndAnUnknownChannelIsWarnedAbout) {
  platform::log::LogCapture capture;
  LocalNotifications notifications;  // memory only
  notifications.SendNotification({"Early", "", "icon_0", {}}, "channel_id");
  EXPECT_TRUE(capture.Contains("not registered", platform::log::Level::Warning));
  notifications.RegisterNotificationChannel(kChannel);
  NotificationChannel renamed = kChannel;
  renamed.name = "Renamed";
  notifications.RegisterNotificationChannel(renamed);
  EXPECT_EQ(notifications.Channels(), std::vector<NotificationChannel>{renamed});
  EXPECT_FALSE(notifications.GetLastNotificationIntent());
  notifications.SetLaunchingNotification(notifications.Sent()[0]);
  EXPECT_EQ(notifications.GetLastNotificationIntent()->notification.title, "Early");
}

}  // namespace
