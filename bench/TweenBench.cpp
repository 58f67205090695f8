// The cost of the tween update per frame: many block fly-ins (world-position tweens on transforms)
// and many looping sequences (pulses with callbacks), as the play screen runs them at once.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace platform::tween;

void BM_MoveTweensUpdate(benchmark::State& state) {
  platform::tasks::ScopedScheduler scheduler;
  ScopedTweenManager tweens;
  platform::engine::World world;
  for (int i = 0; i < state.range(0); ++i) {
    auto& t = platform::engine::GameObject::Create("Block").GetTransform();
    Move(t, glm::vec3(1.0f, 2.0f, 3.0f), 1.0f).SetEase(Ease::InCubic).SetLoops(-1, LoopType::Yoyo);
  }
  for (auto _ : state) tweens.Get().Update(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MoveTweensUpdate)->Arg(100)->Arg(1000);

void BM_LoopingSequencesUpdate(benchmark::State& state) {
  platform::tasks::ScopedScheduler scheduler;
  ScopedTweenManager tweens;
  std::vector<float> values(static_cast<std::size_t>(state.range(0)), 1.0f);
  long callbacks = 0;
  for (float& v : values) {
    auto get = [&v] { return v; };
    auto set = [&v](float x) { v = x; };
    MakeSequence()
        .Append(To(get, set, 1.1f, 0.5f))
        .AppendCallback([&callbacks] { ++callbacks; })
        .Append(To(get, set, 1.0f, 0.5f))
        .SetLoops(-1);
  }
  for (auto _ : state) tweens.Get().Update(1.0f / 60.0f);
  benchmark::DoNotOptimize(callbacks);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoopingSequencesUpdate)->Arg(100)->Arg(1000);

}  // namespace
