// The headless game loop under load: a scene of 5,000 objects and a canvas of 500 widgets (rows of
// images, labels and buttons in layout groups), run frame after frame as the headless program runs
// them: fixed 1/60 s steps with the UI event system, the layout pass and the tweens hooked in.
// The argument is the share of the objects (in %) that work every frame (turning a little, as an
// animated view does); the others are placed blocks that only exist, as most details of a model are.
// Reports the cost of one frame and, as the counter "simulated_x", how many seconds of game time one
// second of wall time runs (the headless speed-up over real time).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace {

namespace engine = platform::engine;
namespace widgets = platform::widgets;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kObjects = 5000;
constexpr int kObjectsPerGroup = 50;
constexpr int kWidgetRows = 100;  // five widgets each: row, icon, label, button, value

class Spinner : public engine::Component {
 protected:
  void Update() override { GetTransform().Rotate(engine::math::kUp, 30.0f * platform::core::GetClock().DeltaTime()); }
};

// Counts its button's clicks into its value label, as a shop row would.
class RowView : public engine::Component {
 public:
  explicit RowView(widgets::Text& value) : value_(value) {}
  void OnBuy() { value_.SetText(std::to_string(++bought_)); }

 private:
  widgets::Text& value_;
  int bought_ = 0;
};

void BuildWorld(int animatedPercent) {
  int made = 0;
  for (int g = 0; g < kObjects / kObjectsPerGroup; ++g) {
    engine::GameObject& group = engine::GameObject::Create("Group" + std::to_string(g));
    for (int i = 1; i < kObjectsPerGroup; ++i, ++made) {
      engine::GameObject& detail = engine::GameObject::Create("Detail", &group.GetTransform());
      if (made % 100 < animatedPercent) detail.AddComponent<Spinner>();
    }
  }
}

void BuildUi() {
  widgets::RectTransform& canvas = widgets::CreateUiObject("Canvas", nullptr);
  canvas.GetGameObject().AddComponent<widgets::Canvas>();
  canvas.GetGameObject().AddComponent<widgets::CanvasScaler>();
  widgets::RectTransform& list = widgets::CreateUiObject("List", &canvas);
  list.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  list.SetSizeDelta({0.0f, 0.0f});
  list.GetGameObject().AddComponent<widgets::VerticalLayoutGroup>().SetSpacing(4.0f);
  for (int r = 0; r < kWidgetRows; ++r) {
    widgets::RectTransform& row = widgets::CreateUiObject("Row" + std::to_string(r), &list);
    row.SetSizeDelta({1000.0f, 18.0f});
    row.GetGameObject().AddComponent<widgets::Image>().SetSprite("panel_inset");
    row.GetGameObject().AddComponent<widgets::HorizontalLayoutGroup>().SetSpacing(10.0f);
    widgets::RectTransform& icon = widgets::CreateUiObject("Icon", &row);
    icon.SetSizeDelta({18.0f, 18.0f});
    icon.GetGameObject().AddComponent<widgets::Image>().SetSprite("coin");
    widgets::RectTransform& label = widgets::CreateUiObject("Label", &row);
    label.SetSizeDelta({400.0f, 18.0f});
    label.GetGameObject().AddComponent<widgets::Text>().SetText("Detail <b>" + std::to_string(r) + "</b>");
    widgets::RectTransform& button = widgets::CreateUiObject("Buy", &row);
    button.SetSizeDelta({200.0f, 18.0f});
    button.GetGameObject().AddComponent<widgets::Image>().SetSprite("button_green");
    auto& buy = button.GetGameObject().AddComponent<widgets::Button>();
    widgets::RectTransform& value = widgets::CreateUiObject("Value", &row);
    value.SetSizeDelta({200.0f, 18.0f});
    auto& text = value.GetGameObject().AddComponent<widgets::Text>();
    text.SetText("0");
    auto& view = row.GetGameObject().AddComponent<RowView>(text);
    buy.onClick.Add(&view, &RowView::OnBuy);
  }
}

void BM_HeadlessFrame(benchmark::State& state) {
  platform::log::SetConsoleEnabled(false);
  platform::core::SetClock(std::make_unique<platform::core::Clock>(platform::core::Clock::Mode::Simulated));
  platform::tasks::ScopedScheduler scheduler;
  platform::tween::ScopedTweenManager tweens;
  {
    engine::World world;
    engine::Runtime runtime(world);
    widgets::EventSystem events(&runtime);
    const std::uint64_t tweenHook = platform::tween::Install(runtime);
    world.Scenes().Register("Bench", [&](engine::SceneSetup&) {
      BuildWorld(static_cast<int>(state.range(0)));
      BuildUi();
    });
    world.Scenes().LoadSceneAsync("Bench", engine::LoadSceneMode::Additive);
    for (int i = 0; i < 3; ++i) runtime.RunFrame(kFrame);  // load, activate, first layout

    for (auto _ : state) runtime.RunFrame(kFrame);

    state.counters["objects"] = static_cast<double>(world.ObjectCount());
    state.counters["simulated_x"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
    runtime.RemoveHook(tweenHook);
    runtime.Shutdown();
  }
}
BENCHMARK(BM_HeadlessFrame)->Arg(0)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
