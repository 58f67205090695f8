// The Castle (1,459 details) drawn by the desktop renderer, unbatched and batched into 2 x 1 x 2 cells
// by the area batcher, with the renderer's instancing on and off: each iteration one frame of the
// loop (3D only: no UI). Reported beside the time: the draw calls of the 3D pass per frame.
//
// It needs a display. Under Xvfb with Mesa's software renderer, from the build folder:
//   xvfb-run -a -s "-screen 0 1280x1024x24" env LIBGL_ALWAYS_SOFTWARE=1 ./bench/bench_TechArtRenderBench
// Without a display the benchmark reports the error and skips.
#include <benchmark/benchmark.h>

#include "BenchWindow.h"
#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/render/DesktopWindow.h"
#include "platform/tasks/Scheduler.h"
#include "techart/batching/AreaBatcher.h"
#include "techart/demo/FinishedModel.h"

namespace {

using namespace platform::engine;
namespace techart = game::techart;

void BM_CastleFrame(benchmark::State& state) {
  const bool batched = state.range(0) != 0;
  const bool instancing = state.range(1) != 0;
  platform::log::SetConsoleEnabled(false);
  platform::core::SetClock(std::make_unique<platform::core::Clock>(platform::core::Clock::Mode::Simulated));
  platform::tasks::ScopedScheduler scheduler;
  World world;
  Runtime runtime(world);
  auto window = benchsupport::OpenBenchWindow(state, runtime);
  if (!window) return;
  window->SetInstancing(instancing);

  std::string error;
  GameObject* castle = nullptr;
  world.Scenes().Register("Bench", [&](SceneSetup&) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.GetTransform().SetPosition({24, 22, -24});
    cameraObject.GetTransform().LookAt(glm::vec3(0, 5, 0));
    cameraObject.AddComponent<Camera>().farClipPlane = 300.0f;
    GameObject::Create("Sun").AddComponent<Light>();
    castle = techart::demo::BuildModel(platform::core::ContentFolder() / "models/Castle.json", error);
  });
  world.Scenes().LoadScene("Bench");
  for (int i = 0; i < 3; ++i) runtime.RunFrame();
  if (!castle) {
    state.SkipWithError(error.c_str());
    window->Detach();
    return;
  }
  techart::demo::ShowFinished(*castle);
  if (batched) {
    auto& area = castle->AddComponent<techart::batching::AreaBatcher>();
    techart::demo::FitArea(area, techart::demo::RendererBounds(*castle));
    area.segmentCounts = {2, 1, 2};
    area.settings.Colors = true;
    area.Batch();
  }
  for (int i = 0; i < 3; ++i) runtime.RunFrame();

  for (auto _ : state) runtime.RunFrame(1.0f / 60.0f);
  state.counters["drawCalls3D"] = window->LastFrame().scene.drawCalls;
  state.counters["instances"] = window->LastFrame().scene.instances;
  window->Detach();
}
BENCHMARK(BM_CastleFrame)
    ->ArgNames({"batched", "instancing"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
