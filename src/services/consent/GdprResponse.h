#pragma once
// The consent region answer: a JSON object mapped by field name.
//   "dialogType"  "gdpr" or "ccpa" (or any other text) ask for the dialog; "none", null or an absent
//                 field mean no dialog
//   "minAge"      the minimum age the dialog's text names
//   "country", "offline"   carried, not read
// FromBody reads an answer body; anything that is not an object of those kinds (empty, not JSON, an
// array, a mistyped member, a number out of range) is logged and gives Default() ("gdpr", 16), so the
// consent flow always has an answer. A log line never holds more than the start of a long text.
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/Members.h"

namespace game::services {

struct GdprResponse {
  std::optional<std::string> dialogType;
  int minAge = 0;
  std::string country;
  bool offline = false;

  static GdprResponse Default() { return {std::string("gdpr"), 16, "none", false}; }
  static GdprResponse FromBody(std::string_view body);

  // A dialog is asked for: a type that is present and is not "none".
  bool AsksForDialog() const { return dialogType && *dialogType != "none"; }

  static void Describe(platform::json::Members<GdprResponse>& m) {
    m.Field("dialogType", &GdprResponse::dialogType)
        .Field("minAge", &GdprResponse::minAge)
        .Field("country", &GdprResponse::country)
        .Field("offline", &GdprResponse::offline);
  }
};

}  // namespace game::services
