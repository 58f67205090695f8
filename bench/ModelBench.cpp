// The largest shipped model: loading its template (file read and check on a worker, meshes, object
// tree), making an instance of it, and the merge pass over its finished ranges.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ShippedModel.h"
#include "gameplay/ModelTemplateLoader.h"
#include "gameplay/ModelView.h"
#include "gameplay/OneTypeBlockView.h"
#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"

namespace {

using game::gameplay::ModelTemplateHandle;
using game::gameplay::ModelTemplateLoader;
using game::gameplay::ModelView;
using platform::engine::GameObject;

// The scheduler is declared before the world and the runtime after it, since the runtime is built
// on the world. The constructor loads an empty scene additively and runs one frame, so the
// asynchronous load can progress before a benchmark uses the rig.
struct Rig {
  Rig() {
    platform::log::SetConsoleEnabled(false);
    platform::core::SetClock(std::make_unique<platform::core::Clock>(platform::core::Clock::Mode::Simulated));
    world.Scenes().Register("Bench", [](platform::engine::SceneSetup&) {});
    world.Scenes().LoadSceneAsync("Bench", platform::engine::LoadSceneMode::Additive);
    runtime.RunFrame();
  }
  // Starts the load and runs whole frames until the handle is done, so the measured time includes
  // those frames. Done does not mean loaded: a failed load also ends the loop, and the caller has
  // to ask Succeeded().
  ModelTemplateHandle Load(const std::string& address) {
    ModelTemplateHandle handle = ModelTemplateLoader::Current().LoadAsync(address);
    while (!handle.IsDone()) runtime.RunFrame();
    return handle;
  }

  platform::tasks::ScopedScheduler scheduler;
  platform::engine::World world;
  platform::engine::Runtime runtime{world};
};

void BM_LoadLargestModel(benchmark::State& state) {
  Rig rig;
  // Looked up once outside the timed loop, because finding the largest model reads and parses the
  // file of each shipped model.
  const std::string address = benchsupport::LargestShippedModel().reference;
  auto& loader = ModelTemplateLoader::Current();
  for (auto _ : state) {
    ModelTemplateHandle handle = rig.Load(address);
    if (!handle.Succeeded()) state.SkipWithError("the model did not load");
    state.PauseTiming();
    // Gives the template back and drops unused ones, so the next iteration loads again instead of
    // finding this one still held. It is done with the timer paused because only loading is
    // measured.
    loader.Release(handle);
    loader.ReleaseUnused();
    state.ResumeTiming();
  }
  state.SetLabel(address);
}
BENCHMARK(BM_LoadLargestModel)->Unit(benchmark::kMillisecond);

void BM_InstantiateLargestModel(benchmark::State& state) {
  Rig rig;
  // One load serves all iterations; the handle stays in scope and is not released while copies are
  // being made.
  ModelTemplateHandle handle = rig.Load(benchsupport::LargestShippedModel().reference);
  const platform::engine::Template source = handle.GetTemplate();
  for (auto _ : state) {
    GameObject& copy = source.Instantiate();
    benchmark::DoNotOptimize(copy.GetComponent<ModelView>());
    state.PauseTiming();
    // Destroyed at once and off the clock, so copies don't pile up in the world and slow the later
    // iterations.
    platform::engine::DestroyImmediate(&copy);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstantiateLargestModel)->Unit(benchmark::kMillisecond);

// A fully built instance; with `merge`, every range is merged in the measured pass (the pass that
// follows the last purchases), else every range is already merged (the passes after it).
void MergePass(benchmark::State& state, bool merge) {
  Rig rig;
  ModelTemplateHandle handle = rig.Load(benchsupport::LargestShippedModel().reference);
  GameObject& copy = handle.GetTemplate().Instantiate();
  auto* view = copy.GetComponent<ModelView>();
  // Puts the instance back to fully built but unmerged: each detail shown, each range's flag
  // cleared and its merged object hidden. Without clearing the flags, a repeated pass would have
  // no merging left to measure. A block may have no range list, hence the pointer check.
  auto showAll = [&] {
    for (auto* block : view->BlockDatas()) {
      for (std::size_t i = 0; i < block->Details().size(); ++i) block->ShowDetail(static_cast<int>(i));
      if (auto* ranges = block->OptimizationDataList())
        for (auto& range : *ranges) {
          range.SetIsOptimized(false);
          range.OptimizedObject()->SetActive(false);
        }
    }
  };
  showAll();
  int merged = 0;
  for (auto _ : state) {
    if (merge) {
      state.PauseTiming();
      showAll();
      state.ResumeTiming();
    }
    // Reset per pass, so the counter reported at the end is the last pass's total and not a sum
    // over iterations.
    merged = 0;
    // Each block gets its full detail count, which matches the state showAll leaves, with every
    // detail visible.
    for (auto* block : view->BlockDatas())
      merged += block->MergeCompleteRanges(static_cast<int>(block->Details().size()));
    benchmark::DoNotOptimize(merged);
  }
  state.counters["ranges merged"] = merged;
}
void BM_MergePassMergingEveryRange(benchmark::State& state) { MergePass(state, true); }
void BM_MergePassNothingLeft(benchmark::State& state) { MergePass(state, false); }
BENCHMARK(BM_MergePassMergingEveryRange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MergePassNothingLeft)->Unit(benchmark::kMicrosecond);

}  // namespace
