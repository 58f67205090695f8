/*
 * Drives five simulated analytics SDKs (product, metrics, attribution, social and backend) and
 * checks what they send, when, and in which form. Sent events go to an SdkRecorder, which keeps
 * them in memory and can append them as JSON lines to a file per SDK; the tests read both sides.
 * The fixture owns a temporary folder, preferences and a scheduler, and delayed answers arrive
 * when a test steps that scheduler. Most tests follow the same path: start an SDK, set its switch,
 * send, then compare the recorder with the file.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/sdk/analytics/AnalyticsSdks.h"
#include "platform/tasks/Scheduler.h"
#include "support/TestEnvironment.h"

using platform::core::EnumValue;
using platform::core::ParamMap;
using platform::core::Preferences;
using platform::sdk::AnalyticsSdks;
using platform::sdk::AnalyticsSdkSettings;
using platform::sdk::SdkRecorder;

namespace {

// Parses a file with one JSON document per line. A file that cannot be read gives an empty list,
// so callers check the count before they index. A malformed line makes parse throw, which fails
// the test.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  const auto text = platform::core::ReadTextFile(file);
  if (!text) return lines;
  std::size_t start = 0;
  while (start < text->size()) {
    const std::size_t end = text->find('\n', start);
    EXPECT_NE(end, std::string::npos) << "every line ends with a line break";
    // Needed to end the loop: npos + 1 wraps around to 0, so an unfinished last line would start
    // the reading over again from the top.
    if (end == std::string::npos) break;
    lines.push_back(nlohmann::json::parse(text->substr(start, end - start)));
    // Skips the line break. For "{}\n{}\n" the starts are 0 and 3, and then 6, the size, ends the
    // loop.
    start = end + 1;
  }
  return lines;
}

// The members are public because the SdkCase functions reach them from outside the class.
class AnalyticsSdkTest : public ::testing::Test {
 public:
  testsupport::TempDir dir;
  Preferences preferences{dir.Path() / "preferences.json"};
  platform::tasks::ScopedScheduler scheduler;
  // Declared last because it uses the folder and the preferences above; it is also destroyed
  // first, while those and the scheduler still exist. The final pair is for the social SDK: its
  // init succeeds, with a delay of 0 ms.
  AnalyticsSdks sdks{AnalyticsSdkSettings{dir.Path() / "analytics", true, {true, 0}}, &preferences};

  void InitSocial() {
    sdks.social.Init(nullptr);
    // Even with no delay the answer comes through the scheduler, so one step is needed before the
    // SDK counts as initialized.
    scheduler.Get().Step();
    ASSERT_TRUE(sdks.social.IsInitialized());
  }
};

// Each stand-in, made ready to send; `consent` sets its own switch; `send` sends one event named so.
struct SdkCase {
  const char* file;
  // Takes the whole fixture rather than the SDKs alone, because starting the social SDK also means
  // stepping the scheduler.
  std::function<void(AnalyticsSdkTest&)> prepare;
  std::function<void(AnalyticsSdks&, bool)> consent;
  std::function<void(AnalyticsSdks&, const std::string&)> send;
  std::function<SdkRecorder&(AnalyticsSdks&)> recorder;
};

// Hides the differences between the SDKs behind one set of functions, so a test can treat them
// alike. Attribution needs two calls to start, and its switch is inverted: consent on means
// Stop(false). The backend has nothing to prepare.
std::vector<SdkCase> AllSdks() {
  // Captured by value in the functions below, since they are called after this local is gone.
  const ParamMap params{{"level_id", std::string("House")}};
  return {
      {"product.jsonl", [](AnalyticsSdkTest& t) { t.sdks.product.Init("product-key"); },
       [](AnalyticsSdks& s, bool on) { s.product.SetAutomaticSessions(on); },
       [params](AnalyticsSdks& s, const std::string& name) { s.product.LogEvent(name, params); },
       [](AnalyticsSdks& s) -> SdkRecorder& { return s.product.Recorder(); }},
      {"metrics.jsonl", [](AnalyticsSdkTest& t) { t.sdks.metrics.Activate("metrics-key"); },
       [](AnalyticsSdks& s, bool on) { s.metrics.SetStatisticsSending(on); },
       [params](AnalyticsSdks& s, const std::string& name) { s.metrics.ReportEvent(name, params); },
       [](AnalyticsSdks& s) -> SdkRecorder& { return s.metrics.Recorder(); }},
      {"attribution.jsonl",
       [](AnalyticsSdkTest& t) {
         t.sdks.attribution.InitSdk("attribution-key", "com.morvell.builder", nullptr);
         t.sdks.attribution.StartSdk();
       },
       [](AnalyticsSdks& s, bool on) { s.attribution.Stop(!on); },
       [](AnalyticsSdks& s, const std::string& name) {
         s.attribution.SendEvent(name, {{"level_id", "House"}});
       },
       [](AnalyticsSdks& s) -> SdkRecorder& { return s.attribution.Recorder(); }},
      {"social.jsonl", [](AnalyticsSdkTest& t) { t.InitSocial(); },
       [](AnalyticsSdks& s, bool on) { s.social.SetAutoLogAppEventsEnabled(on); },
       [params](AnalyticsSdks& s, const std::string& name) { s.social.LogAppEvent(name, std::nullopt, params); },
       [](AnalyticsSdks& s) -> SdkRecorder& { return s.social.Recorder(); }},
      {"backend.jsonl", [](AnalyticsSdkTest&) {},
       [](AnalyticsSdks& s, bool on) { s.backend.SetAnalyticsCollectionEnabled(on); },
       [](AnalyticsSdks& s, const std::string& name) {
         s.backend.LogEvent(name, {{"level_id", std::string("House")}});
       },
       [](AnalyticsSdks& s) -> SdkRecorder& { return s.backend.Recorder(); }},
  };
}

// The switch goes off, on and off with one event in each state. One recorded name and one line in
// the file show that events sent while off are dropped, not kept until the switch comes on, and
// that switching off works again after it was on.
TEST_F(AnalyticsSdkTest, EachSdkWritesOnlyWhileItsOwnSwitchIsOn) {
  for (const SdkCase& c : AllSdks()) {
    SCOPED_TRACE(c.file);
    c.prepare(*this);
    const auto file = dir.Path() / "analytics" / c.file;
    c.consent(sdks, false);
    c.send(sdks, "while_off");
    c.consent(sdks, true);
    c.send(sdks, "while_on");
    c.consent(sdks, false);
    c.send(sdks, "off_again");

    EXPECT_EQ(c.recorder(sdks).SentNames(), std::vector<std::string>{"while_on"});
    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "while_on");
    EXPECT_EQ(lines[0]["params"][0]["key"], "level_id");
    EXPECT_EQ(lines[0]["params"][0]["type"], "text");
    EXPECT_EQ(lines[0]["params"][0]["value"], "House");
  }
}

TEST_F(AnalyticsSdkTest, NothingIsSentBeforeAnSdkIsStarted) {
  // Every switch is on as the SDKs ship, except the product SDK's sessions.
  sdks.product.SetAutomaticSessions(true);
  // Each of the four SDKs lacks a step here: product and social their Init, metrics its Activate,
  // and attribution its StartSdk. The backend is left out because it sends without being started.
  sdks.product.LogEvent("e", {});
  sdks.metrics.ReportEvent("e", {});
  sdks.attribution.InitSdk("attribution-key", "com.morvell.builder", nullptr);
  sdks.attribution.SendEvent("e", {});  // initialised, not started
  sdks.social.LogAppEvent("e", std::nullopt, {});
  for (const auto* recorder :
       {&sdks.product.Recorder(), &sdks.metrics.Recorder(), &sdks.attribution.Recorder(), &sdks.social.Recorder()}) {
    EXPECT_TRUE(recorder->Sent().empty());
  }
  // The folder must not exist either: building the SDKs creates nothing on disk.
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "analytics"));
}

TEST_F(AnalyticsSdkTest, StopBeforeStartKeepsTheAttributionSdkSilent) {
  // Stopping comes before init and start, and neither of those may lift it. After Stop(false) only
  // new events go out; the one sent while stopped stays lost.
  sdks.attribution.Stop(true);
  sdks.attribution.InitSdk("attribution-key", "com.morvell.builder", nullptr);
  sdks.attribution.StartSdk();
  sdks.attribution.SendEvent("stopped", {});
  sdks.attribution.Stop(false);
  sdks.attribution.SendEvent("resumed", {});
  EXPECT_EQ(sdks.attribution.Recorder().SentNames(), std::vector<std::string>{"resumed"});
}

TEST_F(AnalyticsSdkTest, JsonLineKeepsTheOrderAndTheKindOfEveryParameter) {
  // Fixes the time so the stamp can be compared as text. The 250 ms appear as ".25", without the
  // trailing zero.
  platform::core::SetClock(std::make_unique<platform::core::Clock>(
      platform::core::Clock::Mode::Simulated,
      platform::core::DateTime(2024, 5, 1, 10, 0, 0, 250, platform::core::DateTimeKind::Utc)));
  sdks.product.Init("product-key");
  sdks.product.SetAutomaticSessions(true);
  // One parameter for each kind, with awkward values among them: a number beyond 32 bits, a float
  // that is not exact in binary, a null, a NaN and the smallest subnormals.
  const ParamMap params{{"event_timestamp", std::int64_t{1714557600250}},
                        {"coins", std::string("1.23M")},
                        {"floor", std::int32_t{3}},
                        {"prc_model", 0.1f},
                        {"ratio", 2.5},
                        {"is_rewarded", true},
                        {"setting_type", EnumValue{2, "feedback"}},
                        {"nothing", platform::core::ParamNull{}},
                        {"odd", std::numeric_limits<float>::quiet_NaN()},
                        {"tiny", std::numeric_limits<double>::denorm_min()},
                        {"tinyFloat", std::numeric_limits<float>::denorm_min()}};
  sdks.product.LogEvent("game_settings_saved", params);

  const auto lines = ReadLines(dir.Path() / "analytics" / "product.jsonl");
  ASSERT_EQ(lines.size(), 1u);
  const auto& line = lines[0];
  EXPECT_EQ(line["name"], "game_settings_saved");
  EXPECT_EQ(line["time"], "2024-05-01T10:00:00.25Z");
  const auto& p = line["params"];
  ASSERT_EQ(p.size(), params.Size());
  const std::vector<std::string> keys = {"event_timestamp", "coins",   "floor", "prc_model", "ratio",    "is_rewarded",
                                         "setting_type",    "nothing", "odd",   "tiny",      "tinyFloat"};
  const std::vector<std::string> types = {"int64", "text", "int32", "float",  "double", "bool",
                                          "enum",  "null", "float", "double", "float"};
  // Keys and types are compared by position, so a writer that sorted the parameters would fail
  // here: "coins" would move ahead of "event_timestamp".
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(p[i]["key"], keys[i]);
    EXPECT_EQ(p[i]["type"], types[i]) << keys[i];
  }
  EXPECT_EQ(p[0]["value"].get<std::int64_t>(), 1714557600250);
  EXPECT_EQ(p[1]["value"], "1.23M");
  EXPECT_EQ(p[2]["value"], 3);
  EXPECT_EQ(p[3]["value"].dump(), "0.1");  // the float's own shortest text, not its double widening
  EXPECT_EQ(p[4]["value"], 2.5);
  EXPECT_EQ(p[5]["value"], true);
  // An enum keeps its number as the value and carries its name in a separate field.
  EXPECT_EQ(p[6]["value"], 2);
  EXPECT_EQ(p[6]["name"], "feedback");
  EXPECT_TRUE(p[7]["value"].is_null());
  // JSON has no number for NaN, so it is written as text while the type still says float.
  EXPECT_EQ(p[8]["value"], "NaN");
  // Subnormal numbers keep their value (a conversion that reports underflow would lose the event).
  EXPECT_EQ(p[9]["value"].get<double>(), std::numeric_limits<double>::denorm_min());
  // Read as a double, which holds every float exactly, and then narrowed to compare with the
  // original.
  EXPECT_EQ(static_cast<float>(p[10]["value"].get<double>()), std::numeric_limits<float>::denorm_min());
}

TEST_F(AnalyticsSdkTest, KeysReachNeitherTheLogNorTheRecordedCalls) {
  // Has to exist before the first call, so that the messages logged during init are captured as
  // well.
  platform::log::LogCapture capture;
  const std::string secrets[] = {"secret-product-key", "secret-metrics-key", "SecretDeveloperKey0000"};
  sdks.product.Init(secrets[0]);
  // Logging and, further down, the attribution debug mode are switched on so that their extra
  // output is searched too.
  sdks.product.SetLogging(true);
  sdks.product.SetAutomaticSessions(true);
  sdks.product.LogEvent("e", {});
  sdks.metrics.Activate(secrets[1]);
  sdks.attribution.SetIsDebug(true);
  sdks.attribution.InitSdk(secrets[2], "com.morvell.builder", nullptr);
  sdks.attribution.StartSdk();
  // The key can be asked about but is not handed out: the caller passes a candidate and gets a yes
  // or no. These checks also show that the keys did arrive, without which the search below would
  // prove little.
  EXPECT_TRUE(sdks.product.InitializedWith(secrets[0]));
  EXPECT_TRUE(sdks.metrics.ActivatedWith(secrets[1]));
  EXPECT_TRUE(sdks.attribution.InitializedWith(secrets[2]));

  // Log entries and recorded calls go into one list, and each text is searched for all three keys,
  // so a key that turned up in another SDK's output would be found too.
  std::vector<std::string> texts;
  for (const auto& entry : capture.Entries()) texts.push_back(entry.text);
  for (const auto* recorder : {&sdks.product.Recorder(), &sdks.metrics.Recorder(), &sdks.attribution.Recorder()}) {
    for (const auto& call : recorder->Calls()) texts.push_back(call);
  }
  for (const auto& text : texts) {
    for (const auto& secret : secrets) EXPECT_EQ(text.find(secret), std::string::npos) << text;
  }
}

TEST_F(AnalyticsSdkTest, AnEmptyKeyLeavesTheSdkUnstartedAndSaysSo) {
  platform::log::LogCapture capture;
  sdks.product.Init("");
  sdks.metrics.Activate("");
  sdks.attribution.InitSdk("", "com.morvell.builder", nullptr);
  sdks.attribution.StartSdk();
  EXPECT_FALSE(sdks.product.IsInitialized());
  EXPECT_FALSE(sdks.metrics.IsActivated());
  EXPECT_FALSE(sdks.attribution.IsStarted());
  // Three errors for four calls: StartSdk after the refused InitSdk must not add one of its own.
  EXPECT_EQ(capture.Count(platform::log::Level::Error), 3);
}

TEST_F(AnalyticsSdkTest, SocialInitAnswersOnTheMainThreadAfterItsDelayAndCanBeRetried) {
  sdks.social.SetInitDelayMs(500);
  sdks.social.SetInitSucceeds(false);
  int completions = 0;
  sdks.social.Init([&] { ++completions; });
  EXPECT_EQ(completions, 0);  // never inside the call
  // The frames add up to simulated time: 0.4 s is short of the 500 ms delay, and 0.4 + 0.2 = 0.6 s
  // is past it.
  platform::tasks::RunFrame(0.4f);
  EXPECT_EQ(completions, 0);
  platform::tasks::RunFrame(0.2f);
  // The completion runs after a failed init as well, so a caller has to ask IsInitialized() to
  // learn the result.
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(sdks.social.IsInitialized());

  sdks.social.SetInitSucceeds(true);
  bool initialisedInCompletion = false;
  // Reads the state from inside the completion: the SDK must already count as initialized when it
  // calls back, since callers start sending from there.
  sdks.social.Init([&] { initialisedInCompletion = sdks.social.IsInitialized(); });
  platform::tasks::RunFrame(0.6f);
  EXPECT_TRUE(initialisedInCompletion);
}

TEST_F(AnalyticsSdkTest, SocialCompletionsDueAfterTheSdkIsGoneNeverRun) {
  bool ran = false;
  {
    // Lives only in this block, so it is destroyed with its 500 ms answer still pending.
    platform::sdk::SocialSdk social({}, {true, 500});
    social.Init([&] { ran = true; });
  }
  // A full second passes the due time; an answer that was still scheduled would run now and touch
  // an SDK that no longer exists.
  platform::tasks::RunFrame(1.0f);
  EXPECT_FALSE(ran);
}

TEST_F(AnalyticsSdkTest, DeviceIdIsMadeOnceAndKeptForLaterRuns) {
  const std::string id = sdks.attribution.GetDeviceId();
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(sdks.attribution.GetDeviceId(), id);

  // The fixture's own preferences are still open at this point, so the id must have reached the
  // file when it was made, not at shutdown.
  Preferences reopened(dir.Path() / "preferences.json");  // a later run reads the saved file
  platform::sdk::AttributionSdk later(reopened);
  EXPECT_EQ(later.GetDeviceId(), id);

  testsupport::TempDir other;
  Preferences otherInstall(other.Path() / "preferences.json");
  // A separate preferences file plays a second installation, which must get an id of its own.
  EXPECT_NE(platform::sdk::AttributionSdk(otherInstall).GetDeviceId(), id);
}

TEST_F(AnalyticsSdkTest, BackendLinesStayWholeWhenThreadsLogAtOnce) {
  constexpr int kThreads = 4;
  constexpr int kEach = 50;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop goes on changing it while the threads run.
    threads.emplace_back([this, t] {
      for (int i = 0; i < kEach; ++i) {
        sdks.backend.LogEvent("bi_install", {{"thread", std::int64_t{t}}, {"n", std::int64_t{i}}, {"x", 0.5}});
      }
    });
  }
  // All writers must be finished before the file is read, or the last lines could be missing or
  // cut off.
  for (auto& thread : threads) thread.join();

  const auto lines = ReadLines(dir.Path() / "analytics" / "backend.jsonl");
  // 4 threads with 50 events each give 200 lines. Lines mixed into each other would already fail
  // to parse in ReadLines.
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kEach));
  std::set<std::pair<std::int64_t, std::int64_t>> seen;
  for (const auto& line : lines) {
    ASSERT_EQ(line["params"].size(), 3u);
    EXPECT_EQ(line["params"][2]["type"], "double");
    seen.insert({line["params"][0]["value"].get<std::int64_t>(), line["params"][1]["value"].get<std::int64_t>()});
  }
  // Each (thread, n) pair is sent once, so a set as large as the list means that no event was
  // written twice in place of another.
  EXPECT_EQ(seen.size(), lines.size());
}

TEST(BackendAnalyticsSdk, AWaitingSdkHoldsEventsUntilItsSwitchIsFirstSet) {
  using platform::sdk::BackendAnalyticsSdk;
  struct Case {
    const char* name;
    bool firstSwitch;
    std::vector<std::string> sent;
  };
  // The first setting of the switch decides about the held events: on sends "a" and "b" ahead of
  // "c", off discards them. The count of held events is 0 afterwards either way.
  const Case cases[] = {{"switched on", true, {"a", "b", "c"}}, {"switched off", false, {}}};
  for (const auto& c : cases) {
    BackendAnalyticsSdk sdk({}, /*waitForCollectionSwitch=*/true);
    sdk.LogEvent("a");
    sdk.LogEvent("b", {{"n", std::int64_t{2}}});
    EXPECT_TRUE(sdk.Recorder().Sent().empty()) << c.name;
    EXPECT_EQ(sdk.HeldCount(), 2u) << c.name;
    sdk.SetAnalyticsCollectionEnabled(c.firstSwitch);
    sdk.LogEvent("c");
    EXPECT_EQ(sdk.Recorder().SentNames(), c.sent) << c.name << ": held in order, then as the switch says";
    EXPECT_EQ(sdk.HeldCount(), 0u) << c.name;
  }
  BackendAnalyticsSdk plain;
  plain.LogEvent("a");
  EXPECT_EQ(plain.Recorder().SentNames(), std::vector<std::string>{"a"}) << "without waiting, on as it ships";
}

TEST(AnalyticsSdks, FilesGoToTheDataFolderUnlessToldOtherwise) {
  testsupport::TempDir dir;
  // Set before the SDKs are built, because empty settings make them take their folder from here.
  platform::core::SetDataFolder(dir.Path());
  Preferences preferences(dir.Path() / "preferences.json");
  {
    AnalyticsSdks sdks({}, &preferences);
    EXPECT_EQ(sdks.Folder(), dir.Path() / "analytics");
    EXPECT_EQ(sdks.backend.Recorder().File(), dir.Path() / "analytics" / "backend.jsonl");
    sdks.backend.LogEvent("bi_install");
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "analytics" / "backend.jsonl"));
  }
  {
    // An empty folder with the flag off keeps events in memory: the recorder still lists the
    // event, but no metrics file appears in the data folder.
    AnalyticsSdks memoryOnly(AnalyticsSdkSettings{{}, false, {}}, &preferences);
    EXPECT_TRUE(memoryOnly.Folder().empty());
    memoryOnly.metrics.Activate("metrics-key");
    memoryOnly.metrics.ReportEvent("e", {});
    EXPECT_EQ(memoryOnly.metrics.Recorder().SentNames().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "analytics" / "metrics.jsonl"));
  }
  // The data folder is global, so it is cleared before the temporary one goes away and later tests
  // could pick it up.
  platform::core::SetDataFolder({});
}

TEST(SdkRecorder, AWriteThatFailsKeepsTheEventAndWarnsOnce) {
  testsupport::TempDir dir;
  // A directory of that name cannot be opened as a file for writing, so each append fails.
  std::filesystem::create_directories(dir.Path() / "blocked.jsonl");  // a folder where the file should be
  SdkRecorder recorder(dir.Path() / "blocked.jsonl");
  platform::log::LogCapture capture;
  recorder.RecordSent("a", {});
  recorder.RecordSent("b", {});
  EXPECT_EQ(recorder.SentNames(), (std::vector<std::string>{"a", "b"}));
  // Two failed writes but one warning, so a broken disk does not flood the log with a message per
  // event.
  EXPECT_EQ(capture.Count(platform::log::Level::Warning), 1);
}

}  // namespace
