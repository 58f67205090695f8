/*
 * Subscribes a hook to the three static GdprController events and keeps the tokens for
 * unsubscribing, while the controller passes Initialize and Dispose to its listed hooks in order.
 */
#include "services/consent/GdprMediation.h"

#include "services/consent/GdprController.h"

namespace game::services {

void ConsentHook::Initialize() {
  // Drops earlier subscriptions first, so a repeated Initialize replaces the handlers instead of
  // doubling them.
  Dispose();
  accepted_ = GdprController::PrivacyPolicyAccepted.Add([this] { OnPrivacyPolicyAccepted(); });
  ads_ = GdprController::ShareAdvertisementDataValueSet.Add([this](bool c) { OnShareAdvertisementDataValueSet(c); });
  analytics_ = GdprController::ShareAnalyticsDataValueSet.Add([this](bool c) { OnShareAnalyticsDataValueSet(c); });
}

void ConsentHook::Dispose() {
  GdprController::PrivacyPolicyAccepted.Remove(accepted_);
  GdprController::ShareAdvertisementDataValueSet.Remove(ads_);
  GdprController::ShareAnalyticsDataValueSet.Remove(analytics_);
  // Cleared tokens keep a second Dispose, such as the destructor's, from reusing old ones.
  accepted_ = ads_ = analytics_ = {};
}

void GdprMediationController::Initialize() {
  for (IGdprMediation* mediation : mediations) mediation->Initialize();
}

void GdprMediationController::Dispose() {
  for (IGdprMediation* mediation : mediations) mediation->Dispose();
}

}  // namespace game::services
