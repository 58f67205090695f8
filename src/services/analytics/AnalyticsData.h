#pragma once
// The saved install-tracking record (AnalyticsData.sav), one per installation: when the game was first
// started and whether the install events were handed to analytics. The two flags only ever go from
// false to true. The getters are also written to the file (beside the fields that hold their values)
// and ignored when it is read.
#include <cstdint>
#include <functional>

#include "common/SaveableBase.h"
#include "platform/json/Members.h"

namespace game::services {

class AnalyticsData : public common::SaveableBase {
 public:
  // _installTime = UTC now as Unix milliseconds. Run before every load, so a saved file keeps its own.
  void InitDefaultData() override;

  // Runs the action, then marks the install event ("bi_install") as tracked.
  void TrackInstall(const std::function<void()>& action);
  // Runs the action, then marks the store-referrer event ("bi_install_aso") as tracked.
  void TrackInstallAso(const std::function<void()>& action);

  std::int64_t InstallTime() const { return installTime_; }
  bool IsInstallTracked() const { return isInstallTracked_; }
  bool IsInstallAsoTracked() const { return isInstallAsoTracked_; }

  static void Describe(platform::json::Members<AnalyticsData>& m) {
    m.Field("_installTime", &AnalyticsData::installTime_);
    m.Field("isInstallTracked", &AnalyticsData::isInstallTracked_);
    m.Field("isInstallAsoTracked", &AnalyticsData::isInstallAsoTracked_);
    m.ReadOnly("InstallTime", &AnalyticsData::InstallTime);
    m.ReadOnly("IsInstallTracked", &AnalyticsData::IsInstallTracked);
    m.ReadOnly("IsInstallAsoTracked", &AnalyticsData::IsInstallAsoTracked);
  }

 private:
  std::int64_t installTime_ = 0;
  bool isInstallTracked_ = false;
  bool isInstallAsoTracked_ = false;
};

}  // namespace game::services
