// The scene flow on the manual clock: the loading scene's steps in order, the consent check it waits
// for (and goes past when it fails), the two flags of its unload in either order, and the Ui scene's
// first windows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameWorld.h"
#include "config/GameRemoteConfig.h"
#include "foundation/Signals.h"
#include "frame/GameScenes.h"
#include "frame/LoadingSceneIniter.h"
#include "frame/UiSceneController.h"
#include "platform/core/AppInfo.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "services/analytics/IAnalytics.h"
#include "services/audio/AudioSetup.h"
#include "services/audio/SoundLibrary.h"
#include "services/consent/IGdprChecker.h"
#include "ui/LoadingBarWidget.h"

namespace {

namespace di = platform::di;
namespace engine = platform::engine;
using Log = std::vector<std::string>;

// The consent check as the test drives it: the check waits until Settle (or fails at once), and the
// analytics choice is handed over when it settles, as the consent module does.
class FakeConsent : public game::services::IGdprChecker {
 public:
  FakeConsent(Log& log, game::services::IAnalyticsService& analytics, bool fails)
      : log_(log), analytics_(analytics), fails_(fails) {}
  platform::tasks::Task<void> CheckGdprPolicy() override {
    log_.push_back("consent asked");
    if (fails_) throw std::runtime_error("the region lookup broke");
    co_await settled_.GetTask();
  }
  void ShowGdprSettings() override {}
  bool CanShowGdpr() const override { return false; }
  void Settle() {
    analytics_.ShareData(true);
    settled_.TrySetResult();
  }

 private:
  Log& log_;
  game::services::IAnalyticsService& analytics_;
  bool fails_;
  platform::tasks::TaskCompletionSource<void> settled_;
};

struct Notes {
  Log log;
  FakeConsent* consent = nullptr;
  bool consentFails = false;
  int loadingUnloads = 0;
};

class ConsentInstaller : public di::Installer {
 public:
  explicit ConsentInstaller(Notes& notes) : notes_(notes) {}
  void InstallBindings(di::Container& c) override {
    Notes& notes = notes_;
    c.Bind<game::services::IGdprChecker>()
        .FromMethod([&notes](di::Container& c) {
          auto consent = std::make_unique<FakeConsent>(notes.log, c.Resolve<game::services::IAnalyticsService>(),
                                                       notes.consentFails);
          notes.consent = consent.get();
          return consent;
        })
        .AsSingle();
  }

 private:
  Notes& notes_;
};

// Logs "<scene> started" when the scene's context initialises.
class Started : public di::IInitializable {
 public:
  Started(Log& log, std::string scene) : log_(log), scene_(std::move(scene)) {}
  void Initialize() override { log_.push_back(scene_ + " started"); }

 private:
  Log& log_;
  std::string scene_;
};

class StartedInstaller : public di::Installer {
 public:
  StartedInstaller(Log& log, std::string scene) : log_(log), scene_(std::move(scene)) {}
  void InstallBindings(di::Container& c) override {
    c.BindInterfacesTo<Started>().FromMethod([this] { return std::make_unique<Started>(log_, scene_); }).AsSingle();
  }

 private:
  Log& log_;
  std::string scene_;
};

class LoadingFlowTest : public ::testing::Test {
 protected:
  frametest::FrameWorld w;
  Notes notes;
  platform::log::LogCapture capture;

  LoadingFlowTest() {
    auto& scenes = w.world.Scenes();
    // The real loading scene, its consent check replaced (the nearest binding wins); stand-in working
    // scenes that say when they are built and started.
    scenes.Register("Loading", [this](engine::SceneSetup& s) {
      game::frame::BuildLoadingScene(s);
      s.context.AddInstaller(std::make_unique<ConsentInstaller>(notes));
    });
    for (const char* name : {"Game", "Ui"}) {
      scenes.Register(name,
                      [this, name](engine::SceneSetup& s) {
                        notes.log.push_back(std::string(name) + " built");
                        s.context.AddInstaller(std::make_unique<StartedInstaller>(notes.log, name));
                      },
                      {std::string(name) == "Ui" ? "Game" : ""});
    }
    scenes.SceneUnloaded.Add([this](const std::string& name) { notes.loadingUnloads += name == "Loading"; });
  }

  void Boot() {
    w.Start();
    w.world.Scenes().LoadScene("Loading");
    w.Frames(0.05);
  }
  bool Loaded(const char* scene) { return w.world.Scenes().GetSceneByName(scene) != nullptr; }
  bool Has(const std::string& entry) const {
    return std::find(notes.log.begin(), notes.log.end(), entry) != notes.log.end();
  }
  game::ui::LoadingBarWidget& Bar() {
    return w.SceneContext("Loading")->GetContainer().Resolve<game::ui::LoadingBarWidget>();
  }
  std::vector<std::string> ProductEvents() { return w.analytics.product.Recorder().SentNames(); }
  void FireLoadingFinished() { w.Project().Resolve<di::SignalBus>().Fire(game::foundation::OnStartLoadingFinished{}); }
  // Runs frames until the Ui scene is built; false when it never is.
  bool UntilUi(double limit = 5.0) {
    for (double t = 0; t < limit && !Has("Ui started"); t += 1.0 / 60.0) w.Frames(1.0 / 60.0);
    return Has("Ui started");
  }
};

TEST_F(LoadingFlowTest, TheStepsRunInOrderAndTheWorkingScenesWaitForTheConsentAndThen300Ms) {
  Boot();
  ASSERT_TRUE(Loaded("Loading"));
  EXPECT_EQ(notes.log, Log{"consent asked"});

  // Nothing loads while the consent is pending; the bar stops at nine of ten segments, not full.
  w.Frames(2.0);
  EXPECT_FALSE(Has("Game built"));
  EXPECT_EQ(Bar().ShownParts(), 9);
  EXPECT_FALSE(w.SceneContext("Loading") == nullptr);

  notes.consent->Settle();
  w.Frames(0.25);
  EXPECT_FALSE(Has("Game built")) << "300 ms after the consent";
  EXPECT_EQ(ProductEvents(), std::vector<std::string>{"game_loading_screen"});
  ASSERT_TRUE(UntilUi(0.2));
  const Log expected = {"consent asked", "Game built", "Game started", "Ui built", "Ui started"};
  EXPECT_EQ(notes.log, expected);

  // The install goes out 3 s after its report, which came after the consent.
  w.Frames(3.0);
  const std::vector<std::string> events = ProductEvents();
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[1], "bi_install");
  EXPECT_EQ(capture.Count(platform::log::Level::Error), 0);
}

TEST_F(LoadingFlowTest, TheLoadingSceneGoesOnceWhenTheBarIsFullAndTheFirstScreenIsReady) {
  struct Case {
    const char* what;
    double signalAfterUi;  // seconds after the Ui scene started
    double goneAfterUi;    // when the loading scene is gone, at the latest
    double stillAt;        // a time after the Ui scene started when it is still there
  };
  const Case cases[] = {
      {"the signal first: the bar's second fill comes 1 s after it", 0.3, 1.4, 1.2},
      {"the full bar first: the signal unloads at once", 2.0, 2.1, 1.9},
  };
  bool booted = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    notes.log.clear();
    notes.loadingUnloads = 0;
    if (!booted) {
      Boot();
      booted = true;
    } else {
      w.world.Scenes().UnloadAll();
      w.world.Scenes().LoadScene("Loading");
      w.Frames(0.05);
    }
    notes.consent->Settle();
    ASSERT_TRUE(UntilUi());
    const double uiAt = platform::core::GetClock().TimeSinceStart();
    auto at = [&](double t) { w.Frames(uiAt + t - platform::core::GetClock().TimeSinceStart()); };
    at(c.signalAfterUi);
    FireLoadingFinished();
    at(c.stillAt);
    EXPECT_TRUE(Loaded("Loading"));
    at(c.goneAfterUi);
    EXPECT_FALSE(Loaded("Loading"));
    // A later signal reaches nothing of the gone scene.
    FireLoadingFinished();
    w.Frames(1.5);
    EXPECT_EQ(notes.loadingUnloads, 1);
    EXPECT_EQ(w.Project().Resolve<di::SignalBus>().SubscriberCount<game::foundation::OnStartLoadingFinished>(), 0u);
  }
  EXPECT_EQ(capture.Count(platform::log::Level::Warning), 0);
  EXPECT_EQ(capture.Count(platform::log::Level::Error), 0);
}

TEST_F(LoadingFlowTest, AFailingConsentCheckIsLoggedAndBothScenesStillLoad) {
  notes.consentFails = true;
  Boot();
  ASSERT_TRUE(UntilUi());
  EXPECT_TRUE(Has("Game started"));
  EXPECT_TRUE(capture.Contains("the consent check failed", platform::log::Level::Error));
  EXPECT_TRUE(capture.Contains("the region lookup broke", platform::log::Level::Error));
}

class UiStartTest : public ::testing::Test {
 protected:
  frametest::FrameWorld w;
};

TEST_F(UiStartTest, ThePlayScreenComesFirstAndTheUpdateWindowOnlyForAnOlderInstall) {
  const std::string installed = platform::core::AppInfo::Version();
  struct Case {
    std::string minimal;
    std::vector<std::string> shown;
  };
  const std::vector<std::string> play = {"GameScreenWindow"};
  const std::vector<std::string> update = {"GameScreenWindow", "AppUpdateWindow"};
  const Case cases[] = {
      {installed, play}, {"999.0", update}, {"0.1", play}, {"", play}, {"not a version", play},
  };
  // The game's Game and Ui scenes; the Ui scene comes and goes, as a scene that is loaded again would.
  game::services::SoundLibrary::RegisterSoundClips(w.world.GetResources(), testsupport::ContentDir());
  game::services::AudioSetup::RegisterSoundSourceTemplate();
  w.world.Scenes().Register("Game", game::frame::BuildGameScene);
  w.world.Scenes().Register("Ui", game::frame::BuildUiScene, {.parentScene = "Game"});
  w.Start();
  w.world.Scenes().LoadSceneAsync("Game", engine::LoadSceneMode::Additive);
  w.Frames(0.05);
  for (const Case& c : cases) {
    w.Project().Resolve<game::config::GameRemoteConfig>().minimalAppVersion = c.minimal;
    w.world.Scenes().LoadSceneAsync("Ui", engine::LoadSceneMode::Additive);
    w.Frames(0.05);
    engine::Scene* ui = w.world.Scenes().GetSceneByName("Ui");
    ASSERT_NE(ui, nullptr);
    auto* controller = engine::FindObjectOfType<game::frame::UiSceneController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->Shown(), c.shown) << "minimal version \"" << c.minimal << "\"";
    w.world.Scenes().UnloadSceneAsync("Ui");
    w.Frames(0.05);
  }
}

}  // namespace
