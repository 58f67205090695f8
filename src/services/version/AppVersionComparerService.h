#pragma once
// Compares the running application's version with other version texts (AppVersion.h has the rules):
//   - IsUpdateApp(): true when the remote minimal version ("minimal_app_version") is greater than the
//     running version. An empty or malformed remote version means no update is required; it is logged.
//   - CompareTo(v): true when v is greater than or equal to the running version (the balance asks with
//     "2.5"). A malformed v is a programming error: logged, and the answer is false.
// The running version is the build's (platform::core::AppInfo::Version()) unless given (tests).
#include <optional>
#include <string>
#include <string_view>

#include "platform/di/Deps.h"
#include "services/version/AppVersion.h"

namespace game::config {
class GameRemoteConfig;
}

namespace game::services {

class AppVersionComparerService {
 public:
  using Deps = platform::di::Deps<config::GameRemoteConfig&>;
  explicit AppVersionComparerService(config::GameRemoteConfig& remoteConfig);
  AppVersionComparerService(config::GameRemoteConfig& remoteConfig, std::string applicationVersion);

  bool IsUpdateApp() const;
  bool CompareTo(std::string_view compareVersion) const;

  const std::string& ApplicationVersion() const { return applicationVersionText_; }

 private:
  config::GameRemoteConfig& remoteConfig_;
  std::string applicationVersionText_;
  std::optional<AppVersion> applicationVersion_;
};

}  // namespace game::services
