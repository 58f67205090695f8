// The tech-art library's routines, headless: batching the largest shipped model (Castle, 1,459
// details, into 2 x 1 x 2 cells), the brute-force convex hull, the ear-clipping triangulation, the grid
// plane generator and a walk along a Bezier path. Figures are reported, never asserted.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"
#include "techart/batching/AreaBatcher.h"
#include "techart/bezier/BezierData.h"
#include "techart/demo/FinishedModel.h"
#include "techart/generators/PlaneGenerator.h"
#include "techart/geometry/Convexer.h"
#include "techart/geometry/Triangulator.h"

namespace {

using namespace platform::engine;
namespace techart = game::techart;

// A world with an active scene (so new objects are active in the hierarchy).
struct Stage {
  Stage() {
    platform::log::SetConsoleEnabled(false);
    world.Scenes().Register("Bench", [](SceneSetup&) {});
    world.Scenes().LoadSceneAsync("Bench", LoadSceneMode::Additive);
    runtime.RunFrame();
  }
  platform::tasks::ScopedScheduler scheduler;
  World world;
  Runtime runtime{world};
};

void BM_BatchCastle(benchmark::State& state) {
  Stage stage;
  std::string error;
  GameObject* castle = techart::demo::BuildModel(platform::core::ContentFolder() / "models/Castle.json", error);
  if (!castle) {
    state.SkipWithError(error.c_str());
    return;
  }
  stage.runtime.RunFrame();
  const int details = techart::demo::ShowFinished(*castle);
  auto& area = castle->AddComponent<techart::batching::AreaBatcher>();
  techart::demo::FitArea(area, techart::demo::RendererBounds(*castle));
  area.segmentCounts = {2, 1, 2};
  area.settings.Colors = true;
  for (auto _ : state) area.Batch();  // each batch undoes the one before first
  state.counters["details"] = details;
  state.counters["patches"] = static_cast<double>(area.Patches().size());
  int vertices = 0;
  for (const auto& p : area.Patches()) vertices += p->SharedMesh()->VertexCount();
  state.counters["vertices"] = vertices;
}
BENCHMARK(BM_BatchCastle)->Unit(benchmark::kMillisecond);

// Points on a sphere (every one on the hull): the hull's worst case for its size.
void BM_ConvexHull(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  platform::core::Random random(3);
  std::vector<glm::vec3> points;
  for (int i = 0; i < count; ++i) {
    const float z = random.Range(-1.0f, 1.0f), a = random.Range(0.0f, 6.2831853f), r = std::sqrt(1.0f - z * z);
    points.emplace_back(r * std::cos(a), r * std::sin(a), z);
  }
  std::size_t triangles = 0;
  for (auto _ : state) {
    std::vector<glm::vec3> copy = points;
    auto hull = techart::geometry::Convexer::Execute(copy);
    triangles = hull->GetTriangles(0).size() / 3;
    benchmark::DoNotOptimize(hull);
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_ConvexHull)->Arg(8)->Arg(24)->Arg(64)->Unit(benchmark::kMicrosecond);

// A clockwise star of `corners` corners (half of them reflex): several clipping passes.
void BM_Triangulate(benchmark::State& state) {
  const int corners = static_cast<int>(state.range(0));
  std::vector<glm::vec3> polygon;
  for (int i = 0; i < corners; ++i) {
    const float angle = 1.5707963f - 6.2831853f * static_cast<float>(i) / static_cast<float>(corners);
    const float radius = i % 2 == 0 ? 10.0f : 8.0f;
    polygon.emplace_back(radius * std::cos(angle), radius * std::sin(angle), 0.0f);
  }
  std::size_t triangles = 0;
  for (auto _ : state) {
    const auto result = techart::geometry::Triangulator::Execute(polygon);
    triangles = result.size() / 3;
    benchmark::DoNotOptimize(result.data());
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_Triangulate)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A 100 x 100-cell plane (101 x 101 vertices), jittered by Perlin noise.
void BM_PlaneGenerator(benchmark::State& state) {
  Stage stage;
  GameObject& go = GameObject::Create("Plane");
  go.AddComponent<MeshFilter>();
  auto& plane = go.AddComponent<techart::generators::PlaneGenerator>();
  plane.size = {100.0f, 100.0f};
  plane.segmentSize = {1.0f, 1.0f};
  plane.randomizeVertices = true;
  plane.usePerlinNoise = true;
  plane.perlinNoiseScale = 0.3f;
  plane.value = 0.4f;
  for (auto _ : state) plane.Generate();
  state.counters["vertices"] = go.GetComponent<MeshFilter>()->SharedMesh()->VertexCount();
}
BENCHMARK(BM_PlaneGenerator)->Unit(benchmark::kMillisecond);

// MoveThrough(0.01) over a path of 20 anchors: 19 segments of 100 samples (position, rotation, scale).
void BM_MoveThrough(benchmark::State& state) {
  Stage stage;
  GameObject& go = GameObject::Create("Path");
  go.GetTransform().SetEulerAngles({0, 30, 0});
  auto& path = go.AddComponent<techart::bezier::BezierData>();
  for (int a = 0; a < 20; ++a) {
    const glm::vec3 anchor(std::sin(a * 0.7f) * 3.0f, 0.0f, a * 2.0f);
    if (a > 0) path.points.push_back(anchor + glm::vec3(0, 0, -0.7f));
    path.points.push_back(anchor);
    if (a < 19) path.points.push_back(anchor + glm::vec3(0, 0, 0.7f));
    path.rotations.emplace_back(1.0f, 0.0f, 0.0f, 0.0f);
    path.scales.emplace_back(1.0f);
  }
  int samples = 0;
  for (auto _ : state) {
    samples = 0;
    path.MoveThrough(0.01f, [&](int, glm::vec3 p, glm::quat r, glm::vec3 s) {
      benchmark::DoNotOptimize(p);
      benchmark::DoNotOptimize(r);
      benchmark::DoNotOptimize(s);
      ++samples;
    });
  }
  state.counters["samples"] = samples;
}
BENCHMARK(BM_MoveThrough)->Unit(benchmark::kMicrosecond);

}  // namespace
