// The level flow in the Game scene as the game composes it (the project installers and the Game
// scene's builder and installer), on the largest shipped model:
//   BM_PurchaseOnLargestModel   one bought detail: the click signal, the payment, the fly-in, the camera,
//                               the block-placed listeners, the income, the progress check and reports;
//   BM_FastPassFrame/<fps>      one frame of a build button held at the shipped maximum rate, at 30 and
//                               60 frames a second: its k or 2k purchases and everything else the frame
//                               runs; the counter "worst_ms" is the slowest frame seen, "per_frame" the
//                               purchases a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "GameRig.h"
#include "ShippedModel.h"
#include "config/GameRemoteConfig.h"
#include "foundation/FPSProvider.h"
#include "foundation/Signals.h"
#include "gameplay/DataController.h"
#include "gameplay/blockplacing/BlockPlacingSettingsModel.h"
#include "gameplay/buildbutton/BuildButtonTemplates.h"
#include "gameplay/buildbutton/ButtonView.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/widgets/Automation.h"
#include "platform/widgets/Widgets.h"
#include "services/audio/AudioManager.h"

namespace {

namespace engine = platform::engine;
namespace widgets = platform::widgets;
using benchsupport::GameRig;

// The project context with the game's installers, the Game scene loaded, the largest model started
// and a wallet that never runs out.
benchsupport::GameRigOptions LargestModel() {
  return {.model = benchsupport::LargestShippedModel().id, .autoCloseAds = true};
}

// The first block type with a detail left, or "" when the model is complete.
std::string NextType(GameRig& rig) {
  for (const auto& entry : *rig.Data().CurrentModelProgress().allLevelBlockProgress)
    if (!entry.GetBlockIndexes().IsFinished()) return entry.Id();
  return {};
}

void BM_PurchaseOnLargestModel(benchmark::State& state) {
  GameRig rig(LargestModel());
  if (!rig.started) {
    state.SkipWithError("the model did not start");
    return;
  }
  auto& bus = rig.Get<platform::di::SignalBus>();
  int bought = 0;
  for (auto _ : state) {
    const std::string id = NextType(rig);
    if (id.empty()) {
      state.SkipWithError("the model is complete: fewer iterations");
      break;
    }
    bus.Fire(game::foundation::OnButtonViewClickSignal{id});
    ++bought;
  }
  state.SetLabel(rig.model + ", " + std::to_string(bought) + " details");
}
BENCHMARK(BM_PurchaseOnLargestModel)->Iterations(1400)->Unit(benchmark::kMicrosecond);

void BM_FastPassFrame(benchmark::State& state) {
  GameRig rig(LargestModel());
  if (!rig.started) {
    state.SkipWithError("the model did not start");
    return;
  }
  const float dt = 1.0f / static_cast<float>(state.range(0));
  // A build button as the play screen makes it: each request is a click signal.
  widgets::RectTransform& canvas = widgets::CreateUiObject("Canvas", nullptr);
  canvas.GetGameObject().AddComponent<widgets::Canvas>();
  canvas.GetGameObject().AddComponent<widgets::CanvasScaler>();
  auto& button = engine::GetTemplates()
                     .Find(game::gameplay::BuildButtonTemplates::kBuildButton)
                     .Instantiate<game::gameplay::ButtonView>(&canvas);
  auto& bus = rig.Get<platform::di::SignalBus>();
  button.SetupSettings(rig.Get<game::gameplay::BlockPlacingSettingsModel>(), rig.Get<game::foundation::FPSProvider>(),
                       rig.Get<game::services::AudioManager>(), bus);
  int requests = 0;
  button.ClickButton.Add([&](std::string) {
    ++requests;
    const std::string id = NextType(rig);
    if (!id.empty()) bus.Fire(game::foundation::OnButtonViewClickSignal{id});
  });
  rig.runtime.RunFrame(dt);
  const glm::vec2 centre = *widgets::Automation::ScreenCentre(button.button->GetGameObject());
  rig.world.GetInput().TouchDown(0, centre);
  auto& model = rig.Get<game::gameplay::BlockPlacingSettingsModel>();
  const auto top = static_cast<float>(rig.Get<game::config::GameRemoteConfig>().blockPlacingMaxHoldCount);
  for (int i = 0; i < 20000 && model.CurrentHoldCount() < top; ++i) rig.runtime.RunFrame(dt);

  double worst = 0.0;
  int frames = 0;
  const int before = requests;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    rig.runtime.RunFrame(dt);
    worst =
        std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    ++frames;
  }
  state.counters["worst_ms"] = worst;
  state.counters["per_frame"] = static_cast<double>(requests - before) / std::max(1, frames);
  state.counters["rate"] = model.CurrentHoldCount();
  if (NextType(rig).empty()) state.SkipWithError("the model was completed during the run: fewer iterations");
  rig.world.GetInput().TouchUp(0, centre);
  rig.runtime.RunFrame(dt);
  // The button goes before the services it was given, as the Ui scene ends before the Game scene.
  engine::DestroyImmediate(&canvas.GetGameObject());
}
BENCHMARK(BM_FastPassFrame)->Arg(30)->Arg(60)->Iterations(240)->Unit(benchmark::kMicrosecond);

}  // namespace
