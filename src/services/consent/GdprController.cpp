/*
 * Turns the stored consent and the region server's answer into one yes or no about the dialog, and
 * relays the model's changes as static events. GetGdprState completes a task source, either
 * straight from the model or later from the web callback. When the dialog is confirmed,
 * AcceptPrivacyPolicy writes to the model, whose events come back through the handlers subscribed
 * in Initialize, so without that call a confirm would not be announced.
 */
#include "services/consent/GdprController.h"

#include <exception>

#include "services/consent/GdprLinksSettings.h"
#include "services/consent/GdprModel.h"
#include "services/consent/GdprResponse.h"
#include "services/consent/WWWTask.h"

namespace game::services {

GdprController::GdprController(GdprModel& gdprModel, WWWTask& wwwTask, const GdprLinksSettings& settings)
    : gdprModel_(gdprModel), wwwTask_(wwwTask), settings_(settings) {}

GdprController::~GdprController() {
  // Ended first, so a region answer that arrives later finds the reference dead and leaves the
  // controller alone.
  lifetime_.End();
  Dispose();
}

void GdprController::Initialize() {
  if (subscribed_) return;
  subscribed_ = true;
  gdprModel_.AddPrivacyPolicyAccepted(this, &GdprController::OnPrivacyPolicyAccepted);
  gdprModel_.ShareAdvertisementDataChanged.Add(this, &GdprController::OnShareAdvertisementDataChanged);
  gdprModel_.ShareAnalyticsDataChanged.Add(this, &GdprController::OnShareAnalyticsDataChanged);
}

void GdprController::Dispose() {
  if (!subscribed_) return;
  subscribed_ = false;
  gdprModel_.RemovePrivacyPolicyAccepted(this, &GdprController::OnPrivacyPolicyAccepted);
  gdprModel_.ShareAdvertisementDataChanged.Remove(this, &GdprController::OnShareAdvertisementDataChanged);
  gdprModel_.ShareAnalyticsDataChanged.Remove(this, &GdprController::OnShareAnalyticsDataChanged);
}

void GdprController::OnPrivacyPolicyAccepted(bool shareAdvertisement, bool shareAnalytics) {
  // Both values go out before the acceptance, because GdprChecker removes all its handlers on the
  // acceptance and would miss anything raised after it.
  ShareAdvertisementDataValueSet.Raise(shareAdvertisement);
  ShareAnalyticsDataValueSet.Raise(shareAnalytics);
  PrivacyPolicyAccepted.Raise();
}

void GdprController::OnShareAdvertisementDataChanged(bool share) { ShareAdvertisementDataValueSet.Raise(share); }

void GdprController::OnShareAnalyticsDataChanged(bool share) { ShareAnalyticsDataValueSet.Raise(share); }

platform::tasks::Task<bool> GdprController::GetGdprState() {
  showGdprDialogCompletionSource_ = platform::tasks::TaskCompletionSource<bool>();
  platform::tasks::TaskCompletionSource<bool> source = showGdprDialogCompletionSource_;
  try {
    const bool firstRun = gdprModel_.FirstRun();
    if (!firstRun && gdprModel_.DialogShown() && gdprModel_.AcceptPrivacyPolicy()) {
      // Answered before announcing: if a handler throws, the later TrySetException finds the
      // source already completed and the answer stays false.
      source.TrySetResult(false);
      AnnounceStored();
    } else {
      wwwTask_.WebRequest(settings_.ProdCheckServerURL, [this, source, alive = lifetime_.Ref()](GdprResponse answer) {
        // Checked before any member is touched, as the request can outlast the controller.
        if (!alive.Alive()) return;
        try {
          OnResponse(answer, source);
        } catch (...) {
          source.TrySetException(std::current_exception());
        }
      });
    }
  } catch (...) {
    source.TrySetException(std::current_exception());
  }
  return source.GetTask();
}

void GdprController::OnResponse(const GdprResponse& answer, const platform::tasks::TaskCompletionSource<bool>& source) {
  if (answer.AsksForDialog()) {
    OnNeedShowDialog(answer.minAge, source);
    return;
  }
  // Reached with a dialog shown but never confirmed, for example when the player quit it and the
  // region no longer asks; the stored choices then win over the default of true.
  if (gdprModel_.DialogShown()) {
    AnnounceStored();
  } else {
    ShareAdvertisementDataValueSet.Raise(true);
    ShareAnalyticsDataValueSet.Raise(true);
  }
  source.TrySetResult(false);
}

void GdprController::OnNeedShowDialog(int minAge, const platform::tasks::TaskCompletionSource<bool>& source) {
  gdprModel_.SetDialogShown(true);
  // Set before the source completes, so whoever builds the dialog on that answer finds the age in
  // place.
  gdprModel_.MinAge = minAge;
  source.TrySetResult(true);
}

void GdprController::AnnounceStored() {
  ShareAdvertisementDataValueSet.Raise(gdprModel_.ShareAdvertisementData());
  ShareAnalyticsDataValueSet.Raise(gdprModel_.ShareAnalyticsAndSupportData());
}

void GdprController::AcceptPrivacyPolicy(bool shareAdvertisement, bool shareAnalytics) {
  gdprModel_.SetShareAdvertisementData(shareAdvertisement);
  gdprModel_.SetShareAnalyticsAndSupportData(shareAnalytics);
  // Last, because this write triggers the announcement, which has to carry the two choices stored
  // above.
  gdprModel_.SetAcceptPrivacyPolicy(true);
}

}  // namespace game::services
