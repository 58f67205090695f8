/*
 * Binds the consent settings, the HTTP client, the root object and the checker, preferring the
 * overrides over the content files and the default client. The templates are registered before the
 * root is bound, because the root's factory looks its template up by key when the container runs
 * it.
 */
#include "services/consent/ConsentInstaller.h"

#include "platform/core/DataFolder.h"
#include "platform/core/Http.h"
#include "platform/di/Container.h"
#include "platform/engine/Bindings.h"
#include "platform/engine/Template.h"
#include "services/ads/IAdsAdapter.h"
#include "services/analytics/IAnalytics.h"
#include "services/consent/ConsentTemplates.h"
#include "services/consent/GdprChecker.h"
#include "services/consent/GdprRoot.h"

namespace game::services {

namespace di = platform::di;
namespace engine = platform::engine;

// The constructors and destructor are defined here because the header only forward-declares
// IHttpClient, and destroying the unique_ptr inside the overrides needs the complete type.
ConsentInstaller::ConsentInstaller() = default;
ConsentInstaller::ConsentInstaller(Overrides overrides) : overrides_(std::move(overrides)) {}
ConsentInstaller::~ConsentInstaller() = default;

void ConsentInstaller::InstallBindings(di::Container& c) {
  const auto content = platform::core::ContentFolder();
  c.Bind<GdprLinksSettings>().FromInstance(std::make_unique<GdprLinksSettings>(
      overrides_.links ? *overrides_.links : GdprLinksSettings::Load(content / GdprLinksSettings::kContentPath)));
  c.Bind<OfflineCountryLimitations>().FromInstance(std::make_unique<OfflineCountryLimitations>(
      overrides_.limitations ? *overrides_.limitations
                             : OfflineCountryLimitations::Load(content / OfflineCountryLimitations::kContentPath)));
  // Moving takes the client out of the overrides, so it serves one call of this method; the
  // settings above are copied and stay.
  std::unique_ptr<platform::core::IHttpClient> http = std::move(overrides_.http);
  if (!http) {
    platform::core::HttpClient::Options options;
    options.maxBodyBytes = kMaxAnswerBytes;
    options.plainHttpOnlyToLoopback = true;
    http = std::make_unique<platform::core::HttpClient>(options);
  }
  c.Bind<platform::core::IHttpClient>().WithId(GdprRoot::kHttpClientId).FromInstance(std::move(http));

  ConsentTemplates::Register();
  c.Bind<GdprRoot>()
      .FromMethod([](di::Container& c) {
        return &engine::bind::FromTemplate<GdprRoot>(c, engine::GetTemplates().Find(ConsentTemplates::kRoot));
      })
      .AsSingle()
      .NonLazy();
  c.Bind<IGdprChecker>().To<GdprChecker>().AsSingle().NonLazy();
}

}  // namespace game::services
