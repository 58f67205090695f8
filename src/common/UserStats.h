#pragma once
// The library's saved score record. The game registers no instance of it, so it has no file; the type
// is kept so that the profile's stats event has its payload.
#include <cstdint>

#include "common/SaveableBase.h"
#include "platform/json/Members.h"

namespace game::common {

class UserStats : public SaveableBase {
 public:
  std::int64_t TotalScore = 0;

  static void Describe(platform::json::Members<UserStats>& m) { m.Field("TotalScore", &UserStats::TotalScore); }
};

}  // namespace game::common
