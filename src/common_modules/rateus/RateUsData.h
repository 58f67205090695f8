#pragma once
// RateUsData: the saved record of the rate-us prompt (RateUsData.sav): whether the player has rated
// the game. False in a new save; true for good once marked. It reaches its file when the save
// container next saves.
#include "common/SaveableBase.h"
#include "platform/json/Members.h"

namespace game::common_modules::rateus {

class RateUsData : public common::SaveableBase {
 public:
  bool WasRated() const { return wasRated; }
  void MarkRated() { wasRated = true; }
  void InitDefaultData() override { wasRated = false; }

  static void Describe(platform::json::Members<RateUsData>& m) { m.Field("wasRated", &RateUsData::wasRated); }

 private:
  bool wasRated = false;
};

}  // namespace game::common_modules::rateus
