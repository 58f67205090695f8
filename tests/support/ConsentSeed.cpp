/*
 * Stores the first-run answers as integer keys, with 1 for yes and 0 for no, and saves them to the
 * data folder. Call it before the game starts on that folder, so that the game finds them.
 */
#include "support/ConsentSeed.h"

#include "platform/core/Preferences.h"

namespace testsupport {

void SeedConfirmedConsent(const std::filesystem::path& dataFolder, bool shareAdvertisement, bool shareAnalytics) {
  std::filesystem::create_directories(dataFolder);
  platform::core::Preferences preferences(dataFolder / platform::core::Preferences::kFileName);
  preferences.SetInt("FirstRun", 1);
  preferences.SetInt("DialogShown", 1);
  preferences.SetInt("AcceptPrivacyPolicy", 1);
  preferences.SetInt("ShareAdvertisementData", shareAdvertisement ? 1 : 0);
  preferences.SetInt("ShareAnalyticsAndSupportData", shareAnalytics ? 1 : 0);
  preferences.Save();
}

}  // namespace testsupport
