// Start-up of the game, headless, as the program runs it: the project context from the frame's
// installers, then Splash, Loading (with its consent check, its 300 ms, the bar's fills), Game and
// Ui, until the first frame of the play screen (the loading scene gone). The designed waits are game
// time, which headless frames skip through as fast as the CPU runs them, so the figure is the work of
// starting, without the waits; the counters say how many frames and how much game time that took.
// Argument: 0 boots from an empty data folder (every record written with its defaults), 1 from the
// folder an earlier boot left.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Options.h"
#include "app/SceneCatalog.h"
#include "app/Sdks.h"
#include "platform/core/AppInfo.h"
#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/UrlOpener.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/EventSystem.h"
#include "services/audio/AudioPlaybackLog.h"
#include "services/audio/AudioSetup.h"
#include "services/audio/SoundLibrary.h"

namespace {

namespace core = platform::core;
namespace engine = platform::engine;

constexpr float kFrame = 1.0f / 60.0f;

class SdksInstaller : public platform::di::Installer {
 public:
  explicit SdksInstaller(app::Sdks& sdks) : sdks_(sdks) {}
  void InstallBindings(platform::di::Container& c) override { c.Bind<app::Sdks>().FromInstance(sdks_); }

 private:
  app::Sdks& sdks_;
};

struct Boot {
  int frames = 0;
  double gameSeconds = 0;
  bool reached = false;
};

// One start of the game in `data`, up to the first frame without the loading scene.
Boot StartOnce(const std::filesystem::path& data, const app::SceneCatalog& catalog) {
  core::SetDataFolder(data);
  core::SetClock(std::make_unique<core::Clock>(core::Clock::Mode::Simulated));
  core::SetPreferences(std::make_unique<core::Preferences>(data / core::Preferences::kFileName));
  Boot boot;
  platform::tasks::ScopedScheduler scheduler;
  platform::tween::ScopedTweenManager tweens;
  {
    engine::World world;
    engine::Runtime runtime(world);
    platform::widgets::EventSystem events(&runtime);
    const std::uint64_t tweenHook = platform::tween::Install(runtime);
    game::services::SoundLibrary::RegisterSoundClips(world.GetResources(), core::ContentFolder());
    game::services::AudioSetup::RegisterSoundSourceTemplate();
    game::services::AudioPlaybackLog sound;
    world.GetAudio().SetBackend(&sound);

    app::Options options;
    options.headless = true;
    app::Sdks sdks(options);
    platform::di::Context project("Project");
    project.AddInstaller(std::make_unique<SdksInstaller>(sdks));
    catalog.InstallProject(project);
    catalog.RegisterScenes(world.Scenes());
    world.Scenes().StartProjectContext(project);
    world.Scenes().LoadScene(app::SceneCatalog::kSplash);
    bool loadingSeen = false;
    for (; boot.frames < 60 * 30; ++boot.frames) {
      runtime.RunFrame(kFrame);
      const bool loading = world.Scenes().GetSceneByName(app::SceneCatalog::kLoading) != nullptr;
      loadingSeen = loadingSeen || loading;
      if (loadingSeen && !loading && world.Scenes().GetSceneByName(app::SceneCatalog::kUi)) {
        boot.reached = true;
        ++boot.frames;
        break;
      }
    }
    boot.gameSeconds = core::GetClock().TimeSinceStart();
    runtime.Shutdown();
    runtime.RemoveHook(tweenHook);
    platform::tween::TweenManager::Current().KillAll();
    project.End();
    platform::tasks::CurrentScheduler().Shutdown();
    world.GetAudio().SetBackend(nullptr);
  }
  return boot;
}

void BM_StartToPlayScreen(benchmark::State& state) {
  platform::log::SetConsoleEnabled(false);
  core::UrlOpener::SetMode(core::UrlOpener::Mode::Record);
  const app::SceneCatalog catalog = app::GameCatalog();
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("morvell-startup-bench-" + std::to_string(::getpid()));
  const bool existing = state.range(0) == 1;
  if (existing) StartOnce(root / "kept", catalog);
  Boot last;
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::filesystem::path data = existing ? root / "kept" : root / ("fresh-" + std::to_string(run++));
    state.ResumeTiming();
    last = StartOnce(data, catalog);
    if (!last.reached) state.SkipWithError("the play screen never came");
  }
  state.counters["frames"] = last.frames;
  state.counters["game_s"] = last.gameSeconds;
  core::SetDataFolder({});
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
}
BENCHMARK(BM_StartToPlayScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
