#pragma once
// The integer-list remote documents, {"value": [integers]}, read with the exact-name mapping
// (platform::json::ReadExact); members other than "value" are ignored. The list comes from outside, so
// the indexer checks: an index outside it throws std::out_of_range (the reader's error path).
#include <cstdint>
#include <vector>

#include "platform/json/Members.h"

namespace game::foundation {

struct JsonIntArray {
  std::vector<std::int32_t> value;

  std::int32_t operator[](int i) const;

  static void Describe(platform::json::Members<JsonIntArray>& m) { m.Field("value", &JsonIntArray::value); }
};

}  // namespace game::foundation
