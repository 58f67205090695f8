/*
 * Checks how scenes are loaded, activated, unloaded and reported when they fail, together with the
 * dependency container each scene starts. Registered builder functions create objects and add
 * installers; loads and unloads are only requested by the call and take effect in a later Frame.
 * View, Service, Flow and the installers write to the shared log, so the tests read the order of
 * building, injection, callbacks, ticks and disposal from its entries.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/di/Context.h"
#include "platform/di/Installer.h"
#include "platform/engine/SceneManager.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Task.h"

namespace enginetest {
namespace {

namespace di = platform::di;
namespace tasks = platform::tasks;

struct Service {
  // The member and the parameter share a name: the initializer binds the member to the parameter,
  // and the body uses the parameter. Both refer to the same log.
  explicit Service(Log& log) : log(log) { log.push_back("Service built"); }
  Log& log;
};

// A scene component injected by the scene's context.
class View : public Component, public di::IInjectable {
 public:
  View(Log& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  // Hands Construct to the injector, which supplies the Service argument from the container.
  void InjectDependencies(di::Injector& in) override { in.Invoke(*this, &View::Construct); }
  void Construct(Service& s) {
    service = &s;
    log_.push_back(tag_ + ":Construct");
  }
  // Null until Construct has run. Awake reads it to log whether injection came first.
  Service* service = nullptr;

 protected:
  void Awake() override { log_.push_back(tag_ + (service ? ":Awake injected" : ":Awake NOT injected")); }

 private:
  Log& log_;
  std::string tag_;
};

// A container service with the whole lifecycle.
class Flow : public di::IInitializable, public di::ITickable, public di::IDisposable {
 public:
  using Deps = di::Deps<Service&>;
  // Takes the log from Service, so Flow cannot be built before Service exists.
  explicit Flow(Service& s) : log_(s.log) { log_.push_back("Flow built"); }
  void Initialize() override { log_.push_back("Flow:Initialize"); }
  // The frame number in the entry lets a test tell in which frame the first tick came.
  void Tick() override { log_.push_back("Flow:Tick@" + std::to_string(platform::core::GetClock().FrameCount())); }
  void Dispose() override { log_.push_back("Flow:Dispose"); }

 private:
  Log& log_;
};

class GameInstaller : public di::Installer {
 public:
  explicit GameInstaller(Log& log) : log_(log) {}
  void InstallBindings(di::Container& c) override {
    log_.push_back("install");
    // A factory is used because Service needs a Log, which is not bound in the container. It
    // captures this, so the installer has to live until Service is first resolved. AsSingle makes
    // the views and Flow share one Service, hence a single "Service built" entry.
    c.Bind<Service>().FromMethod([this] { return std::make_unique<Service>(log_); }).AsSingle();
    // Nothing in these tests resolves Flow, so without NonLazy there would be no request to build
    // it.
    c.BindInterfacesAndSelfTo<Flow>().AsSingle().NonLazy();
  }

 private:
  Log& log_;
};

// Needs a Service that nobody binds.
struct Needy : di::IInitializable {
  using Deps = di::Deps<Service&>;
  explicit Needy(Service&) {}
  void Initialize() override {}
};
struct NeedyInstaller : di::Installer {
  // NonLazy brings the missing Service to light when the context starts, not at some later
  // resolve.
  void InstallBindings(di::Container& c) override { c.BindInterfacesAndSelfTo<Needy>().AsSingle().NonLazy(); }
};

class SceneManagerTest : public EngineTest {
 protected:
  // Registering only stores the builder; "built" is logged when a load runs it. View B sits on an
  // inactive child, so it is expected to be injected but never to log an Awake entry.
  void RegisterGame(const char* name = "Game") {
    world.Scenes().Register(name, [this](SceneSetup& s) {
      GameObject& root = GameObject::Create("Root");
      root.AddComponent<View>(log, "A");
      GameObject& inactive = GameObject::Create("Hidden", &root.GetTransform());
      inactive.AddComponent<View>(log, "B");
      inactive.SetActive(false);
      s.context.AddInstaller(std::make_unique<GameInstaller>(log));
      log.push_back("built");
    });
  }
};

TEST_F(SceneManagerTest, AHeldLoadStopsAtNinetyPercentAndActivatesInALaterFrame) {
  RegisterGame();
  auto op = world.Scenes().LoadSceneAsync("Game", LoadSceneMode::Additive);
  // Has to be set before the next Frame, because a load that is not held is built and activated
  // within one frame.
  op->SetAllowSceneActivation(false);
  EXPECT_EQ(op->Progress(), 0.0f);
  EXPECT_TRUE(log.empty());  // nothing happens inside the call
  Frame();
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_EQ(log, (Log{"built"}));
  Frame(3);
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(world.Scenes().GetSceneByName("Game"), nullptr);

  // Permission alone completes nothing; the operation finishes in the next Frame.
  op->SetAllowSceneActivation(true);
  EXPECT_FALSE(op->IsDone());
  log.clear();
  Frame();
  EXPECT_TRUE(op->IsDone());
  EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
  // Remembers the activation frame, so the first tick can be expected at exactly one frame later.
  const std::int64_t activated = platform::core::GetClock().FrameCount();
  // Bind, inject every scene component (the inactive one too) in hierarchy order, non-lazy, then the
  // created callbacks, then Initialize; ticks from the next frame on.
  EXPECT_EQ(log, (Log{"install", "Service built", "A:Construct", "B:Construct", "Flow built", "A:Awake injected",
                      "Flow:Initialize"}));
  log.clear();
  Frame();
  EXPECT_EQ(log, (Log{"Flow:Tick@" + std::to_string(activated + 1)}));
}

// The game's scene loader: start the load with activation held back, poll once per frame until 0.9,
// then allow activation and complete at once.
tasks::Task<void> LoadLikeTheGame(SceneManager& scenes, const char* name, Log& log) {
  // Kept in the coroutine frame across the waits. The name and the references are not copied, so
  // the caller must keep their targets alive until the task completes.
  auto op = scenes.LoadSceneAsync(name, LoadSceneMode::Additive);
  op->SetAllowSceneActivation(false);
  while (op->Progress() < 0.9f) co_await tasks::NextFrame();
  op->SetAllowSceneActivation(true);
  log.push_back(std::string("awaited ") + name);
}

TEST_F(SceneManagerTest, TheAwaitingStepResumesBeforeTheSceneActivates) {
  RegisterGame();
  // Ui names Game as its parent scene, and the flow below loads Game first, so the parent is there
  // when Ui starts.
  world.Scenes().Register("Ui", [this](SceneSetup&) { log.push_back("Ui built"); }, {.parentScene = "Game"});
  auto run = [&]() -> tasks::Task<void> {  // named: the coroutine reads its captures later
    co_await LoadLikeTheGame(world.Scenes(), "Game", log);
    co_await LoadLikeTheGame(world.Scenes(), "Ui", log);
    log.push_back("flow done");
  };
  auto flow = run();
  // Eight frames are an upper bound for both loads, not an exact count; the assertion below checks
  // that the flow got through.
  for (int i = 0; i < 8; ++i) Frame();
  ASSERT_TRUE(flow.IsCompleted());
  const auto awaitedGame = std::find(log.begin(), log.end(), "awaited Game");
  const auto gameInit = std::find(log.begin(), log.end(), "Flow:Initialize");
  const auto uiBuilt = std::find(log.begin(), log.end(), "Ui built");
  ASSERT_NE(awaitedGame, log.end());
  // A missing entry would be end(), which lies after every found position, so the comparison below
  // would pass without Flow having been initialized.
  ASSERT_NE(gameInit, log.end());
  EXPECT_LT(awaitedGame, gameInit);  // the awaiter resumed before the scene's context started
  EXPECT_LT(gameInit, uiBuilt);
  ASSERT_NE(world.Scenes().GetSceneByName("Ui"), nullptr);
  // Ui's context resolves from Game's.
  di::Context* uiContext = world.Scenes().ContextOf(*world.Scenes().GetSceneByName("Ui"));
  ASSERT_NE(uiContext, nullptr);
  // Only Game's installer binds Service, so finding it through Ui's container shows that the
  // lookup goes on to the parent.
  EXPECT_NE(uiContext->GetContainer().TryResolve<Service>(), nullptr);
  EXPECT_EQ(world.Scenes().LoadedScenes().size(), 2u);
  // Loading Ui additively leaves Game as the active scene.
  EXPECT_EQ(world.Scenes().ActiveScene()->Name(), "Game");
}

TEST_F(SceneManagerTest, UnloadDisposesTheContextThenDestroysTheObjects) {
  RegisterGame();
  world.Scenes().LoadSceneAsync("Game", LoadSceneMode::Additive);
  Frame();
  // A Ref can still be tested after the object is gone: it holds right after the unload request
  // and turns false once the next frame has carried it out.
  Ref<GameObject> root = FindGameObject("Root");
  ASSERT_TRUE(root);
  log.clear();
  world.Scenes().UnloadSceneAsync("Game");
  EXPECT_TRUE(root);
  Frame();
  EXPECT_FALSE(root);
  EXPECT_EQ(log.front(), "Flow:Dispose");
  EXPECT_EQ(world.Scenes().GetSceneByName("Game"), nullptr);
  EXPECT_EQ(world.Scenes().ActiveScene(), nullptr);
}

TEST_F(SceneManagerTest, SingleModeLoadEndsTheOpenScenes) {
  RegisterGame();
  world.Scenes().Register("Splash", [this](SceneSetup&) { log.push_back("Splash built"); });
  world.Scenes().LoadScene("Game");
  Frame();
  // With an empty log, front() is the first thing the replacing load causes: Flow is disposed
  // before Splash is built.
  log.clear();
  world.Scenes().LoadScene("Splash");
  EXPECT_TRUE(log.empty());
  Frame();
  EXPECT_EQ(log.front(), "Flow:Dispose");
  EXPECT_EQ(world.Scenes().LoadedScenes().size(), 1u);
  EXPECT_EQ(world.Scenes().ActiveScene()->Name(), "Splash");
}

TEST_F(SceneManagerTest, BadScenesAreReportedAndLeaveTheRestRunning) {
  platform::log::LogCapture capture;
  // An unknown name finishes at once as failed, with no Frame needed, and still returns an
  // operation that can be queried.
  auto missing = world.Scenes().LoadSceneAsync("Nowhere");
  EXPECT_TRUE(missing->IsDone());
  EXPECT_TRUE(missing->Failed());
  EXPECT_TRUE(capture.Contains("Nowhere"));

  // A context whose binding is missing fails to start: logged, the scene stays inactive.
  world.Scenes().Register("Broken", [this](SceneSetup& s) {
    // The probe would write to the log if its object came alive, so the empty log below shows that
    // the scene never activated.
    GameObject::Create("R").AddComponent<Probe>(log, "R");
    s.context.AddInstaller(std::make_unique<NeedyInstaller>());
  });
  auto broken = world.Scenes().LoadSceneAsync("Broken", LoadSceneMode::Additive);
  Frame();
  EXPECT_TRUE(broken->Failed());
  EXPECT_TRUE(capture.Contains("Broken"));
  EXPECT_TRUE(log.empty());
  // The game goes on.
  OpenScene();
  // The same kind of component does log here, which confirms that the empty log above came from
  // the failed start.
  GameObject::Create("After").AddComponent<Probe>(log, "After");
  Frame();
  EXPECT_FALSE(log.empty());
}

// Ticks with its context's name.
struct NamedTicker : di::ITickable {
  static inline Log* out = nullptr;
  using Deps = di::Deps<di::Container&>;
  // The container passes itself in, so a ticker built by a scene's context logs that context's
  // name. The name is copied into the member.
  explicit NamedTicker(di::Container& c) : name(c.Name()) {}
  void Tick() override { out->push_back(name); }
  std::string name;
};
struct TickerInstaller : di::Installer {
  void InstallBindings(di::Container& c) override { c.BindInterfacesAndSelfTo<NamedTicker>().AsSingle().NonLazy(); }
};

TEST_F(SceneManagerTest, ContainerTicksRunTheProjectFirstThenScenesInLoadOrder) {
  NamedTicker::out = &log;
  di::Context project("Project");
  project.AddInstaller(std::make_unique<TickerInstaller>());
  // The project context is a local of this test and the scene manager is told of it here, so it
  // must be ended and detached before the test returns.
  world.Scenes().StartProjectContext(project);
  // B is loaded before A, so load order and alphabetical order differ and the expected log can
  // tell them apart.
  for (const char* name : {"B", "A"}) {
    world.Scenes().Register(name, [](SceneSetup& s) { s.context.AddInstaller(std::make_unique<TickerInstaller>()); });
    world.Scenes().LoadSceneAsync(name, LoadSceneMode::Additive);
  }
  Frame();  // both activate; their ticks start with the next frame
  EXPECT_EQ(log, (Log{"Project"}));
  log.clear();
  Frame();
  EXPECT_EQ(log, (Log{"Project", "B", "A"}));
  // Shutdown ends the scene contexts but leaves the project context ticking; ending that one is
  // left to its owner.
  runtime.Shutdown();  // scene contexts end before the project's
  log.clear();
  Frame();
  EXPECT_EQ(log, (Log{"Project"}));
  project.End();
  world.Scenes().SetProjectContext(nullptr);
  NamedTicker::out = nullptr;
}

TEST_F(SceneManagerTest, TemplatesInstantiatedIntoAScenePersistOnlyWithIt) {
  world.Scenes().Register("One", [](SceneSetup&) {});
  world.Scenes().LoadSceneAsync("One", LoadSceneMode::Additive);
  Frame();
  EXPECT_EQ(&world.SceneForNewRoot(), world.Scenes().GetSceneByName("One"));
  // Created without a parent while One is loaded, so it becomes a root of One and goes away with
  // it. Once One is unloaded, new roots fall back to the persistent scene.
  GameObject& made = GameObject::Create("Made");
  Ref<GameObject> ref = made;
  world.Scenes().UnloadSceneAsync("One");
  Frame();
  EXPECT_FALSE(ref);
  EXPECT_EQ(&world.SceneForNewRoot(), &world.PersistentScene());
}

}  // namespace
}  // namespace enginetest
