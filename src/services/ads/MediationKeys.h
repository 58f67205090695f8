#pragma once
// The ad-mediation SDK's application keys, a settings file of the build
// (content/Settings/MediationKeys.json):
//   mediationIosKey, mediationAndroidKey   8 lower-case hexadecimal digits each; the Android key starts
//                                          the SDK, the iOS key is carried for the other platform
// Keys are secrets of the build: no code holds one and no log line shows one.
//
// Load(file) never throws: a file that is missing or does not fit is logged (the file and the place,
// never a value) and the keys are empty; the SDK then stays unstarted and says so.
#include <filesystem>
#include <string>

#include "platform/json/Members.h"

namespace game::services {

struct MediationKeys {
  static constexpr const char* kContentPath = "Settings/MediationKeys.json";

  std::string mediationIosKey;
  std::string mediationAndroidKey;

  static MediationKeys Load(const std::filesystem::path& file);

  static void Describe(platform::json::Members<MediationKeys>& m) {
    m.Field("mediationIosKey", &MediationKeys::mediationIosKey)
        .Field("mediationAndroidKey", &MediationKeys::mediationAndroidKey);
  }
};

}  // namespace game::services
