// Costs of the core text and number helpers that run on every label refresh and analytics event.
#include <benchmark/benchmark.h>

#include "platform/core/ParamMap.h"
#include "platform/core/PerlinNoise.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"

using namespace platform::core;

static void BM_FormatNumberTwoDecimals(benchmark::State& state) {
  double v = 1.23456;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatNumber(v, "0.##"));
    // Moving the input by a thousandth each pass keeps the formatter from being timed on one
    // constant value.
    v += 0.001;
  }
}
BENCHMARK(BM_FormatNumberTwoDecimals);

static void BM_FormatTextTwoArguments(benchmark::State& state) {
  int n = 0;
  // The increment comes before the call, so the first text is built from 1 and the number grows a
  // digit at 10, 100 and so on.
  for (auto _ : state) benchmark::DoNotOptimize(FormatText("Build {0} bricks for {1}", ++n, "wall"));
}
BENCHMARK(BM_FormatTextTwoArguments);

static void BM_RoundTripText(benchmark::State& state) {
  double v = 2.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ToRoundTripText(v));
    // The tiny factor turns the short 2.5 into values with many significant digits, 2.50000025
    // after one pass, while the magnitude barely moves.
    v *= 1.0000001;
  }
}
BENCHMARK(BM_RoundTripText);

static void BM_ParamMapOfTenEntries(benchmark::State& state) {
  for (auto _ : state) {
    // Built inside the loop, so construction and destruction are timed along with the entries.
    ParamMap m;
    m.Set("event_timestamp", std::int64_t{1'700'000'000'000});
    m.Set("coins", "1.23K");
    m.Set("gems", "12");
    m.Set("level_id", "castle");
    m.Set("floor", 2);
    m.Set("level_number", 7);
    m.Set("placement", "spin");
    m.Set("popup_name", "time_travel");
    m.Set("prc_model", 0.5f);
    // Repeats a key set above: the ten calls carry nine distinct keys, so a duplicate is part of
    // the cost.
    m.Set("coins", "2K");
    benchmark::DoNotOptimize(m);
  }
}
BENCHMARK(BM_ParamMapOfTenEntries);

static void BM_RandomIntegerRange(benchmark::State& state) {
  // Created once outside the loop, so seeding is not timed.
  Random random(1);
  for (auto _ : state) benchmark::DoNotOptimize(random.Range(-5, 5));
}
BENCHMARK(BM_RandomIntegerRange);

static void BM_PerlinNoise(benchmark::State& state) {
  float x = 0.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PerlinNoise(x, 0.37f));
    // About 77 steps cross one unit of x, so successive samples lie close together.
    x += 0.013f;
  }
}
BENCHMARK(BM_PerlinNoise);
