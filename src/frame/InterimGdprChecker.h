#pragma once
// INTERIM consent check, bound under services::IGdprChecker until the consent module's GdprChecker
// (with its region lookup and dialogs) replaces it. It hands the stored choice to analytics and nothing
// else, exactly as the boot did before the loading flow awaited a consent check:
//   - CheckGdprPolicy: when the preferences say the consent dialog was shown ("DialogShown" is 1),
//     IAnalyticsService::ShareData(whether "ShareAnalyticsAndSupportData" is 1); otherwise
//     ShareData(true). Completes at once; there is no dialog.
//   - ShowGdprSettings: logs that there is no privacy window yet; CanShowGdpr: false.
// Main thread only.
#include "platform/di/Deps.h"
#include "services/consent/IGdprChecker.h"

namespace game::services {
class IAnalyticsService;
}

namespace game::frame {

class InterimGdprChecker : public services::IGdprChecker {
 public:
  using Deps = platform::di::Deps<services::IAnalyticsService&>;
  explicit InterimGdprChecker(services::IAnalyticsService& analyticsService) : analyticsService_(analyticsService) {}

  platform::tasks::Task<void> CheckGdprPolicy() override;
  void ShowGdprSettings() override;
  bool CanShowGdpr() const override { return false; }

 private:
  services::IAnalyticsService& analyticsService_;
};

}  // namespace game::frame
