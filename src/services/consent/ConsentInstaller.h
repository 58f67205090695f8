#pragma once
// Binds the consent in the project-wide context, in this order:
//   the consent settings and the age words (instances the context keeps; by default read from
//   content/Settings/GdprLinksSettings.json and OfflineCountryLimitations.json);
//   the region lookup's HTTP client under the id "Consent" (by default platform::core::HttpClient:
//   https with certificate checks, plain http only to this machine, bodies up to 16 KB);
//   GdprRoot from its template (single, made when the context starts; it survives scene changes);
//   IGdprChecker -> GdprChecker (single, made when the context starts).
// It registers the consent templates (ConsentTemplates.h) as it installs. Needs, bound in the context:
// IAdsAdapter and IAnalyticsService (resolved when the checker is made).
#include <memory>
#include <optional>

#include "platform/di/Installer.h"
#include "services/consent/GdprLinksSettings.h"
#include "services/consent/OfflineCountryLimitations.h"

namespace platform::core {
class IHttpClient;
}

namespace game::services {

class ConsentInstaller : public platform::di::Installer {
 public:
  static constexpr std::size_t kMaxAnswerBytes = 16 * 1024;

  // Tests give their own settings and client.
  struct Overrides {
    std::optional<GdprLinksSettings> links;
    std::optional<OfflineCountryLimitations> limitations;
    std::unique_ptr<platform::core::IHttpClient> http;
  };

  ConsentInstaller();
  explicit ConsentInstaller(Overrides overrides);
  ~ConsentInstaller() override;

  void InstallBindings(platform::di::Container& container) override;

 private:
  Overrides overrides_;
};

}  // namespace game::services
