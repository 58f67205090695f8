#pragma once
// A confirmed consent in a data folder's preferences, as a player who answered the first-run dialog
// leaves it: every run of the whole game from an empty folder needs one, or it waits at the dialog.
// Keys the file already holds are kept; the folder is made when missing.
#include <filesystem>

namespace testsupport {

void SeedConfirmedConsent(const std::filesystem::path& dataFolder, bool shareAdvertisement = true,
                          bool shareAnalytics = true);

}  // namespace testsupport
