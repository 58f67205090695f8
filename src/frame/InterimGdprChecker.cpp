/*
 * Passes the stored consent choice on to analytics and completes without waiting.
 */
#include "frame/InterimGdprChecker.h"

#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "services/analytics/IAnalytics.h"

namespace game::frame {

platform::tasks::Task<void> InterimGdprChecker::CheckGdprPolicy() {
  const auto& preferences = platform::core::GetPreferences();
  // With DialogShown 1 and the share choice 0, both sides are false and sharing is off. Another
  // DialogShown value gives true without reading the choice.
  analyticsService_.ShareData(preferences.GetInt("DialogShown") != 1 ||
                              preferences.GetInt("ShareAnalyticsAndSupportData") == 1);
  co_return;
}

void InterimGdprChecker::ShowGdprSettings() { platform::log::Info("Consent: there is no privacy settings window yet"); }

}  // namespace game::frame
