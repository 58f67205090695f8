/*
 * Checks the order in which a frame runs its phases, how hooks behave when they remove themselves
 * or throw, and that task delays follow game time. For the order, a container service, a component
 * with a routine and one hook per phase write to the same log, so comparing one frame's entries
 * shows the whole sequence.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/di/Context.h"
#include "platform/di/Installer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Runtime.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"

namespace enginetest {
namespace {

namespace di = platform::di;
namespace tasks = platform::tasks;

// Reports each phase it takes part in.
struct Ticker : di::ITickable, di::ILateTickable {
  // Static because the container constructs Ticker itself and has no Log to hand it. It must be
  // set before the first tick, as Tick dereferences it unchecked.
  static inline Log* out = nullptr;
  void Tick() override { out->push_back("container tick"); }
  void LateTick() override { out->push_back("container late tick"); }
};

class Phases : public Component {
 public:
  explicit Phases(Log& log) : log_(log) {}

 protected:
  void Start() override {
    log_.push_back("start");
    // The loop waits a frame before its first entry, so starting it logs nothing by itself.
    StartCoroutine(Loop());
  }
  void Update() override {
    log_.push_back("update");
    // A continuation posted now runs in this frame's task step.
    tasks::PostToMain([this] { log_.push_back("continuation"); });
  }
  void LateUpdate() override { log_.push_back("late update"); }

 private:
  Routine Loop() {
    for (;;) {
      co_await WaitFrame{};
      log_.push_back("routine");
    }
  }
  Log& log_;
};

class RuntimeTest : public EngineTest {};

TEST_F(RuntimeTest, OneFrameRunsThePhasesInTheDesignOrder) {
  Ticker::out = &log;
  world.Scenes().Register("Game", [this](SceneSetup& s) {
    struct Install : di::Installer {
      void InstallBindings(di::Container& c) override { c.BindInterfacesAndSelfTo<Ticker>().AsSingle().NonLazy(); }
    };
    s.context.AddInstaller(std::make_unique<Install>());
    GameObject::Create("Phases").AddComponent<Phases>(log);
  });
  world.Scenes().LoadScene("Game");
  runtime.AddHook(FramePhase::PlatformEvents, [this] { log.push_back("platform events"); });
  runtime.AddHook(FramePhase::Pointer, [this] { log.push_back("pointer"); });
  runtime.AddHook(FramePhase::Tweens, [this] { log.push_back("tweens"); });
  runtime.AddHook(FramePhase::Tasks, [this] { log.push_back("tasks"); });
  runtime.AddHook(FramePhase::Late, [this] { log.push_back("late hook"); });
  runtime.AddHook(FramePhase::Destruction, [this] { log.push_back("destruction"); });
  runtime.AddHook(FramePhase::Render, [this] { log.push_back("render"); });
  Frame(2);  // the scene activates in the first; its container ticks from the second
  // Drops the entries of activation and Start, leaving exactly one steady frame to compare.
  log.clear();
  Frame();
  // The continuation posted in Update comes before the "tasks" hook, and "late update" before
  // "late hook": in these phases the hooks follow the built-in work.
  EXPECT_EQ(log, (Log{"platform events", "pointer", "container tick", "update", "tweens", "continuation", "tasks",
                      "routine", "container late tick", "late update", "late hook", "destruction", "render"}));
  Ticker::out = nullptr;
  runtime.Shutdown();
}

TEST_F(RuntimeTest, HooksMayRemoveThemselvesAndAThrowingHookIsContained) {
  int calls = 0;
  std::uint64_t id = 0;
  // AddHook returns the id after the lambda has been built, so id is captured by reference; a copy
  // would still hold 0 when the hook runs.
  id = runtime.AddHook(FramePhase::Render, [&] {
    ++calls;
    runtime.RemoveHook(id);
  });
  runtime.AddHook(FramePhase::Render, [] { throw std::runtime_error("render failed"); });
  int after = 0;
  runtime.AddHook(FramePhase::Render, [&] { ++after; });
  // The first hook runs once, the second throws in each of the three frames, and the third must
  // still be reached every time.
  Frame(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(after, 3);
}

TEST_F(RuntimeTest, DelaysRunOnGameTimeInsideTheFrame) {
  bool done = false;
  auto wait = [&]() -> tasks::Task<void> {  // named: the coroutine reads its captures later
    co_await tasks::Delay(100);
    done = true;
  };
  auto waiter = wait();
  // The delay is 100 ms: steps of 10 ms reach 90 ms here and 110 ms after the second run.
  runtime.RunFor(0.09, 0.01f);
  EXPECT_FALSE(done);
  runtime.RunFor(0.02, 0.01f);
  EXPECT_TRUE(done);
  world.GetApplication().Quit();
  EXPECT_TRUE(world.GetApplication().QuitRequested());
}

}  // namespace
}  // namespace enginetest
