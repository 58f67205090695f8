/*
 * Keeps eight independent booleans that start false and binds each to a JSON member; nothing here
 * orders them or derives one from another.
 */
#pragma once
// The saved tutorial flags: each set once when its tutorial step is done.
#include "platform/json/Members.h"

namespace game::gameplay {

struct TutorialData {
  bool IsChooseModelTutorialDone = false;
  bool IsTapButtonTutorialDone = false;
  bool IsTapScreenTutorialDone = false;
  bool IsHoldButtonTutorialDone = false;
  bool IsHoldActionComplete = false;
  bool IsMinerTutorialDone = false;
  bool IsOpenTimeTravelDone = false;
  bool IsClaimTimeTravelDone = false;

  // Each string is the member name in the save, so renaming one detaches its flag from values
  // already stored under the old name. A new flag needs its own line here to be written and read.
  static void Describe(platform::json::Members<TutorialData>& m) {
    m.Field("IsChooseModelTutorialDone", &TutorialData::IsChooseModelTutorialDone);
    m.Field("IsTapButtonTutorialDone", &TutorialData::IsTapButtonTutorialDone);
    m.Field("IsTapScreenTutorialDone", &TutorialData::IsTapScreenTutorialDone);
    m.Field("IsHoldButtonTutorialDone", &TutorialData::IsHoldButtonTutorialDone);
    m.Field("IsHoldActionComplete", &TutorialData::IsHoldActionComplete);
    m.Field("IsMinerTutorialDone", &TutorialData::IsMinerTutorialDone);
    m.Field("IsOpenTimeTravelDone", &TutorialData::IsOpenTimeTravelDone);
    m.Field("IsClaimTimeTravelDone", &TutorialData::IsClaimTimeTravelDone);
  }
};

}  // namespace game::gameplay
