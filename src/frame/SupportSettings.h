#pragma once
// The support e-mail's designer data (content/Settings/SupportSettings.json): NameOfTheGame, the
// e-mail's subject, and SupportEmail, its recipient. The settings installer binds the asset.
#include <string>

#include "platform/json/Members.h"

namespace game::frame {

struct SupportSettings {
  static constexpr const char* kContentPath = "Settings/SupportSettings.json";

  std::string NameOfTheGame;
  std::string SupportEmail;

  static void Describe(platform::json::Members<SupportSettings>& m) {
    m.Field("NameOfTheGame", &SupportSettings::NameOfTheGame).Field("SupportEmail", &SupportSettings::SupportEmail);
  }
};

}  // namespace game::frame
