// Cost of the container's hot paths: firing a signal to 100 subscribers, resolving a single.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"

namespace di = platform::di;

namespace {

struct BuildButtonHoldSignal {
  int HoldState = 0;
};

struct Listener {
  long long sum = 0;
  void OnHold(const BuildButtonHoldSignal& s) { sum += s.HoldState; }
};

// One firing reaches 100 method subscribers; items processed = handler calls.
void BM_FireTo100Subscribers(benchmark::State& state) {
  di::SignalBus bus;
  bus.DeclareSignal<BuildButtonHoldSignal>();
  std::vector<Listener> listeners(100);
  for (auto& l : listeners) bus.Subscribe(&l, &Listener::OnHold);
  BuildButtonHoldSignal signal{1};
  for (auto _ : state) {
    bus.Fire(signal);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(listeners.size()));
  benchmark::DoNotOptimize(listeners.front().sum);
}
BENCHMARK(BM_FireTo100Subscribers);

struct IEconomy {
  virtual ~IEconomy() = default;
};
struct EconomyController : IEconomy {};
template <int N>
struct Filler {};

// Resolving an existing single from a scene context among 50 other bindings, found in the parent.
void BM_ResolveSingle(benchmark::State& state) {
  di::Container project("Project");
  di::Container game("Game", &project);
  project.Bind<IEconomy>().To<EconomyController>().AsSingle();
  [&]<int... I>(std::integer_sequence<int, I...>) {
    (project.Bind<Filler<I>>().AsSingle(), ...);
    (game.Bind<Filler<I + 100>>().AsSingle(), ...);
  }
  (std::make_integer_sequence<int, 25>{});
  game.Resolve<IEconomy>();
  for (auto _ : state) benchmark::DoNotOptimize(&game.Resolve<IEconomy>());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ResolveSingle);

}  // namespace
