/*
 * Parses the running version once at construction and the other version on each call, then
 * compares the two. A version that cannot be parsed, on either side, makes the answer false, so
 * malformed data never demands an update.
 */
#include "services/version/AppVersionComparerService.h"

#include "config/GameRemoteConfig.h"
#include "platform/core/AppInfo.h"
#include "platform/core/Log.h"

namespace game::services {

AppVersionComparerService::AppVersionComparerService(config::GameRemoteConfig& remoteConfig)
    : AppVersionComparerService(remoteConfig, platform::core::AppInfo::Version()) {}

// Members are initialized in declaration order, so applicationVersionText_ must stay declared
// before applicationVersion_, which is parsed from it.
AppVersionComparerService::AppVersionComparerService(config::GameRemoteConfig& remoteConfig,
                                                     std::string applicationVersion)
    : remoteConfig_(remoteConfig),
      applicationVersionText_(std::move(applicationVersion)),
      applicationVersion_(AppVersion::Parse(applicationVersionText_)) {
  if (!applicationVersion_) {
    platform::log::Error("The application version \"{}\" is not a dotted version", applicationVersionText_);
  }
}

bool AppVersionComparerService::IsUpdateApp() const {
  const std::optional<AppVersion> minimal = AppVersion::Parse(remoteConfig_.minimalAppVersion);
  if (!minimal) {
    platform::log::Error("The remote minimal app version \"{}\" is not a dotted version; no update is required",
                         remoteConfig_.minimalAppVersion);
    return false;
  }
  // A missing part counts as lower, so a minimum of "2.5.0" asks a running "2.5" to update.
  return applicationVersion_ && *minimal > *applicationVersion_;
}

bool AppVersionComparerService::CompareTo(std::string_view compareVersion) const {
  const std::optional<AppVersion> other = AppVersion::Parse(compareVersion);
  if (!other || !applicationVersion_) {
    platform::log::Error("Cannot compare the version \"{}\" with the application version \"{}\"", compareVersion,
                         applicationVersionText_);
    return false;
  }
  // By the same ordering, "2.5" against a running "2.5.0" gives false, while equal texts give
  // true.
  return *other >= *applicationVersion_;
}

}  // namespace game::services
