#include "app/Program.h"

#include <chrono>
#include <cmath>
#include <optional>

#include "app/ScriptRunner.h"
#include "app/Sdks.h"
#include "app/StopSignals.h"
#include "platform/core/AppInfo.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/FolderLock.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/Random.h"
#include "platform/core/UrlOpener.h"
#include "platform/core/WorkInFlight.h"
#include "platform/di/Context.h"
#include "platform/engine/Application.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/Automation.h"
#include "platform/widgets/EventSystem.h"
#include "services/audio/AudioPlaybackLog.h"
#include "services/audio/AudioSetup.h"
#include "services/audio/SoundLibrary.h"

// Sections: checks before the start · process set-up · the run (loops, end) · RunProgram

namespace app {
namespace {

namespace core = platform::core;
namespace engine = platform::engine;
namespace log = platform::log;

// ---- checks before the start

std::optional<RunResult> CheckScene(const Options& o, const SceneCatalog& catalog) {
  if (o.scene.empty() || catalog.HasDemoScene(o.scene)) return std::nullopt;
  std::string known;
  for (const auto& name : catalog.DemoSceneNames()) known += (known.empty() ? "" : ", ") + name;
  return RunResult{
      2, "unknown scene '" + o.scene + "' (" + (known.empty() ? "there are no demo scenes" : "known: " + known) + ")"};
}

// ---- process set-up

// The data folder, checked before anything is written to it: created, locked for this process (the
// lock file is the run's first write) and its saves folder writable. Nothing else is written when a
// check fails; the lock is held until the run is over.
std::optional<RunResult> TakeDataFolder(const std::filesystem::path& data, std::unique_ptr<core::FolderLock>& lock) {
  std::error_code ec;
  std::filesystem::create_directories(data, ec);
  if (ec) return RunResult{1, "cannot create the data folder " + data.string() + ": " + ec.message()};
  core::FolderLock::Result locked = core::FolderLock::Acquire(data);
  if (locked.failure == core::FolderLock::Failure::Held) {
    return RunResult{1, "the data folder " + data.string() + " is in use by another morvell-builder" +
                            (locked.holder ? " (process " + std::to_string(*locked.holder) + ")" : std::string()) +
                            "; one game at a time can use a data folder"};
  }
  if (!locked.lock)
    return RunResult{1, "the data folder " + data.string() + " cannot be written (" + locked.error + ")"};
  // The saves need room for a file, not only for the lock's few bytes.
  const std::filesystem::path probe = core::SavesFolder() / ".write-check";
  const core::FileResult written = core::AtomicFile::Write(probe, std::string(4096, '\n'));
  std::filesystem::remove(probe, ec);
  if (!written) {
    locked.lock->RemoveIfCreated();
    return RunResult{1, "the data folder " + data.string() + " cannot be written (" + written.error + ")"};
  }
  lock = std::move(locked.lock);
  return std::nullopt;
}

std::optional<RunResult> SetUpProcess(const Options& o, std::unique_ptr<core::FolderLock>& lock) {
  if (!o.dataDir.empty()) core::SetDataFolder(o.dataDir);
  const auto data = core::DataFolder();
  if (auto refused = TakeDataFolder(data, lock)) return refused;
  log::OpenFile(data / "morvell-builder.log");
  core::SetClock(std::make_unique<core::Clock>(o.headless ? core::Clock::Mode::Simulated : core::Clock::Mode::Real));
  // Headless runs repeat themselves: the same random numbers in every run.
  if (o.headless) core::SetRandom(std::make_unique<core::Random>(kHeadlessRandomSeed));
  core::AppInfo::SetInternetReachable(!o.offline);
  core::UrlOpener::SetMode(o.headless ? core::UrlOpener::Mode::Record : core::UrlOpener::Mode::Desktop);
  core::SetPreferences(std::make_unique<core::Preferences>(data / core::Preferences::kFileName));
  log::Info("{} {} starting {}; data folder {}", core::AppInfo::ProductName(), core::AppInfo::Version(),
            o.headless ? "headless" : "with its window", data.string());
  // Holding the folder's lock, nothing else writes here: a temporary file is a write that was cut off.
  if (const int removed = core::AtomicFile::RemoveLeftovers(data); removed > 0)
    log::Info("Removed {} temporary file{} left by interrupted writes", removed, removed == 1 ? "" : "s");
  return std::nullopt;
}

// Binds the run's SDKs in the project context, ahead of the game's installers that take them, and the
// desktop's frontend when there is one (its developer tools).
class SdksInstaller : public platform::di::Installer {
 public:
  SdksInstaller(Sdks& sdks, platform::render::IFrontend* frontend) : sdks_(sdks), frontend_(frontend) {}
  void InstallBindings(platform::di::Container& c) override {
    c.Bind<Sdks>().FromInstance(sdks_);
    if (frontend_) c.Bind<platform::render::IFrontend>().FromInstance(*frontend_);
  }

 private:
  Sdks& sdks_;
  platform::render::IFrontend* frontend_;
};

void SavePreferences() {
  if (auto saved = core::GetPreferences().Save(); !saved) log::Error("Preferences not saved: {}", saved.error);
}

// ---- the run

class Run {
 public:
  Run(const Options& options, const SceneCatalog& catalog, std::optional<ParsedScript> script,
      const StopSignals& signals)
      : o_(options), catalog_(catalog), script_(std::move(script)), signals_(signals) {}

  RunResult Execute(std::unique_ptr<platform::render::IFrontend> frontend) {
    // Headless, simulated time waits for the real work the game started (WorkInFlight.h): every
    // frame, the automation's own ones included, settles it before its clock advances.
    core::ScopedWorkMode workMode(o_.headless ? core::WorkInFlight::Mode::Settled : core::WorkInFlight::Mode::Free);
    engine::World world;
    engine::Runtime runtime(world);
    platform::widgets::EventSystem events(&runtime);
    const std::uint64_t tweenHook = platform::tween::Install(runtime);
    platform::widgets::Automation automation(runtime);
    if (o_.headless) automation.SetFrameDelta(1.0f / static_cast<float>(o_.fps));
    game::services::SoundLibrary::RegisterSoundClips(world.GetResources(), core::ContentFolder());
    game::services::AudioSetup::RegisterSoundSourceTemplate();
    // Headless there is no sound device: what would sound is logged (the desktop's window plays it).
    game::services::AudioPlaybackLog playbackLog;
    if (o_.headless) world.GetAudio().SetBackend(&playbackLog);
    // Every frame, the automation's own ones included, counts towards the headless running time.
    runtime.AddHook(
        engine::FramePhase::PlatformEvents, [this] { ++framesRun_; }, "running time");

    if (frontend) {
      frontend->Attach(runtime);
    } else if (!o_.screenshot.empty()) {
      log::Warning("--screenshot {}: screenshots need the window; none is taken in a headless run", o_.screenshot);
    }

    auto& app = world.GetApplication();
    const platform::EventToken focusToken = app.FocusChanged.Add([](bool hasFocus) {
      if (!hasFocus) SavePreferences();
    });

    std::optional<ScriptRunner> runner;
    if (script_) runner.emplace(std::move(script_->steps), automation, frontend.get());

    RunResult result;
    Sdks sdks(o_);
    platform::di::Context project("Project");
    bool started = false;
    try {
      project.AddInstaller(std::make_unique<SdksInstaller>(sdks, frontend.get()));
      catalog_.InstallProject(project);
      catalog_.RegisterScenes(world.Scenes());
      world.Scenes().StartProjectContext(project);
      started = true;
    } catch (const std::exception& e) {
      result = {1, std::string("the game could not start: ") + e.what()};
      log::Error("The project context could not start: {}", e.what());
    }

    // A scene that cannot start (a missing binding, resource or scene component) ends the run.
    std::optional<RunResult> sceneFailed;
    const platform::EventToken sceneFailedToken =
        world.Scenes().SceneFailed.Add([&](const std::string& scene, const std::string& error) {
          if (!sceneFailed) sceneFailed = RunResult{1, "the scene \"" + scene + "\" could not start: " + error};
          app.Quit();
        });
    if (started) {
      world.Scenes().LoadScene(o_.scene.empty() ? SceneCatalog::kSplash : std::string_view(o_.scene));
      if (o_.headless)
        RunHeadless(runtime, app, runner);
      else
        RunDesktop(runtime, app, runner);
      if (signals_.Requested()) log::Info("{}: the run ends as at the end of its time", signals_.Name());
      if (sceneFailed) result = *sceneFailed;
      if (runner && runner->Failed() && !sceneFailed) result = {runner->ExitCode(), runner->Error()};
      if (runner && !runner->Failed() && !runner->Done() && !runner->Quitted())
        log::Warning("The run ended {}", runner->Unfinished());
      WriteExitFiles(frontend.get(), result);
    }

    // The end: like a phone app sent to the background and closed.
    app.EnterBackground();
    app.Quit();
    if (frontend) frontend->Detach();
    runtime.Shutdown();
    runtime.RemoveHook(tweenHook);
    platform::tween::TweenManager::Current().KillAll();
    project.End();
    platform::tasks::CurrentScheduler().Shutdown();
    world.GetAudio().SetBackend(nullptr);
    app.FocusChanged.Remove(focusToken);
    world.Scenes().SceneFailed.Remove(sceneFailedToken);
    SavePreferences();
    log::Info("{} ended (exit code {})", core::AppInfo::ProductName(), result.exitCode);
    return result;
  }

 private:
  // Frames of 1/fps s; the running time is their number times that.
  void RunHeadless(engine::Runtime& runtime, engine::Application& app, std::optional<ScriptRunner>& runner) {
    const float dt = 1.0f / static_cast<float>(o_.fps);
    const double limit = o_.seconds.value_or(runner ? INFINITY : kDefaultHeadlessSeconds);
    if (!o_.seconds && !runner)
      log::Info("Headless run without --seconds or --script: running {} simulated seconds", kDefaultHeadlessSeconds);
    auto running = [&] { return static_cast<double>(framesRun_) * dt; };
    while (running() < limit - 1e-9 && !app.QuitRequested() && !signals_.Requested()) {
      if (runner) {
        runner->BeforeFrame(running());
        if (runner->Failed() || app.QuitRequested() || (runner->Done() && !o_.seconds)) break;
        if (running() >= limit - 1e-9 || signals_.Requested()) break;  // the step's own frames used up the time
      }
      runtime.RunFrame(dt);
    }
  }

  // Real time; the window paces the frames (vsync, the target frame rate).
  void RunDesktop(engine::Runtime& runtime, engine::Application& app, std::optional<ScriptRunner>& runner) {
    using Steady = std::chrono::steady_clock;
    const auto start = Steady::now();
    auto running = [&] { return std::chrono::duration<double>(Steady::now() - start).count(); };
    while (!app.QuitRequested() && !signals_.Requested()) {
      if (o_.seconds && running() >= *o_.seconds) break;
      if (runner) {
        runner->BeforeFrame(running());
        if (runner->Failed() || app.QuitRequested()) break;
      }
      runtime.RunFrame();
    }
  }

  void WriteExitFiles(platform::render::IFrontend* frontend, RunResult& result) {
    if (!o_.dumpUi.empty()) {
      std::string why;
      if (!WriteUiDump(o_.dumpUi, why) && result.exitCode == 0) result = {1, why};
    }
    if (!o_.screenshot.empty() && frontend && !frontend->TakeScreenshot(o_.screenshot) && result.exitCode == 0)
      result = {1, "cannot take the screenshot " + o_.screenshot};
  }

  const Options& o_;
  const SceneCatalog& catalog_;
  std::optional<ParsedScript> script_;
  const StopSignals& signals_;
  std::int64_t framesRun_ = 0;  // frames run, paused ones included
};

}  // namespace

// ---- RunProgram

RunResult RunProgram(const Options& options, const SceneCatalog& catalog, const FrontendFactory& openWindow) {
  if (auto refused = CheckScene(options, catalog)) return *refused;
  std::optional<ParsedScript> script;
  if (!options.script.empty()) {
    ParsedScript parsed = LoadScript(options.script);
    if (!parsed.Ok()) return {2, parsed.error};
    script = std::move(parsed);
  }
  const StopSignals signals;  // before the window: its library then keeps these handlers
  // The window first: without a display nothing is created or written.
  std::unique_ptr<platform::render::IFrontend> frontend;
  if (!options.headless) {
    std::string why;
    if (openWindow) frontend = openWindow(options, why);
    if (!frontend) return {1, why.empty() ? "the desktop window is not available here; use --headless" : why};
  }
  std::unique_ptr<core::FolderLock> lock;
  if (auto failed = SetUpProcess(options, lock)) return *failed;
  return Run(options, catalog, std::move(script), signals).Execute(std::move(frontend));
}

}  // namespace app
