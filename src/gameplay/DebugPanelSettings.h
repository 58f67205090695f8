#pragma once
// Whether a release build has the testers' debug panel (content/Settings/DebugPanelSettings.json):
// debug_panel, off unless set. A debug build always has it.
#include "platform/json/Members.h"

namespace game::gameplay {

struct DebugPanelSettings {
  static constexpr const char* kContentPath = "Settings/DebugPanelSettings.json";

  bool debug_panel = false;

  static void Describe(platform::json::Members<DebugPanelSettings>& m) {
    m.Field("debug_panel", &DebugPanelSettings::debug_panel);
  }
};

}  // namespace game::gameplay
