// The cost of one headless frame of the engine: a scene of 5,000 objects, each with a component that
// works every frame, run through the whole frame loop (no window, no rendering).
#include <benchmark/benchmark.h>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"

namespace {

using namespace platform::engine;

// Turns its object a little every frame, as a decorative spinner or an idle animation would.
class Spinner : public Component {
 protected:
  void Update() override {
    const float dt = platform::core::GetClock().DeltaTime();
    GetTransform().Rotate(math::kUp, 30.0f * dt);
    phase_ += dt;
  }

 private:
  float phase_ = 0.0f;
};

// Counts frames: the engine's own cost per component.
class Counter : public Component {
 protected:
  void Update() override { ++frames_; }

 private:
  long frames_ = 0;
};

// Builds the scene: `groups` roots, each with `perGroup` children carrying a Spinner (groups == 0:
// flat roots).
template <class C>
void RunScene(benchmark::State& state, int groups, int perGroup, int flat) {
  platform::log::SetConsoleEnabled(false);
  platform::core::SetClock(std::make_unique<platform::core::Clock>(platform::core::Clock::Mode::Simulated));
  platform::tasks::ScopedScheduler scheduler;
  World world;
  Runtime runtime(world);
  world.Scenes().Register("Bench", [&](SceneSetup&) {
    for (int i = 0; i < flat; ++i) GameObject::Create("Object").AddComponent<C>();
    for (int g = 0; g < groups; ++g) {
      Transform& parent = GameObject::Create("Group").GetTransform();
      for (int i = 0; i < perGroup; ++i) GameObject::Create("Object", &parent).AddComponent<C>();
    }
  });
  world.Scenes().LoadScene("Bench");
  runtime.RunFrame();
  for (auto _ : state) runtime.RunFrame(1.0f / 60.0f);
  state.counters["objects"] = static_cast<double>(world.ObjectCount());
  // Simulated seconds per wall second at 60 frames per simulated second.
  state.counters["sim_s_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
}

void BM_Frame_5000Spinners(benchmark::State& state) { RunScene<Spinner>(state, 0, 0, 5000); }
void BM_Frame_5000SpinnersIn100Groups(benchmark::State& state) { RunScene<Spinner>(state, 100, 50, 0); }
void BM_Frame_5000Counters(benchmark::State& state) { RunScene<Counter>(state, 0, 0, 5000); }

BENCHMARK(BM_Frame_5000Spinners)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_5000SpinnersIn100Groups)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_5000Counters)->Unit(benchmark::kMicrosecond);

}  // namespace
