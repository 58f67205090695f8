// The app shell: the player record's registration and the save points of AppController, the device
// class of the frame rate, the application events of the broadcaster and of the Game scene's provider,
// and the support e-mail.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "FrameWorld.h"
#include "common/DataContainer.h"
#include "frame/AppController.h"
#include "frame/ComponentEventsProviderView.h"
#include "frame/GeolocationManager.h"
#include "frame/IAdvertiserIdProvider.h"
#include "frame/IsDeviceWeakChecker.h"
#include "frame/MonoEventsBroadcaster.h"
#include "frame/SupportMessenger.h"
#include "frame/SupportSettings.h"
#include "gameplay/DataController.h"
#include "platform/core/AppInfo.h"
#include "platform/core/Http.h"
#include "platform/core/UrlOpener.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace {

using game::frame::IsDeviceWeakChecker;
using game::frame::MonoEventsBroadcaster;
namespace engine = platform::engine;

// The player's level as PlayerData.sav holds it (-1 without a readable file).
int ReadSavedLevel() {
  std::ifstream in(platform::core::SavesFolder() / "PlayerData.sav");
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, a missing, empty or damaged file parses to a discarded value,
  // which is not an object and so gives -1. An object without a level gives -1 as well.
  const nlohmann::json file = nlohmann::json::parse(text.str(), nullptr, false);
  return file.is_object() ? file.value("level", -1) : -1;
}

class AppControllerTest : public ::testing::Test {
 protected:
  frametest::FrameWorld w;

  // The empty scene is registered before Start and loaded after it. At the default step of 1/60 s,
  // 0.05 s is about three frames for the load to take effect before the test body runs.
  AppControllerTest() {
    w.world.Scenes().Register("Test", [](engine::SceneSetup&) {});
    w.Start();
    w.world.Scenes().LoadSceneAsync("Test", engine::LoadSceneMode::Additive);
    w.Frames(0.05);
  }
  game::gameplay::DataController& Data() { return w.Project().Resolve<game::gameplay::DataController>(); }
  // The saved level once the save container's writer has the files on disk.
  int SavedLevel() {
    w.Project().Resolve<game::common::DataContainer>().WaitForWrites();
    return ReadSavedLevel();
  }
  MonoEventsBroadcaster& Broadcaster() { return w.Project().Resolve<MonoEventsBroadcaster>(); }
};

TEST_F(AppControllerTest, ThePlayerRecordIsThereBeforeTheProgressServiceReadsIt) {
  // Registered at start, written with its defaults, and the progress service initialised over it:
  // every catalogue model has its entry.
  EXPECT_EQ(SavedLevel(), Data().PlayerData().level);
  EXPECT_FALSE(Data().PlayerData().allModelProgressData.empty());
}

TEST_F(AppControllerTest, FocusLossSavesWhatTheOtherFocusHandlersStoredAndFocusGainSavesNothing) {
  // A focus handler that subscribes after the app shell (as the economy does, in the Game scene) and
  // stores something on focus loss: the save comes after it.
  Broadcaster().ApplicationFocus.Add([this](bool hasFocus) {
    if (!hasFocus) Data().PlayerData().level = 42;
  });
  auto& app = w.world.GetApplication();
  app.SetFocus(false);
  EXPECT_EQ(SavedLevel(), 42);
  Data().PlayerData().level = 7;
  app.SetFocus(true);
  // The 7 exists only in memory, so a file that still says 42 shows that gaining focus wrote
  // nothing.
  EXPECT_EQ(SavedLevel(), 42);
}

TEST_F(AppControllerTest, DisposeStopsListeningThenSaves) {
  auto& controller = w.Project().Resolve<game::frame::AppController>();
  Data().PlayerData().level = 5;
  controller.Dispose();
  // Nothing else here asks for a save, so the 5 can only have reached the file through Dispose. A
  // controller that still listened would replace it with 6 at the focus loss below.
  EXPECT_EQ(SavedLevel(), 5);
  Data().PlayerData().level = 6;
  w.world.GetApplication().SetFocus(false);  // no longer heard
  EXPECT_EQ(SavedLevel(), 5);
}

TEST(IsDeviceWeakChecker, ReadsTheLevelFromTheThreeCharactersAfterTheFirstDash) {
  struct Case {
    const char* os;
    std::optional<int> level;
    bool weak;
  };
  // The three characters must form a number as a whole, with blanks around it and a plus sign
  // accepted. "API-25 (" gives "25 " and so 25, while "6.1.0-13-amd64" gives "13-", which is
  // rejected although it starts with digits. Levels up to 26 count as weak here and 27 does not; a
  // text without a level is never weak.
  const Case cases[] = {
      {"Android OS 7.1.1 / API-25 (NMF26X/1)", 25, true},
      {"Android OS 8.1.0 / API-27 (OPM1.171019.011)", 27, false},
      {"Android OS 10 / API-29 ", 29, false},
      {"Android OS 4.4.2 / API-19 (KOT49H)", 19, true},
      {"Android OS 4.4.2 / API-19", {}, false},  // only two characters after the dash
      {"API- 9 ", 9, true},                      // blanks around the number
      {"Linux 6.1.0-13-amd64", {}, false},       // a desktop kernel names no level
      {"Linux 5.10", {}, false},                 // no dash
      {"API-2", {}, false},                      // fewer than three characters
      {"API-abc", {}, false},
      {"API-   ", {}, false},
      {"", {}, false},
      {"API-+26", 26, true},
  };
  for (const Case& c : cases) {
    const IsDeviceWeakChecker::Reading reading = IsDeviceWeakChecker::Read(c.os);
    // The quotes make an empty text or trailing blanks visible in the failure message.
    EXPECT_EQ(reading.androidAPILevel, c.level) << '"' << c.os << '"';
    EXPECT_EQ(reading.isDeviceWeak, c.weak) << '"' << c.os << '"';
  }
}

class ApplicationEventsTest : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse, so the world outlives the runtime
  // that refers to it.
  platform::tasks::ScopedScheduler scheduler;
  engine::World world;
  engine::Runtime runtime{world};

  // No project context is started: the tests create the components themselves and need only a
  // loaded scene and a runtime.
  ApplicationEventsTest() {
    world.Scenes().Register("Test", [](engine::SceneSetup&) {});
    world.Scenes().LoadSceneAsync("Test", engine::LoadSceneMode::Additive);
    runtime.RunFrame();
  }
};

TEST_F(ApplicationEventsTest, PauseThenResumeReachesPlainServicesTwiceAndTheUiOnce) {
  auto& broadcaster = engine::GameObject::Create("Broadcaster").AddComponent<MonoEventsBroadcaster>();
  auto& provider = engine::GameObject::Create("Provider").AddComponent<game::frame::ComponentEventsProviderView>();
  std::vector<std::string> events;
  broadcaster.ApplicationPause.Add([&](bool paused) { events.push_back(paused ? "pause" : "resume"); });
  broadcaster.ApplicationFocus.Add([&](bool f) { events.push_back(f ? "focus" : "focus lost"); });
  // This event comes after ApplicationFocus for the same change, so its subscribers see what the
  // focus handlers have already done.
  broadcaster.ApplicationFocusHandled.Add(
      [&](bool f) { events.push_back(f ? "focus handled" : "focus lost handled"); });
  // This handler gets no flag and could not tell a pause from a resume, so the provider must raise
  // the event for the pause alone.
  provider.ApplicationPause.Add([&] { events.push_back("ui pause"); });
  provider.ApplicationQuit.Add([&] { events.push_back("ui quit"); });

  auto& app = world.GetApplication();
  app.EnterBackground();
  app.ReturnToForeground();
  runtime.Shutdown();
  // The whole list is compared, so an extra, missing or reordered event fails the test. Going to
  // the background gives the first four entries, the return gives the next three, with no "ui"
  // entry for the resume, and the shutdown gives the last.
  const std::vector<std::string> expected = {"pause",  "ui pause", "focus lost",    "focus lost handled",
                                             "resume", "focus",    "focus handled", "ui quit"};
  EXPECT_EQ(events, expected);
}

// A constant id lets the expected body and address be written out in full.
struct FixedAdvertiserId : game::frame::IAdvertiserIdProvider {
  std::string AdvertiserId() const override { return "38400000-8cf0-11bd-b23e-10b96e40000d"; }
};

class SupportMessengerTest : public ::testing::Test {
 protected:
  platform::tasks::ScopedScheduler scheduler;
  game::frame::SupportSettings settings{"Morvell Builder", "help@morvell.example"};

  // The device facts and the list of opened addresses are static state shared by the whole
  // process. They are set before each test and cleared in the destructor, so that one test's mail
  // is not counted in another.
  SupportMessengerTest() {
    platform::core::AppInfo::SetDeviceModel("Pixel 7");
    platform::core::AppInfo::SetOperatingSystem("Android OS 13 / API-33");
    platform::core::UrlOpener::SetMode(platform::core::UrlOpener::Mode::Record);
    platform::core::UrlOpener::ClearOpened();
  }
  ~SupportMessengerTest() override {
    platform::core::AppInfo::SetDeviceModel("");
    platform::core::AppInfo::SetOperatingSystem("");
    platform::core::UrlOpener::ClearOpened();
  }
};

TEST_F(SupportMessengerTest, TheEMailCarriesTheDeviceFactsUnderThreeEmptyLines) {
  const std::string url = "https://geo.example/json";
  auto client = std::make_unique<platform::core::FakeHttpClient>();
  client->SetAnswer(url, platform::core::HttpResult::Answer(200, R"({"country": "Germany", "countryCode": "DE"})"));
  // Keeps the reply back until ReleaseHeld, which lets the test look at the messenger while the
  // lookup is still under way.
  client->SetHoldAnswers(true);
  // Taken before the pointer is moved into the manager. Moving a unique_ptr leaves the object
  // where it is, so the reference stays good for as long as the manager keeps the client.
  platform::core::FakeHttpClient& answers = *client;
  game::frame::GeolocationManager geo(url, std::move(client));
  FixedAdvertiserId advertiser;
  game::frame::AndroidSupportMessenger messenger(geo, settings, &advertiser);
  messenger.Initialize();
  // Asked before the region is known: it waits for it.
  messenger.StartMessaging().Forget();
  platform::tasks::CurrentScheduler().Step();
  EXPECT_TRUE(platform::core::UrlOpener::Opened().empty());
  answers.ReleaseHeld();
  // The queue is stepped by hand, so the released answer and the message waiting for it move on
  // only in these calls.
  platform::tasks::CurrentScheduler().Step();
  platform::tasks::CurrentScheduler().Step();

  // The region line holds the country code DE and not the name Germany. The version is read from
  // AppInfo, so a new app version does not break the test.
  const std::string body = "\n\n\nDevice: Pixel 7\nAndroid version: Android OS 13 / API-33\nApp version: " +
                           platform::core::AppInfo::Version() +
                           "\nRegion: DE\nAdvertising ID: 38400000-8cf0-11bd-b23e-10b96e40000d\n";
  EXPECT_EQ(messenger.BuildBody(), body);
  // Subject and body are percent-encoded: a line feed becomes %0A, a blank %20 and not a plus
  // sign, a colon %3A and a slash %2F, while hyphens stay. The recipient's @ is left as it is. The
  // version goes through EscapeUrl because its text is not fixed here.
  const std::vector<std::string> opened = {
      "mailto:help@morvell.example?subject=Morvell%20Builder&body=%0A%0A%0ADevice%3A%20Pixel%207%0AAndroid%20version%"
      "3A%20Android%20OS%2013%20%2F%20API-33%0AApp%20version%3A%20" +
      platform::core::EscapeUrl(platform::core::AppInfo::Version()) +
      "%0ARegion%3A%20DE%0AAdvertising%20ID%3A%2038400000-8cf0-11bd-b23e-10b96e40000d%0A"};
  EXPECT_EQ(platform::core::UrlOpener::Opened(), opened);
}

TEST_F(SupportMessengerTest, AFailedRegionLookupReadsNotAvailableAndNoAdvertiserIdLeavesItsLineEmpty) {
  game::frame::GeolocationManager geo("");  // no address: the lookup fails at once
  game::frame::IosSupportMessenger messenger(geo, settings, nullptr);
  messenger.Initialize();
  messenger.StartMessaging().Forget();
  platform::tasks::CurrentScheduler().Step();
  platform::tasks::CurrentScheduler().Step();
  const std::string body = messenger.BuildBody();
  // The fixture's Android text is used here too, so only the label in front of it shows the iOS
  // messenger at work. The line feeds at both ends make the search match a whole line.
  EXPECT_NE(body.find("\niOS version: Android OS 13 / API-33\n"), std::string::npos) << body;
  // Without a provider the line is kept, with its label and the blank after it, instead of being
  // dropped.
  EXPECT_NE(body.find("\nRegion: n/a\nAdvertising ID: \n"), std::string::npos) << body;
  // A failed lookup must not hold the mail back, nor open it twice.
  ASSERT_EQ(platform::core::UrlOpener::Opened().size(), 1u);
}

}  // namespace
