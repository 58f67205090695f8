// Remote documents and small HTTP answers from arbitrary bytes: the exact-name mapping, the general
// reader (records and an order-keeping map) and the string-field reader. None may crash.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/JsonIntArray.h"
#include "platform/json/Readers.h"
#include "services/consent/GdprResponse.h"

namespace {

using platform::json::Members;

struct Entry {
  std::string BalanceId;
  std::vector<double> costs;
  // The array has four fixed places, while the input may bring a list of any length.
  std::array<float, 4> steps{};
  static void Describe(Members<Entry>& m) {
    m.Field("BalanceId", &Entry::BalanceId).Field("costs", &Entry::costs).Property("Steps", &Entry::steps);
  }
};

struct RemoteDocument {
  std::vector<Entry> value;
  std::map<std::string, double> durations;
  // JSON member names are text, so filling this map makes a reader turn arbitrary names into int
  // keys, including names that are no number or do not fit.
  std::map<int, std::int64_t> byLevel;
  std::unique_ptr<Entry> fallback;
  static void Describe(Members<RemoteDocument>& m) {
    m.Field("value", &RemoteDocument::value)
        .Field("durations", &RemoteDocument::durations)
        .Field("byLevel", &RemoteDocument::byLevel)
        .Field("fallback", &RemoteDocument::fallback);
  }
};

}  // namespace

// Gives the same text to each reader with a fresh target, so what one call leaves half filled
// cannot affect the next. Results are discarded because rejected input is as acceptable as parsed
// input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  game::services::GdprResponse gdpr;
  (void)platform::json::ReadExact(text, gdpr);
  game::foundation::JsonIntArray rewards;
  (void)platform::json::ReadExact(text, rewards);
  RemoteDocument exact;
  (void)platform::json::ReadExact(text, exact);
  RemoteDocument general;
  (void)platform::json::ReadGeneral(text, general);
  // Unlike a map, a vector of pairs keeps document order and has room for a repeated name.
  std::vector<std::pair<std::string, int>> weights;
  (void)platform::json::ReadGeneral(text, weights);
  std::map<std::string, std::string> fields;
  (void)platform::json::ReadStringFields(text, {"country", "countryCode"}, fields);
  return 0;
}
