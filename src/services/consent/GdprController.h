#pragma once
// GdprController: decides at each launch whether the consent dialog must be shown, and announces the
// consent to apply through three process-wide events:
//   ShareAdvertisementDataValueSet(bool)   the advertising consent to apply now
//   ShareAnalyticsDataValueSet(bool)       the analytics consent to apply now
//   PrivacyPolicyAccepted()                the player confirmed the first-run dialog
//
// GetGdprState (once per launch; ShowGdprDialog is its answer):
//   - confirmed before ("FirstRun" read, then DialogShown and AcceptPrivacyPolicy): false at once, then
//     the stored advertising choice, then the stored analytics choice are announced;
//   - otherwise the region request (settings' ProdCheckServerURL). An answer that asks for a dialog
//     stores DialogShown, sets the model's MinAge and answers true; any other answer announces the
//     stored choices when a dialog was shown before, else true for both, and answers false (nothing
//     stored). A failed request takes the default answer (a "gdpr" dialog at 16).
//   An error while deciding ends ShowGdprDialog with that error (the consent check falls back).
// AcceptPrivacyPolicy(ads, analytics) (the dialog's confirm): stores both choices, then the policy as
// accepted, which announces the advertising value, the analytics value and PrivacyPolicyAccepted, in
// that order. The privacy settings window's saves reach the value events through the model.
// Initialize subscribes to the model (a policy already accepted replays at once, reaching nobody
// while no one listens to the events); Dispose removes the subscriptions. Main thread only.
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace game::services {

class GdprModel;
class WWWTask;
struct GdprLinksSettings;
struct GdprResponse;

class GdprController {
 public:
  GdprController(GdprModel& gdprModel, WWWTask& wwwTask, const GdprLinksSettings& settings);
  ~GdprController();
  GdprController(const GdprController&) = delete;
  GdprController& operator=(const GdprController&) = delete;

  void Initialize();
  void Dispose();

  platform::tasks::Task<bool> GetGdprState();
  platform::tasks::Task<bool> ShowGdprDialog() const { return showGdprDialogCompletionSource_.GetTask(); }
  void AcceptPrivacyPolicy(bool shareAdvertisement, bool shareAnalytics);

  static inline platform::Event<> PrivacyPolicyAccepted;
  static inline platform::Event<bool> ShareAdvertisementDataValueSet;
  static inline platform::Event<bool> ShareAnalyticsDataValueSet;

 private:
  void OnPrivacyPolicyAccepted(bool shareAdvertisement, bool shareAnalytics);
  void OnShareAdvertisementDataChanged(bool share);
  void OnShareAnalyticsDataChanged(bool share);
  void OnResponse(const GdprResponse& answer, const platform::tasks::TaskCompletionSource<bool>& source);
  void OnNeedShowDialog(int minAge, const platform::tasks::TaskCompletionSource<bool>& source);
  void AnnounceStored();

  GdprModel& gdprModel_;
  WWWTask& wwwTask_;
  const GdprLinksSettings& settings_;
  platform::tasks::TaskCompletionSource<bool> showGdprDialogCompletionSource_;
  bool subscribed_ = false;
  platform::core::Lifetime lifetime_;
};

}  // namespace game::services
