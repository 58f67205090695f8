#pragma once
// The IP region lookup's setting (content/Settings/GeolocationSettings.json): IP_GEO_API_URL, the
// https address of an IP-geolocation service whose JSON answer carries "country" and "countryCode"
// for the caller's address. Empty by default: the lookup then asks no outside service.
#include <string>

#include "platform/json/Members.h"

namespace game::frame {

struct GeolocationSettings {
  static constexpr const char* kContentPath = "Settings/GeolocationSettings.json";

  std::string IP_GEO_API_URL;

  static void Describe(platform::json::Members<GeolocationSettings>& m) {
    m.Field("IP_GEO_API_URL", &GeolocationSettings::IP_GEO_API_URL);
  }
};

}  // namespace game::frame
