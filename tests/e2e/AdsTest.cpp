// The advertisements in the whole game, headless: a rewarded video started by a probe (until the reward
// popups ask for them) shows its panel in the widget tree, where a script closes it early through UI
// automation, or runs to its end; the answer, the reward event and the analytics follow.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/Program.h"
#include "app/SceneCatalog.h"
#include "platform/core/Lifetime.h"
#include "platform/di/Container.h"
#include "platform/tasks/Task.h"
#include "services/ads/AdsService.h"
#include "support/ConsentSeed.h"
#include "support/TestEnvironment.h"

namespace {

namespace fs = std::filesystem;
using game::services::AdsService;

// The probe fills this in while the program runs, and the test reads it after RunProgram has
// returned. An empty `answer` means that no video was started or its wait never finished, which
// differs from false, a video that ended without a reward.
struct AdNotes {
  std::optional<bool> answer;
  int rewards = 0;
};

// Starts one rewarded video ("spin") as soon as the service announces that one can be had.
class RewardedProbe : public platform::di::IInitializable {
 public:
  RewardedProbe(AdsService& ads, AdNotes& notes) : ads_(ads), notes_(notes) {}
  // The lifetime that Watch is bound to ends first, then both handlers are removed with the same
  // object and method they were added with. The service must still be alive here, since `ads_` is
  // a plain reference.
  ~RewardedProbe() override {
    lifetime_.End();
    ads_.RewardButtonChangeState.Remove(this, &RewardedProbe::OnAvailability);
    ads_.RewardRewarded.Remove(this, &RewardedProbe::OnReward);
  }
  void Initialize() override {
    ads_.RewardButtonChangeState.Add(this, &RewardedProbe::OnAvailability);
    ads_.RewardRewarded.Add(this, &RewardedProbe::OnReward);
  }

 private:
  void OnAvailability(bool available) {
    if (available && !started_) {
      // Set before Watch starts, so that an announcement repeated at any time, even during that
      // call, cannot start a second video.
      started_ = true;
      Watch().BindTo(lifetime_.Ref()).Forget();
    }
  }
  void OnReward() { ++notes_.rewards; }
  platform::tasks::Task<void> Watch() { notes_.answer = co_await ads_.ShowRewardedAwaitable("spin"); }

  AdsService& ads_;
  AdNotes& notes_;
  bool started_ = false;
  platform::core::Lifetime lifetime_;
};

class RewardedProbeInstaller : public platform::di::Installer {
 public:
  explicit RewardedProbeInstaller(AdNotes& notes) : notes_(notes) {}
  void InstallBindings(platform::di::Container& c) override {
    // The notes live outside the container, so a factory method passes them in. Nothing in these
    // tests asks for the probe, hence NonLazy.
    c.BindInterfacesAndSelfTo<RewardedProbe>()
        .FromMethod([this](platform::di::Container& c) {
          return std::make_unique<RewardedProbe>(c.Resolve<AdsService>(), notes_);
        })
        .AsSingle()
        .NonLazy();
  }

 private:
  AdNotes& notes_;
};

std::vector<std::string> AdEvents(const fs::path& file) {
  std::vector<std::string> names;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    // With exceptions off, a malformed line parses to a discarded value, which is no object; its
    // name becomes empty and the line is skipped. A missing file gives an empty list.
    const auto event = nlohmann::json::parse(line, nullptr, false);
    const std::string name = event.is_object() ? event.value("name", "") : "";
    if (name.rfind("ad_", 0) == 0) names.push_back(name);
  }
  return names;
}

class AdsE2eTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  app::Options options;

  AdsE2eTest() {
    options.headless = true;
    options.dataDir = (dir.Path() / "data").string();
  }

  AdNotes Run(const std::string& script) {
    const fs::path file = dir.Path() / "script.json";
    std::ofstream(file) << script;
    options.script = file.string();
    // Without a stored consent the loading would wait at the consent dialog, which these scripts
    // do not answer.
    testsupport::SeedConfirmedConsent(options.dataDir);
    AdNotes notes;
    app::SceneCatalog catalog = app::GameCatalog();
    // The installer keeps a reference to the local `notes`, which is sound because the run ends
    // before this method returns.
    catalog.AddProjectInstaller([&notes] { return std::make_unique<RewardedProbeInstaller>(notes); });
    const app::RunResult result = app::RunProgram(options, catalog);
    EXPECT_EQ(result.exitCode, 0) << result.error;
    return notes;
  }
  std::vector<std::string> ProductAdEvents() const {
    return AdEvents(dir.Path() / "data" / "analytics" / "product.jsonl");
  }
};

TEST_F(AdsE2eTest, ARewardedVideoClosedEarlyThroughTheUiGivesNoReward) {
  // The close comes about two seconds after the panel appears, while the countdown still runs; the
  // last half second leaves time for the answer to arrive.
  const AdNotes notes = Run(R"([
    {"waitFor": "AdsSdkPanel/Close", "timeout": 10},
    {"expectText": {"path": "AdsSdkPanel/Card/Countdown", "contains": "Reward in"}},
    {"wait": 2},
    {"tap": "AdsSdkPanel/Close"},
    {"wait": 0.5}
  ])");
  ASSERT_TRUE(notes.answer.has_value());
  EXPECT_FALSE(*notes.answer);
  EXPECT_EQ(notes.rewards, 0);
  // The whole list is compared, so order and repeats count: a closed video leaves the tap and the
  // start but no "ad_rewarded_show".
  EXPECT_EQ(ProductAdEvents(), (std::vector<std::string>{"ad_rewarded_tap", "ad_rewarded_start"}));
}

TEST_F(AdsE2eTest, ARewardedVideoLeftAloneEndsByItselfAndPays) {
  // Nothing is tapped here: the twelve seconds must cover the rest of the video and the answer
  // after it.
  const AdNotes notes = Run(R"([
    {"waitFor": "AdsSdkPanel/Close", "timeout": 10},
    {"wait": 12}
  ])");
  ASSERT_TRUE(notes.answer.has_value());
  EXPECT_TRUE(*notes.answer);
  EXPECT_EQ(notes.rewards, 1);
  EXPECT_EQ(ProductAdEvents(), (std::vector<std::string>{"ad_rewarded_tap", "ad_rewarded_start", "ad_rewarded_show"}));
}

}  // namespace
