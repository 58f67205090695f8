// Costs of the tasks module: posting and draining continuations, completing a source that a coroutine
// awaits, resuming many awaiters, and scheduling and firing delays. Items/s gives the cost per item.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

using namespace platform::tasks;

namespace {

Task<int> AwaitOne(Task<int> task) { co_return co_await task; }
Task<void> AwaitVoid(Task<void> task) { co_await task; }
Task<int> Immediate(int v) { co_return v; }

// Post n plain functions from the main thread, then drain them.
void BM_PostAndDrain(benchmark::State& state) {
  ScopedScheduler scheduler;
  const auto n = static_cast<int>(state.range(0));
  std::int64_t sum = 0;
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) PostToMain([&sum, i] { sum += i; });
    scheduler.Get().Queue().Drain();
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PostAndDrain)->Arg(100'000);

// n coroutines await one source; complete it and drain: one posted resumption per coroutine.
void BM_ResumeAwaiters(benchmark::State& state) {
  ScopedScheduler scheduler;
  const auto n = static_cast<std::size_t>(state.range(0));
  std::vector<Task<int>> awaiters;
  awaiters.reserve(n);
  for (auto _ : state) {
    state.PauseTiming();
    TaskCompletionSource<int> source;
    awaiters.clear();
    for (std::size_t i = 0; i < n; ++i) awaiters.push_back(AwaitOne(source.GetTask()));
    state.ResumeTiming();
    source.TrySetResult(1);
    scheduler.Get().Queue().Drain();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n));
}
BENCHMARK(BM_ResumeAwaiters)->Arg(100'000);

// The whole round: start a coroutine that awaits a new source, complete the source, drain.
void BM_CompleteSourceWithAwaiter(benchmark::State& state) {
  ScopedScheduler scheduler;
  for (auto _ : state) {
    TaskCompletionSource<int> source;
    auto task = AwaitOne(source.GetTask());
    source.TrySetResult(7);
    scheduler.Get().Queue().Drain();
    benchmark::DoNotOptimize(task.Result());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CompleteSourceWithAwaiter);

// A coroutine that completes synchronously, awaited by another: the inline path.
void BM_InlineCompletion(benchmark::State& state) {
  ScopedScheduler scheduler;
  for (auto _ : state) {
    auto task = AwaitOne(Immediate(3));
    benchmark::DoNotOptimize(task.Result());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InlineCompletion);

// Schedule n delays of spread-out lengths (timer heap pushes).
void BM_DelaySchedule(benchmark::State& state) {
  ScopedScheduler scheduler;
  const auto n = static_cast<int>(state.range(0));
  std::vector<Task<void>> delays;
  delays.reserve(static_cast<std::size_t>(n));
  for (auto _ : state) {
    delays.clear();
    for (int i = 0; i < n; ++i) delays.push_back(Delay(1 + (i * 7919) % 5000));
    benchmark::DoNotOptimize(delays.data());
    state.PauseTiming();
    delays.clear();
    scheduler.Get().Shutdown();  // drop the heap between rounds
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DelaySchedule)->Arg(100)->Arg(10'000);

// Schedule n awaited delays, then one frame step fires them all and resumes their awaiters.
void BM_DelayScheduleFireResume(benchmark::State& state) {
  ScopedScheduler scheduler;
  const auto n = static_cast<int>(state.range(0));
  std::vector<Task<void>> awaiters;
  awaiters.reserve(static_cast<std::size_t>(n));
  for (auto _ : state) {
    awaiters.clear();
    for (int i = 0; i < n; ++i) awaiters.push_back(AwaitVoid(Delay(1 + (i * 7919) % 5000)));
    RunFrame(5.0f);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DelayScheduleFireResume)->Arg(100)->Arg(10'000);

}  // namespace
