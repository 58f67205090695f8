// Save-file serializer at the size of a full player record: 10 models x 10 block types with their
// progress indexes, dates, a bonus queue, 30 quests of two kinds and maps. Populate includes the
// all-or-nothing check on a scratch record; Parse is the JSON text alone.
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/platform/json/SampleRecords.h"
#include "platform/json/Document.h"
#include "platform/json/Serializer.h"

namespace {

std::string FullPlayerText() {
  sample::PlayerData player;
  sample::FillPlayer(player, 10, 10, true);
  return platform::json::Serialize(player, sample::SampleTypes());
}

void BM_SerializePlayer(benchmark::State& state) {
  sample::PlayerData player;
  sample::FillPlayer(player, 10, 10, true);
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = platform::json::Serialize(player, sample::SampleTypes());
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["text_bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SerializePlayer)->Unit(benchmark::kMicrosecond);

void BM_PopulatePlayer(benchmark::State& state) {
  const std::string text = FullPlayerText();
  for (auto _ : state) {
    sample::PlayerData player;
    platform::json::Status s = platform::json::Populate(text, player, sample::SampleTypes());
    if (!s) state.SkipWithError(s.Error().ToString().c_str());
    benchmark::DoNotOptimize(player);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PopulatePlayer)->Unit(benchmark::kMicrosecond);

void BM_ParseTextOnly(benchmark::State& state) {
  const std::string text = FullPlayerText();
  for (auto _ : state) {
    platform::json::Document document;
    platform::json::Status s = platform::json::Document::Parse(text, document);
    benchmark::DoNotOptimize(s);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseTextOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
