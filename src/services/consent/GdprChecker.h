#pragma once
// GdprChecker: the consent check of the loading flow (IGdprChecker), handing every announced consent
// to the ad adapter and to analytics.
//
// While a check or the privacy settings window runs, three handlers listen to GdprController's events:
//   ShareAdvertisementDataValueSet(c)  logs "ADS CONSENT: <True|False>", adapter ShareData(c), then the
//                                      adapter's Initialize (the ad SDK starts only here)
//   ShareAnalyticsDataValueSet(c)      logs "ANALYTICS CONSENT: <True|False>", analytics ShareData(c)
//   PrivacyPolicyAccepted              logs "COMPLETE" and completes the check
// CheckGdprPolicy: listens, awaits GdprRoot.CheckGdpr (the decision; the stored or regional consent
//   reaches the services on the way), then completes at once when no dialog is shown, otherwise when
//   the player confirms it (no time-out: the dialog cannot be dismissed). It never fails: an error in
//   the decision or in making the dialog is logged, the handlers are removed, and the check completes
//   as not consented: the adapter's ShareData(false) and Initialize, then analytics ShareData(false),
//   each unless a value already reached it this launch. Nothing is stored, so the next launch asks
//   again.
// ShowGdprSettings: starts (not awaited) the privacy settings window with its own three handlers,
//   removed when it closes; each save thus reaches the adapter (ShareData, Initialize) and analytics
//   again, whether or not a check runs.
// CanShowGdpr: GdprRoot.GdprSettingButtonAvailable. The flows still running when the checker goes are
// dropped. Main thread only.
#include <memory>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/di/Deps.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "services/consent/IGdprChecker.h"

namespace game::services {

class GdprRoot;
class IAdsAdapter;
class IAnalyticsService;

class GdprChecker : public IGdprChecker {
 public:
  using Deps = platform::di::Deps<IAnalyticsService&, IAdsAdapter&, GdprRoot&>;
  GdprChecker(IAnalyticsService& analyticsService, IAdsAdapter& adsAdapter, GdprRoot& gdprRoot);
  ~GdprChecker() override;
  GdprChecker(const GdprChecker&) = delete;
  GdprChecker& operator=(const GdprChecker&) = delete;

  platform::tasks::Task<void> CheckGdprPolicy() override;
  void ShowGdprSettings() override;
  bool CanShowGdpr() const override;

 private:
  class HandOff;
  platform::tasks::Task<void> RunSettings();
  void FallBack();

  IAnalyticsService& analyticsService_;
  IAdsAdapter& adsAdapter_;
  GdprRoot& gdprRoot_;
  platform::tasks::TaskCompletionSource<bool> source_;
  bool adsHeard_ = false;           // a consent reached the adapter this launch
  bool analyticsHeard_ = false;     // and analytics
  std::vector<HandOff*> handOffs_;  // the handler groups listening now
  platform::core::Lifetime lifetime_;
};

}  // namespace game::services
