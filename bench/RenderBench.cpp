// The desktop frame: 5,000 lit cube details and a full game UI drawn into the 540 x 960 window, each
// iteration one whole frame of the loop (events, layout, 3D, UI, swap; no vsync, no frame cap).
// Reported beside the time: draw calls per frame (3D, UI and total), instances drawn, peak memory. The
// details are drawn once with one-sided materials and once with two-colour (two-sided) ones.
//
// It needs a display. Under Xvfb with Mesa's software renderer, from the build folder:
//   xvfb-run -a -s "-screen 0 1280x1024x24" env LIBGL_ALWAYS_SOFTWARE=1 ./bench/bench_RenderBench
// Without a display the benchmark reports the error and skips.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "BenchWindow.h"
#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/render/DesktopWindow.h"
#include "platform/tasks/Scheduler.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"

namespace {

using namespace platform::engine;
namespace widgets = platform::widgets;

// Peak resident memory of the process in MB (VmHWM).
double PeakMegabytes() {
  // The field is given in kB after a six-character label, hence substr(6). stod skips the leading
  // blanks and stops at the unit, so "VmHWM: 204800 kB" gives 204800 / 1024 = 200.
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  // Reached when the file can't be opened or has no such field, as on systems without /proc; 0
  // then means unknown.
  return 0.0;
}

// A unit cube with normals (24 vertices, 12 triangles), clockwise front faces.
std::shared_ptr<Mesh> Cube() {
  auto mesh = std::make_shared<Mesh>("Detail");
  std::vector<glm::vec3> vertices, normals;
  std::vector<std::uint32_t> triangles;
  const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int a = 0; a < 3; ++a)
    for (float sign : {1.0f, -1.0f}) {
      // u and v span the face across its normal. Only v carries the sign, so the corner order
      // turns with the face and opposite faces both keep their front outwards. For a = 0 and sign
      // = 1, n is +x, u is half of y and v is half of z, and the first corner is (0.5, -0.5,
      // -0.5).
      const glm::vec3 n = axes[a] * sign, u = axes[(a + 1) % 3] * 0.5f, v = axes[(a + 2) % 3] * 0.5f * sign;
      // Taken before the face's four corners are added, so its triangles index only its own
      // vertices: the second face has base 4 and uses 4, 5, 6 and 4, 6, 7. Corners aren't shared
      // between faces because each face needs its own normal.
      const auto base = static_cast<std::uint32_t>(vertices.size());
      for (const glm::vec3 p : {n * 0.5f - u - v, n * 0.5f + u - v, n * 0.5f + u + v, n * 0.5f - u + v}) {
        vertices.push_back(p);
        normals.push_back(n);
      }
      for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) triangles.push_back(base + i);
    }
  mesh->SetVertices(vertices);
  mesh->SetNormals(normals);
  mesh->SetTriangles(triangles);
  return mesh;
}

// `size` is passed on as a size delta, not as a final size, which is why callers that stretch the
// anchors across the parent pass zero or negative values, such as {-90, 0} for the balance text.
widgets::RectTransform& Ui(const char* name, widgets::RectTransform& parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                           glm::vec2 size, glm::vec2 position) {
  widgets::RectTransform& rt = widgets::CreateUiObject(name, &parent);
  rt.SetAnchors(anchorMin, anchorMax);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(position);
  return rt;
}

// Returns the image so that a caller can go on adjusting it, as the progress bar does with its
// fill amount.
widgets::Image& ImageOn(widgets::RectTransform& rt, const char* sprite, Color color = Color::White()) {
  auto& image = rt.GetGameObject().AddComponent<widgets::Image>();
  image.SetSprite(sprite);
  image.SetColor(color);
  return image;
}

void TextOn(widgets::RectTransform& rt, const std::string& text, float size) {
  auto& label = rt.GetGameObject().AddComponent<widgets::Text>();
  label.SetText(text);
  label.SetFontSize(size);
  label.SetAlignment(widgets::Alignment::MiddleCenter);
}

// The play screen as the game lays it out: a top bar of balances, side buttons, a progress bar, and a
// bottom panel with a scrolling row of build buttons.
void BuildUi() {
  widgets::RectTransform& canvas = widgets::CreateUiObject("Canvas", nullptr);
  canvas.GetGameObject().AddComponent<widgets::Canvas>();
  canvas.GetGameObject().AddComponent<widgets::CanvasScaler>();
  const char* balances[][2] = {{"coin", "1.23M"}, {"crystal", "4,560"}, {"star", "Level 12"}};
  // The pills sit at x = 200, 540 and 880: a step of 340 for a width of 320 leaves 20 between
  // them.
  for (int i = 0; i < 3; ++i) {
    auto& pill = Ui("Balance", canvas, {0, 1}, {0, 1}, {320, 96}, {200 + i * 340.0f, -80});
    ImageOn(pill, "pill", Color(0, 0, 0, 0.5f));
    ImageOn(Ui("Icon", pill, {0, 0.5f}, {0, 0.5f}, {88, 88}, {40, 0}), balances[i][0]);
    TextOn(Ui("Amount", pill, {0, 0}, {1, 1}, {-90, 0}, {40, 0}), balances[i][1], 44);
  }
  const char* icons[] = {"icon_settings", "icon_shop", "icon_quests", "icon_wheel", "icon_gift", "icon_boost"};
  for (int i = 0; i < 6; ++i) {
    // Stacked downwards from the top right corner, at y = -260, -420 and so on to -1060.
    auto& button = Ui("Side", canvas, {1, 1}, {1, 1}, {140, 140}, {-100, -260 - i * 160.0f});
    ImageOn(button, "button_round");
    ImageOn(Ui("Icon", button, {0.5f, 0.5f}, {0.5f, 0.5f}, {90, 90}, {0, 0}), icons[i]);
  }
  auto& bar = Ui("Progress", canvas, {0.5f, 1}, {0.5f, 1}, {700, 60}, {0, -200});
  ImageOn(bar, "progress_bar_back");
  ImageOn(Ui("Fill", bar, {0, 0}, {1, 1}, {0, 0}, {0, 0}), "progress_bar_fill").SetFillAmount(0.6f);
  TextOn(Ui("Title", canvas, {0.5f, 1}, {0.5f, 1}, {900, 100}, {0, -300}), "TOWN HALL <b>62%</b>", 56);

  auto& panel = Ui("Panel", canvas, {0, 0}, {1, 0}, {-40, 520}, {0, 280});
  ImageOn(panel, "panel");
  auto& viewport = Ui("Viewport", panel, {0, 0}, {1, 1}, {-60, -60}, {0, 0});
  auto& scroll = panel.GetGameObject().AddComponent<widgets::ScrollRect>();
  // The content is 12 x 240 = 2880 wide and shifted by half of that, 1440. Both twelves must match
  // the button count of the loop below, whose buttons stand at x = 120, 360 and so on to 2760.
  auto& content = Ui("Content", viewport, {0, 0}, {0, 1}, {12 * 240.0f, 0}, {12 * 120.0f, 0});
  scroll.SetViewport(&viewport);
  scroll.SetContent(&content);
  scroll.SetVertical(false);
  const char* colours[] = {"button_green", "button_blue", "button_orange", "button_purple"};
  for (int i = 0; i < 12; ++i) {
    auto& button = Ui("Build", content, {0, 0.5f}, {0, 0.5f}, {220, 400}, {120 + i * 240.0f, 0});
    ImageOn(button, colours[i % 4]);
    ImageOn(Ui("Icon", button, {0.5f, 1}, {0.5f, 1}, {140, 140}, {0, -100}), "icon_miner");
    TextOn(Ui("Name", button, {0, 0.5f}, {1, 0.5f}, {-20, 60}, {0, -10}), "Brick " + std::to_string(i + 1), 36);
    ImageOn(Ui("Coin", button, {0, 0}, {0, 0}, {56, 56}, {50, 60}), "coin");
    TextOn(Ui("Price", button, {0, 0}, {1, 0}, {-70, 60}, {30, 60}), std::to_string(150 * (i + 1)), 38);
  }
}

// The locals are declared in order of dependence: scheduler, world, runtime, event system, window.
// They are destroyed in reverse, so the window goes before the runtime it was opened on.
void BM_DesktopFrame(benchmark::State& state) {
  platform::log::SetConsoleEnabled(false);
  platform::core::SetClock(std::make_unique<platform::core::Clock>(platform::core::Clock::Mode::Simulated));
  platform::tasks::ScopedScheduler scheduler;
  World world;
  Runtime runtime(world);
  widgets::EventSystem events(&runtime);
  auto window = benchsupport::OpenBenchWindow(state, runtime);
  // No window means nothing can be drawn, so the benchmark ends before it builds a scene.
  if (!window) return;

  const int details = static_cast<int>(state.range(0));
  const bool twoSided = state.range(1) != 0;
  // The callback captures locals by reference, so the scene has to be built while this function is
  // still running; the load and the frames below see to that.
  world.Scenes().Register("Bench", [&](SceneSetup&) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.GetTransform().SetPosition({0, 14, -34});
    cameraObject.GetTransform().LookAt(glm::vec3(0, 6, 0));
    cameraObject.AddComponent<Camera>();
    GameObject& sun = GameObject::Create("Sun");
    sun.GetTransform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<Light>();
    auto& shaders = world.GetShaderGlobals();
    auto sky = std::make_shared<Material>(shaders.RegisterShader("Skybox"));
    sky->SetColor("_TopColor", Color(0.35f, 0.6f, 0.95f));
    sky->SetColor("_BottomColor", Color(0.95f, 0.95f, 1.0f));
    world.GetRenderSettings().skybox = sky;
    // The fog takes the same two colours as the sky, so details that fade into it blend with the
    // background. Change both pairs together.
    shaders.SetColor("_FogTopColor", Color(0.35f, 0.6f, 0.95f));
    shaders.SetColor("_FogBottomColor", Color(0.95f, 0.95f, 1.0f));
    shaders.SetFloat("_FogStart", 0.2f);
    shaders.SetFloat("_FogLength", 0.6f);
    shaders.EnableKeyword("SCREENSPACE_FOG");

    // Eight block types, each a shared material, as a model's details are; with range(1) set they are
    // two-colour materials ("_ColorBack"), which the renderer draws two-sided.
    auto lit = shaders.RegisterShader("Lit");
    std::vector<std::shared_ptr<Material>> types;
    for (int t = 0; t < 8; ++t) {
      auto m = std::make_shared<Material>(lit);
      // Over t = 0 to 7, red rises from 0.3 to 0.86 and blue falls from 0.9 to 0.2, so the eight
      // colours differ and stay within 0 to 1.
      m->SetColor("_Color", Color(0.3f + 0.08f * t, 0.5f, 0.9f - 0.1f * t));
      if (twoSided) m->SetColor("_ColorBack", Color(0.2f, 0.2f, 0.2f));
      types.push_back(m);
    }
    // All details share this one mesh, and with only eight materials between them the renderer can
    // draw them as instances.
    auto cube = Cube();
    GameObject& model = GameObject::Create("Model");
    for (int i = 0; i < details; ++i) {
      // Fills layers of 25 x 10 = 250 details from the bottom up, so 5000 details make 20 layers.
      // For i = 637, x = 12, z = 25 % 10 = 5 and y = 2, which puts the detail at (0, 1.2, 0).
      const int x = i % 25, z = (i / 25) % 10, y = i / 250;
      GameObject& detail = GameObject::Create("Detail", &model.GetTransform());
      detail.GetTransform().SetLocalPosition({(x - 12) * 0.9f, y * 0.6f, (z - 5) * 0.9f});
      // Slightly smaller than the grid steps of 0.9 and 0.6, which leaves a gap of 0.05 between
      // neighbours.
      detail.GetTransform().SetLocalScale({0.85f, 0.55f, 0.85f});
      detail.AddComponent<MeshFilter>().SetSharedMesh(cube);
      // Summing the three indices gives direct neighbours along any axis different materials; the
      // detail at (12, 2, 5) takes type 19 % 8 = 3.
      detail.AddComponent<MeshRenderer>().SetSharedMaterial(types[static_cast<std::size_t>((x + y + z) % 8)]);
    }
    BuildUi();
  });
  world.Scenes().LoadScene("Bench");
  // Untimed frames that let the scene load and the first-use work happen before measuring starts.
  for (int i = 0; i < 3; ++i) runtime.RunFrame();

  // A fixed step moves the game on by the same amount each iteration, however long the frame
  // really took.
  for (auto _ : state) runtime.RunFrame(1.0f / 60.0f);

  // The figures describe the last frame only and aren't averages. They are read before the window
  // is detached.
  const auto& frame = window->LastFrame();
  state.counters["drawCalls"] = frame.DrawCalls();
  state.counters["drawCalls3D"] = frame.scene.drawCalls;
  state.counters["drawCallsUi"] = frame.uiDrawCalls;
  state.counters["instances"] = frame.scene.instances;
  state.counters["uiQuads"] = frame.ui.quads;
  state.counters["uiTextRuns"] = frame.ui.runs;
  state.counters["missingSprites"] = frame.ui.missing;
  state.counters["peakMB"] = PeakMegabytes();
  // A rate counter divides the iterations by the measured time, which UseRealTime makes wall time,
  // so the result is frames per second.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  window->Detach();
}
// The run with 0 details measures sky and UI alone, a base to subtract from the 5000-detail runs.
// The last two runs differ only in the two-sided materials. Wall time is used because waiting in
// the driver or the swap wouldn't show up as CPU time.
BENCHMARK(BM_DesktopFrame)
    ->ArgNames({"details", "twoSided"})
    ->Args({0, 0})
    ->Args({5000, 0})
    ->Args({5000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
