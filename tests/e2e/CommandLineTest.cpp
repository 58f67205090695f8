// The real program as a user runs it, in child processes: what --help and the README say, the README's
// example script, signals, a second instance and a read-only data folder, and headless runs that
// repeat themselves.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/SceneCatalog.h"
#include "platform/core/BuildInfo.h"
#include "support/ChildProcess.h"
#include "support/ConsentSeed.h"
#include "support/TestEnvironment.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string LastLine(const std::string& text) {
  std::string trimmed = text;
  while (!trimmed.empty() && trimmed.back() == '\n') trimmed.pop_back();
  const auto at = trimmed.rfind('\n');
  return at == std::string::npos ? trimmed : trimmed.substr(at + 1);
}

int Count(const std::string& text, const std::string& needle) {
  int n = 0;
  for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}

using testsupport::Outcome;
using testsupport::ReadAll;

// morvell-builder as a child process, with its output in files of `work`.
class Child : public testsupport::ChildProcess {
 public:
  Child(const std::vector<std::string>& args, const fs::path& work, std::optional<uid_t> asUser = std::nullopt)
      : ChildProcess(MORVELL_PROGRAM, args, work, asUser) {}
};

class CommandLine : public ::testing::Test {
 protected:
  testsupport::TempDir dir;

  Outcome Run(const std::vector<std::string>& args) { return Child(args, dir.Path()).Wait(); }

  // Waits (bounded) until `file` exists and holds `text`. (The log is no signpost: it is flushed on
  // warnings only.)
  static bool WaitForFile(const fs::path& file, const std::string& text = "") {
    for (int i = 0; i < 3000; ++i) {
      if (fs::exists(file) && ReadAll(file).find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }

  fs::path Write(const std::string& name, const std::string& text) {
    const fs::path file = dir.Path() / name;
    std::ofstream(file) << text;
    return file;
  }
};

// The README's example script: the first indented JSON array after "For example" in its Scripts section.
std::string ReadmeScript() {
  const std::string readme = ReadAll(MORVELL_README);
  const auto section = readme.find("## Scripts");
  const auto example = readme.find("For example", section);
  const auto begin = readme.find("\n    [", example);
  const auto end = readme.find("\n    ]", begin);
  if (section == std::string::npos || example == std::string::npos || begin == std::string::npos ||
      end == std::string::npos)
    return "";
  return readme.substr(begin + 1, end + 6 - begin);
}

}  // namespace

TEST_F(CommandLine, HelpAndVersionSayWhatTheProgramTakesAsTheReadmeDoes) {
  const Outcome help = Run({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  const std::string readme = ReadAll(MORVELL_README);
  // Every option of the README's table, with its meaning, and --help and --version among them.
  const std::regex row(R"(\n\| `(--[a-z-]+))");
  std::vector<std::string> options;
  for (std::sregex_iterator it(readme.begin(), readme.end(), row), end; it != end; ++it) options.push_back((*it)[1]);
  EXPECT_GE(options.size(), 13u);
  for (const std::string& option : options) EXPECT_NE(help.out.find("  " + option), std::string::npos) << option;
  for (const char* option : {"--help", "--version"})
    EXPECT_NE(std::find(options.begin(), options.end(), option), options.end()) << option << " in the README";
  // Every demo scene the catalog has, in both.
  for (const std::string& scene : app::GameCatalog().DemoSceneNames()) {
    EXPECT_NE(help.out.find(" " + scene), std::string::npos) << scene;
    EXPECT_NE(readme.find("`" + scene + "`"), std::string::npos) << scene << " in the README";
  }
  const Outcome version = Run({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out,
            std::string(platform::core::build::kProductName) + " " + platform::core::build::kVersion + "\n");
}

TEST_F(CommandLine, TheReadmeExampleScriptRunsAsWritten) {
  const std::string script = ReadmeScript();
  ASSERT_FALSE(script.empty()) << "no example script in the README";
  Write("example.json", script);
  const Outcome run = Run({"--headless", "--data-dir", "data", "--script", "example.json"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // Its dumpUi step writes relative to the working folder.
  const std::regex dump(R"re("dumpUi": "([^"]+)")re");
  std::smatch found;
  ASSERT_TRUE(std::regex_search(script, found, dump));
  EXPECT_TRUE(nlohmann::json::parse(ReadAll(dir.Path() / found[1].str()), nullptr, false).is_object());
}

// Ctrl-C or SIGTERM ends a headless run like its --seconds end: the background, the saves, the quit,
// exit code 0, and the step that was playing named in the log.
TEST_F(CommandLine, ASignalEndsAHeadlessRunLikeTheEndOfItsTime) {
  const fs::path script =
      Write("long.json", R"([{"waitFor": "Canvas"}, {"dumpUi": "playing.json"}, {"wait": 100000}])");
  for (const int signal : {SIGINT, SIGTERM}) {
    const std::string name = signal == SIGINT ? "SIGINT" : "SIGTERM";
    const fs::path data = dir.Path() / ("data-" + name);
    testsupport::SeedConfirmedConsent(data);  // else the loading waits at the consent dialog
    fs::remove(dir.Path() / "playing.json");
    Child child({"--headless", "--data-dir", data.string(), "--script", script.string()}, dir.Path());
    ASSERT_TRUE(WaitForFile(dir.Path() / "playing.json")) << name;
    child.Signal(signal);
    const Outcome run = child.Wait();
    EXPECT_EQ(run.signal, 0) << name;
    EXPECT_EQ(run.exitCode, 0) << name << ": " << run.err;
    const std::string log = ReadAll(data / "morvell-builder.log");
    EXPECT_NE(log.find(name + ": the run ends as at the end of its time"), std::string::npos) << name;
    EXPECT_NE(log.find("the script's step 3 (wait)"), std::string::npos) << name;
    EXPECT_NE(log.find("ended (exit code 0)"), std::string::npos) << name;
    for (const char* record : {"UserInventory", "UserData", "PlayerData", "AnalyticsData"}) {
      const auto saved =
          nlohmann::json::parse(ReadAll(data / "Saves" / (std::string(record) + ".sav")), nullptr, false);
      EXPECT_TRUE(saved.is_object()) << name << ": " << record;
    }
    for (const auto& e : fs::directory_iterator(data / "Saves"))
      EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
  }
}

// A second instance on one data folder is refused at start with one line naming the folder; the lock
// goes with the first instance, also when it is killed.
TEST_F(CommandLine, ASecondInstanceOnTheDataFolderIsRefused) {
  const fs::path data = dir.Path() / "data";
  Child first({"--headless", "--data-dir", data.string(), "--seconds", "1e9"}, dir.Path());
  ASSERT_TRUE(WaitForFile(data / "morvell-builder.lock", std::to_string(first.Pid())));
  const Outcome second = Run({"--headless", "--data-dir", data.string(), "--seconds", "1"});
  EXPECT_EQ(second.exitCode, 1);
  const std::string line = LastLine(second.err);
  EXPECT_EQ(
      line.rfind("morvell-builder: the data folder " + data.string() + " is in use by another morvell-builder", 0), 0u)
      << second.err;
  EXPECT_EQ(Count(second.err, "\n"), 1) << "one line, nothing else: " << second.err;

  first.Signal(SIGKILL);
  EXPECT_EQ(first.Wait().signal, SIGKILL);
  const Outcome third = Run({"--headless", "--data-dir", data.string(), "--seconds", "0"});
  EXPECT_EQ(third.exitCode, 0) << third.err;
}

TEST_F(CommandLine, AReadOnlyDataFolderIsRefusedWithOneLine) {
  const fs::path data = dir.Path() / "read-only";
  fs::create_directories(data);
  fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  // Root writes anywhere: the program then runs as nobody, for whom the folder is read-only.
  const std::optional<uid_t> user = ::geteuid() == 0 ? std::optional<uid_t>(65534) : std::nullopt;
  const Outcome run = Child({"--headless", "--data-dir", data.string(), "--seconds", "1"}, dir.Path(), user).Wait();
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_EQ(Count(run.err, "\n"), 1) << "one line: " << run.err;
  EXPECT_EQ(run.err.rfind("morvell-builder: the data folder " + data.string() + " cannot be written (", 0), 0u)
      << run.err;
  EXPECT_NE(run.err.find("Permission denied"), std::string::npos) << run.err;
  EXPECT_TRUE(fs::is_empty(data)) << "nothing written";
}

// ---- headless runs repeat themselves

// A served file applies in every run, however the threads of the run are scheduled.
TEST_F(CommandLine, AServedFileIsAppliedInEveryRun) {
  const fs::path served = Write("remote.json", R"({"offline_max_seconds": 123})");
  const fs::path data = dir.Path() / "data";
  constexpr int kRuns = 20;
  for (int i = 0; i < kRuns; ++i) {
    const Outcome run =
        Run({"--headless", "--data-dir", data.string(), "--seconds", "5", "--remote-config", served.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }
  EXPECT_EQ(Count(ReadAll(data / "morvell-builder.log"), "Remote config updated (from the server: true)"), kRuns);
}

// A server that takes 300 ms of real time answers within 5 simulated seconds: simulated time waits.
TEST_F(CommandLine, ASlowServerIsAppliedWithinTheRunsSeconds) {
  httplib::Server server;
  server.Get("/config", [](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(300ms);
    res.set_content(R"({"offline_max_seconds": 321})", "application/json");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  std::thread serving([&] { server.listen_after_bind(); });
  const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/config";
  for (int i = 0; i < 5; ++i) {
    const fs::path data = dir.Path() / ("data-" + std::to_string(i));
    const Outcome run = Run({"--headless", "--data-dir", data.string(), "--seconds", "5", "--remote-config", url});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Count(ReadAll(data / "morvell-builder.log"), "Remote config updated (from the server: true)"), 1)
        << "run " << i + 1;
  }
  server.stop();
  serving.join();
}

// Two runs of one script on fresh folders leave the same saves and analytics files, times aside (the
// headless wall clock starts at the real time).
TEST_F(CommandLine, TwoRunsOfOneScriptLeaveTheSameFiles) {
  const fs::path script = Write("play.json", R"([{"waitFor": "Canvas"}, {"wait": 35}, {"focus": false},
      {"focus": true}, {"jumpClock": 7200}, {"tapAt": [270, 480]}, {"wait": 2}])");
  const fs::path served = Write("remote.json", R"({"offline_max_seconds": 123})");
  auto files = [](const fs::path& data) {
    std::map<std::string, std::string> found;
    const std::regex isoTime(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d+)?(Z|[+-]\d\d:\d\d)?)");
    const std::regex epochMs(R"(\b1\d{12}\b)");
    for (const char* folder : {"Saves", "analytics", "backend"})
      for (const auto& e : fs::directory_iterator(data / folder)) {
        const std::string text = ReadAll(e.path());
        found[std::string(folder) + "/" + e.path().filename().string()] =
            std::regex_replace(std::regex_replace(text, isoTime, "<time>"), epochMs, "<ms>");
      }
    return found;
  };
  std::vector<std::map<std::string, std::string>> runs;
  for (const char* name : {"first", "second"}) {
    const fs::path data = dir.Path() / name;
    testsupport::SeedConfirmedConsent(data);  // else the loading waits at the consent dialog
    const Outcome run = Run(
        {"--headless", "--data-dir", data.string(), "--script", script.string(), "--remote-config", served.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    runs.push_back(files(data));
  }
  EXPECT_GE(runs[0].size(), 8u);
  for (const auto& [file, text] : runs[0]) {
    ASSERT_TRUE(runs[1].contains(file)) << file;
    EXPECT_EQ(runs[1].at(file), text) << file;
  }
  EXPECT_EQ(runs[0].size(), runs[1].size());
}
