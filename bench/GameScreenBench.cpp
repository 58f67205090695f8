// The play screen's list as the game composes it (the project installers, the Game and Ui scenes with
// their builders and installers), on the Train (12 block types):
//   BM_RefreshAfterADetail   what the screen does after one bought detail: the states, order, cost and
//                            count of the list and the HUD's income (BlockPlaced), then the interactable
//                            flags (the wallet change); a held button does it for every request, up to
//                            2k times a frame;
//   BM_RebuildForAModel      the list built again for the loaded model (FinishLoading).
#include <benchmark/benchmark.h>

#include <string>

#include "GameRig.h"
#include "gameplay/DataController.h"
#include "gameplay/data/ModelProgressData.h"
#include "ui/gamescreen/GameScreenWindowController.h"
#include "ui/windows/WindowsController.h"

namespace {

using benchsupport::GameRig;
using benchsupport::GameRigOptions;

constexpr const char* kModel = "Train";

// The game's project context, the Game and Ui scenes loaded and the Train started, in progress.
GameRigOptions Train() { return {.model = kModel, .ui = true, .shareAnalytics = true}; }
// The play screen's controller; null when the model did not start.
game::ui::GameScreenWindowController* PlayScreen(GameRig& rig) {
  return rig.started ? rig.Ui().Resolve<game::ui::WindowsController>().Find<game::ui::GameScreenWindowController>()
                     : nullptr;
}

void BM_RefreshAfterADetail(benchmark::State& state) {
  GameRig rig(Train());
  game::ui::GameScreenWindowController* screen = PlayScreen(rig);
  if (!screen) {
    state.SkipWithError("the model did not start");
    return;
  }
  auto& progress = rig.Ui().Resolve<game::gameplay::DataController>().CurrentModelProgress();
  const auto& first = progress.allLevelBlockProgress->front();
  const std::string id = first.Id();
  const game::gameplay::BlockIndexes indexes = first.GetBlockIndexes();
  for (auto _ : state) {
    screen->OnBlockPlaced(id, indexes);
    screen->OnMoneyUpdate(1e30);
  }
  state.SetLabel(std::string(kModel) + ", " + std::to_string(progress.allLevelBlockProgress->size()) + " block types");
}
BENCHMARK(BM_RefreshAfterADetail)->Unit(benchmark::kMicrosecond);

void BM_RebuildForAModel(benchmark::State& state) {
  GameRig rig(Train());
  game::ui::GameScreenWindowController* screen = PlayScreen(rig);
  if (!screen) {
    state.SkipWithError("the model did not start");
    return;
  }
  for (auto _ : state) screen->RebuildUI();
}
BENCHMARK(BM_RebuildForAModel)->Unit(benchmark::kMicrosecond);

}  // namespace
