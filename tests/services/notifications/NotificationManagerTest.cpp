/*
 * Drives the notification manager through cold starts, leaving and returning, with a simulated
 * clock and an SDK object that records its calls. Leaving the app schedules one daily
 * notification, picked by a stored count, and the first one while it is still due; a start or a
 * return cancels what is pending. What must survive a cold start passes through the preferences,
 * since each start builds a new manager. The usual order in a test is Start, Background, Quit,
 * Away and Start again, because deliveries are judged at a start by comparing stored fire times
 * with the clock. The last test checks the shipped assets instead.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "NotificationClock.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Bindings.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"
#include "services/notifications/CustomPrefs.h"
#include "services/notifications/NotificationEvents.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/NotificationSetup.h"

namespace notificationtest {
namespace {

namespace engine = platform::engine;
using game::services::CustomPrefs;
using game::services::DefaultNotificationData;
using game::services::NotificationData;
using game::services::NotificationEvents;
using game::services::NotificationManager;
using game::services::NotificationStatistics;
using game::services::WeekDayType;
using platform::log::Level;
using platform::sdk::LocalNotifications;

// The rule is only a delay on any day, so at noon 4 hours give 16:00 the same day and 24 hours
// give noon the next day, both outside the quiet hours.
std::shared_ptr<NotificationData> Asset(const std::string& name, int hours) {
  auto data = std::make_shared<DefaultNotificationData>();
  data->SetName(name);
  data->_title = name + " title";
  data->_subTitle = name + " text";
  data->_fireTimeData = {WeekDayType::AnyDay, hours, 0};
  return data;
}

// The Game scene with the notification manager on one of its objects; each Start is a cold start of
// the app (a new manager), over the same preferences.
class NotificationManagerTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the two hour offset is already set when SetNow
  // turns noon into 10:00 UTC.
  NotificationManagerTest() {
    NotificationEnvironment::SetNow(Local(5, 8, 12, 0));  // a Wednesday noon
    // Runs at each load and reads the lists then, so a test may change them up to its call of
    // Start.
    world.Scenes().Register("Game", [this](engine::SceneSetup& s) {
      engine::GameObject& object = engine::GameObject::Create("NotificationManager");
      // The object stays inactive until the manager has its lists, so that activation finds them
      // set.
      object.SetActive(false);
      NotificationManager& m = object.AddComponent<NotificationManager>();
      m.dailyNotifications = daily;
      m.firstNotification = first;
      object.SetActive(true);
      s.context.AddInstaller(std::make_unique<SdkInstaller>(sdk));
    });
  }
  // Unloads while the SDK object, the world and the preferences the manager works with still
  // exist.
  ~NotificationManagerTest() override { world.Scenes().UnloadAll(); }

  class SdkInstaller : public platform::di::Installer {
   public:
    explicit SdkInstaller(LocalNotifications& sdk) : sdk_(sdk) {}
    // Binds the fixture's own object, so its calls, channels and pending notifications are kept
    // from one cold start to the next.
    void InstallBindings(platform::di::Container& c) override { c.Bind<LocalNotifications>().FromInstance(sdk_); }

   private:
    LocalNotifications& sdk_;
  };

  // The load is asynchronous, and the frame lets it finish before the manager is looked up. The
  // reference is good only until Quit unloads the scene.
  NotificationManager& Start() {
    world.Scenes().LoadSceneAsync("Game", engine::LoadSceneMode::Additive);
    runtime.RunFrame();
    engine::Scene* scene = world.Scenes().GetSceneByName("Game");
    return engine::bind::InScene<NotificationManager>(*scene);
  }
  // The process ends (after a Background, as the app is closed from there); the next Start is a new
  // process, which begins in the foreground.
  void Quit() {
    // The old scene is gone before the app returns to the foreground, so the return is not taken
    // for the player coming back to the old session.
    world.Scenes().UnloadAll();
    runtime.RunFrame();
    world.GetApplication().ReturnToForeground();
  }
  void Background() { world.GetApplication().EnterBackground(); }
  void Return() { world.GetApplication().ReturnToForeground(); }
  // The clock jumps without a frame being run, so the manager learns of the time away only at the
  // next start or return.
  void Away(double minutes) { platform::core::GetClock().JumpWall(minutes * 60.0); }
  std::vector<std::string> PendingTitles() const {
    std::vector<std::string> titles;
    for (const auto& n : sdk.Pending()) titles.push_back(n.notification.title);
    return titles;
  }
  // A new statistics object for each call, so the count comes from the preferences and not from a
  // running manager.
  int Count() const { return NotificationStatistics().CountSentDailyNotifications(); }
  platform::core::Preferences& Prefs() { return platform::core::GetPreferences(); }

  // Declared first, so the preferences and the local offset are in place before the other members
  // are built and the folder outlives them.
  NotificationEnvironment environment;
  platform::tasks::ScopedScheduler scheduler;
  LocalNotifications sdk;
  std::vector<std::shared_ptr<NotificationData>> daily{Asset("Daily0", 24), Asset("Daily1", 24), Asset("Daily2", 24)};
  std::shared_ptr<NotificationData> first = Asset("First", 4);
  engine::World world;
  engine::Runtime runtime{world};
};

TEST_F(NotificationManagerTest, AColdStartCountsTheDailyNotificationOnlyOnceItsFireTimeHasPassed) {
  struct Case {
    const char* stored;  // "NS_notification_fire_time"; null: absent
    int count;
  };
  // The clock stands at 12:00:00 on 8 May: a fire time one day ahead counts nothing, one that is a
  // second old counts one delivery.
  for (const Case& c : {Case{nullptr, 0}, Case{"2024.5.9.12.0.0", 0}, Case{"2024.5.8.11.59.59", 1}}) {
    Prefs().DeleteAll();
    if (c.stored) Prefs().SetString(NotificationStatistics::kDailyFireTimeKey, c.stored);
    Start();
    EXPECT_EQ(Count(), c.count) << (c.stored ? c.stored : "absent");
    // The channel is registered before the cancel, so it is the last call but one.
    EXPECT_EQ(sdk.Calls().at(sdk.Calls().size() - 2), "RegisterChannel(channel_id)");
    EXPECT_EQ(sdk.Calls().back(), "CancelAll") << "a start cancels what is left";
    // Holds in later rounds too, where the same SDK object has seen several starts: registering
    // the same id again adds no second channel.
    ASSERT_EQ(sdk.Channels().size(), 1u);
    EXPECT_EQ(sdk.Channels()[0].importance, platform::sdk::NotificationImportance::High);
    Quit();
  }
}

TEST_F(NotificationManagerTest, LeavingSchedulesTheDailyInTurnAndTheFirstUntilItWasDelivered) {
  // With three entries the index is 4 % 3 = 1, which is Daily1.
  Prefs().SetInt(NotificationStatistics::kCountSentKey, 4);
  Start();
  Background();
  EXPECT_EQ(PendingTitles(), (std::vector<std::string>{"Daily1 title", "First title"})) << "count 4 of 3: entry 1";
  const auto& sent = sdk.Pending();
  EXPECT_EQ(sent[0].notification.text, "Daily1 text");
  EXPECT_EQ(sent[0].notification.smallIcon, "icon_0");
  EXPECT_EQ(sent[0].channel, "channel_id");
  EXPECT_EQ(CustomPrefs::ToDateText(sent[0].notification.fireTime), "2024.5.9.12.0.0");
  EXPECT_EQ(CustomPrefs::ToDateText(sent[1].notification.fireTime), "2024.5.8.16.0.0");
  // The id the SDK gave is written back to the shared asset, which the fixture also holds.
  EXPECT_EQ(daily[1]->AndroidNotificationId, sent[0].id);
  EXPECT_EQ(Prefs().GetString(NotificationStatistics::kDailyFireTimeKey), "2024.5.9.12.0.0");
  EXPECT_EQ(Prefs().GetString(NotificationStatistics::kFirstFireTimeKey), "2024.5.8.16.0.0");
  EXPECT_EQ(Prefs().GetString("NS_Received_Date_Daily1"), "2024.5.9.12.0.0");
  EXPECT_EQ(CustomPrefs::ToDateText(daily[1]->ReceivedDate()), "2024.5.9.12.0.0");
  Quit();

  // Closed past the first notification's fire time but not the daily one's: the first counts as
  // delivered and is never scheduled again; the daily count stays.
  Away(5 * 60);
  // It is now 17:00, past the first one's 16:00 but before noon on the next day.
  Start();
  EXPECT_TRUE(NotificationStatistics().IsFirstNotificationSent());
  EXPECT_EQ(Count(), 4);
  Background();
  EXPECT_EQ(PendingTitles(), std::vector<std::string>{"Daily1 title"});
  Quit();

  // Past the daily one's too: the next entry.
  Away(24 * 60);
  // The last Background moved the daily fire time to a day after 17:00, and this further day
  // reaches it. The count goes from 4 to 5, and 5 % 3 = 2 picks Daily2.
  Start();
  Background();
  EXPECT_EQ(Count(), 5);
  EXPECT_EQ(PendingTitles(), std::vector<std::string>{"Daily2 title"});
}

TEST_F(NotificationManagerTest, AReturnCancelsEverythingAndANewSessionBeginsAfterTheEndSessionTimer) {
  int opened = 0;
  // The event is static and outlives the test, while the handler holds a reference to a local
  // variable, so it is removed by its token at the end.
  const platform::EventToken token = NotificationEvents::OnOpenFromNotification.Add([&] { ++opened; });
  // Set before Start, because the manager looks for a launching notification as it starts.
  sdk.SetLaunchingNotification(platform::sdk::ScheduledNotification{7, "channel_id", {}});
  Start();
  EXPECT_EQ(opened, 1) << "launched from a notification";

  Background();
  Away(4);
  Return();
  EXPECT_TRUE(sdk.Pending().empty());
  EXPECT_EQ(sdk.Calls().back(), "CancelAll");
  EXPECT_FALSE(Prefs().HasKey(NotificationStatistics::kLastPlayedDateKey)) << "4 min away is the same session";
  EXPECT_EQ(opened, 1);

  Background();
  // The clock goes from 12:04 to 12:09, the moment stored below. Exactly five minutes already make
  // a new session.
  Away(5);
  Return();
  EXPECT_TRUE(sdk.Pending().empty());
  EXPECT_EQ(Prefs().GetString(NotificationStatistics::kLastPlayedDateKey), "2024.5.8.12.9.0");
  EXPECT_EQ(opened, 2) << "a new session reports the launching notification again";

  // Later on the same day: a new session, but the day was already recorded.
  Background();
  // It is 13:09 now, and the stored 12:09 stays.
  Away(60);
  Return();
  EXPECT_EQ(Prefs().GetString(NotificationStatistics::kLastPlayedDateKey), "2024.5.8.12.9.0");
  NotificationEvents::OnOpenFromNotification.Remove(token);
  EXPECT_EQ(NotificationStatistics().CountSentDailyNotifications(), 0) << "returns never count deliveries";
}

TEST_F(NotificationManagerTest, AnEmptyDailyListStillSchedulesTheFirstNotification) {
  // An index taken modulo the list size would divide by zero here, so the daily part must be left
  // out without stopping the first notification.
  daily.clear();
  platform::log::LogCapture log;
  Start();
  Background();
  EXPECT_EQ(PendingTitles(), std::vector<std::string>{"First title"});
  EXPECT_TRUE(log.Contains("daily notification list is empty", Level::Warning));
  EXPECT_FALSE(Prefs().HasKey(NotificationStatistics::kDailyFireTimeKey));
}

// In C++ -7 % 3 is -1, so a negative count has to be caught before it picks an entry. Adding a
// delivery to INT_MAX would overflow, so the count must stay there.
TEST_F(NotificationManagerTest, EditedPreferencesNeverPutTheDailyIndexOutsideItsList) {
  struct Case {
    const char* what;
    std::function<void()> edit;
    std::string scheduled;
  };
  auto& prefs = Prefs();
  const Case cases[] = {
      {"a negative count", [&] { prefs.SetInt(NotificationStatistics::kCountSentKey, -7); }, "Daily0 title"},
      {"a count that is text", [&] { prefs.SetString(NotificationStatistics::kCountSentKey, "lots"); }, "Daily0 title"},
      {"the largest count, past its fire time",
       [&] {
         prefs.SetInt(NotificationStatistics::kCountSentKey, INT_MAX);
         prefs.SetString(NotificationStatistics::kDailyFireTimeKey, "2020.1.1.0.0.0");
       },
       "Daily1 title"},  // INT_MAX % 3 == 1, and the count does not wrap
      {"a fire time that is no date",
       [&] {
         // With the count at 2, a delivery wrongly counted would make it 3 and pick Daily0.
         prefs.SetInt(NotificationStatistics::kCountSentKey, 2);
         prefs.SetString(NotificationStatistics::kDailyFireTimeKey, "2020.13.40.25.0.0");
       },
       "Daily2 title"},  // read as the largest date: nothing was delivered
      {"an empty fire time for the first notification",
       [&] { prefs.SetString(NotificationStatistics::kFirstFireTimeKey, ""); }, "Daily0 title"},
  };
  for (const Case& c : cases) {
    prefs.DeleteAll();
    c.edit();
    Start();
    Background();
    ASSERT_FALSE(sdk.Pending().empty()) << c.what;
    EXPECT_EQ(sdk.Pending()[0].notification.title, c.scheduled) << c.what;
    EXPECT_GE(Count(), 0) << c.what;
    EXPECT_EQ(sdk.Pending().back().notification.title, "First title") << c.what << ": the first is still due";
    // Returns while the manager is still loaded, so that it cancels this case's notifications;
    // Quit unloads the scene first.
    Return();
    Quit();
  }
}

TEST(NotificationSetup, TheShippedAssetsAreThreeDailyNotificationsAndAFirstOne) {
  NotificationEnvironment environment;
  platform::tasks::ScopedScheduler scheduler;
  engine::World world;
  // Must come before Wire, which loads the assets from this folder.
  world.GetResources().SetContentRoot(testsupport::ContentDir());
  platform::log::LogCapture log;
  engine::GameObject& object = engine::GameObject::Create("NotificationManager");
  // Never activated in this test, so the manager is only wired and needs no SDK binding.
  object.SetActive(false);
  NotificationManager& manager = object.AddComponent<NotificationManager>();
  game::services::NotificationSetup::Wire(manager);
  EXPECT_EQ(log.Count(Level::Error), 0);
  ASSERT_EQ(manager.dailyNotifications.size(), 3u);
  ASSERT_TRUE(manager.firstNotification);
  ASSERT_TRUE(manager._config);
  EXPECT_EQ(manager._config->EndSessionTimer, 5);
  std::vector<std::shared_ptr<NotificationData>> all = manager.dailyNotifications;
  all.push_back(manager.firstNotification);
  for (const auto& data : all) {
    EXPECT_FALSE(data->Title().empty()) << data->Name();
    EXPECT_FALSE(data->SubTitle().empty()) << data->Name();
    const auto& rule = data->GetFireTimeData();
    // The day is held as a number, AnyDay or one of the seven weekdays, so the whole range of 0 to
    // 7 is checked.
    EXPECT_GE(static_cast<int>(rule.Day), 0) << data->Name();
    EXPECT_LE(static_cast<int>(rule.Day), 7) << data->Name();
    // A delay of zero would make the notification due at the moment the player leaves.
    EXPECT_GT(rule.Hours * 60 + rule.Minutes, 0) << data->Name();
  }
  EXPECT_EQ(manager.dailyNotifications[0]->Name(), "DailyNotification1");
}

}  // namespace
}  // namespace notificationtest
