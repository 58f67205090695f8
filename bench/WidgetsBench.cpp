// The cost of the UI each frame: a canvas of 500 widgets (a scrolling list of 100 rows, each a
// button with an image, a fill bar, a label and a rich-text label, under a vertical layout group with a
// content-size fitter), measured for the layout pass, the draw list, a raycast, and a whole headless
// frame with the event system.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"
#include "platform/widgets/DrawList.h"
#include "platform/widgets/Widgets.h"

namespace {

using namespace platform::engine;
using namespace platform::widgets;

// Builds the measured canvas in a world of its own. The runtime takes the world and the event
// system takes the runtime, so the members must keep this declaration order; destruction in
// reverse then keeps each one alive for its users.
struct UiScene {
  platform::tasks::ScopedScheduler scheduler;
  World world;
  Runtime runtime{world};
  EventSystem events{&runtime};
  int widgets = 0;

  explicit UiScene(int rows) {
    platform::log::SetConsoleEnabled(false);
    platform::core::SetClock(std::make_unique<platform::core::Clock>(platform::core::Clock::Mode::Simulated));
    world.GetInput().SetScreenSize(1080, 1920);
    // The callback captures this, so the object must stay where it was constructed.
    world.Scenes().Register("Bench", [this, rows](SceneSetup&) { Build(rows); });
    world.Scenes().LoadScene("Bench");
    // Runs one frame so that the scene is in place before a benchmark times anything.
    runtime.RunFrame();
  }

  // Gives both anchors the same point, so the rect does not stretch with its parent and size is
  // its full width and height.
  RectTransform& Rect(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) {
    RectTransform& rt = CreateUiObject(name, &parent);
    rt.SetAnchors(anchor, anchor);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    // Counts the objects made here but not the canvas, which Build creates directly: 100 rows give
    // 2 + 5 * 100 = 502.
    ++widgets;
    return rt;
  }

  void Build(int rows) {
    RectTransform& canvas = CreateUiObject("Canvas", nullptr);
    canvas.GetGameObject().AddComponent<Canvas>();
    canvas.GetGameObject().AddComponent<CanvasScaler>();
    RectTransform& view = Rect("Scroll", canvas, {0.5f, 0.5f}, {0, 0}, {1000, 1600});
    view.GetGameObject().AddComponent<Image>();
    ScrollRect& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    // The height starts at 0 because the fitter below sets it from the rows; a top pivot on a top
    // anchor makes the list grow downwards.
    RectTransform& content = Rect("Content", view, {0.5f, 1.0f}, {0, 0}, {1000, 0});
    content.SetPivot({0.5f, 1.0f});
    auto& group = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    group.SetSpacing(10);
    content.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    for (int i = 0; i < rows; ++i) {
      // Anchor and position are only starting values, since the layout group on the parent places
      // the rows.
      RectTransform& row = Rect("Row", content, {0.5f, 0.5f}, {0, 0}, {1000, 180});
      row.GetGameObject().AddComponent<Image>().SetSprite("panel");
      row.GetGameObject().AddComponent<Button>();
      Image& icon = Rect("Icon", row, {0, 0.5f}, {90, 0}, {150, 150}).GetGameObject().AddComponent<Image>();
      icon.SetSprite("block");
      icon.SetPreserveAspect(true);
      Image& fill = Rect("Fill", row, {0.5f, 0}, {0, 20}, {600, 20}).GetGameObject().AddComponent<Image>();
      fill.SetFillAmount(0.3f);
      Rect("Name", row, {0.5f, 0.5f}, {0, 30}, {500, 60})
          .GetGameObject()
          .AddComponent<Text>()
          .SetText("Block " + std::to_string(i));
      Text& cost = Rect("Cost", row, {1, 0.5f}, {-120, 0}, {200, 80}).GetGameObject().AddComponent<Text>();
      cost.SetText("<b>12.5K</b> <color=#FFD700>coins</color>");
    }
  }
};

void BM_Layout(benchmark::State& state) {
  UiScene ui(100);
  for (auto _ : state) Canvas::ForceUpdateCanvases();
  state.counters["widgets"] = ui.widgets;
}
BENCHMARK(BM_Layout)->Unit(benchmark::kMicrosecond);

void BM_DrawList(benchmark::State& state) {
  UiScene ui(100);
  std::size_t items = 0;
  for (auto _ : state) {
    // The list is built and destroyed inside the loop, so both are part of the measured time.
    DrawList list = BuildDrawList();
    items = list.items.size();
    benchmark::DoNotOptimize(list);
  }
  state.counters["widgets"] = ui.widgets;
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_DrawList)->Unit(benchmark::kMicrosecond);

void BM_RaycastAll(benchmark::State& state) {
  UiScene ui(100);
  // The centre of the 1080 x 1920 screen, which lies inside the scroll view.
  for (auto _ : state) benchmark::DoNotOptimize(RaycastAll({540, 960}));
  state.counters["widgets"] = ui.widgets;
}
BENCHMARK(BM_RaycastAll)->Unit(benchmark::kMicrosecond);

// A headless frame with a finger dragging the list (pointer events, scroll, layout).
void BM_FrameWithDrag(benchmark::State& state) {
  UiScene ui(100);
  Input& input = ui.world.GetInput();
  input.TouchDown(0, {540, 900});
  // Lets the press be handled before the moves begin; the finger is never lifted, so the drag
  // lasts for the whole run.
  ui.runtime.RunFrame();
  float y = 900;
  for (auto _ : state) {
    // Climbs 3 units a frame from 900 to 1500, which takes 200 frames, then jumps back to 900, so
    // each frame has a movement and the finger stays on the screen.
    y = y >= 1500 ? 900 : y + 3;
    input.TouchMove(0, {540, y});
    ui.runtime.RunFrame(1.0f / 60.0f);
  }
  state.counters["widgets"] = ui.widgets;
}
BENCHMARK(BM_FrameWithDrag)->Unit(benchmark::kMicrosecond);

}  // namespace
