/*
 * Builds the consent objects when the component wakes and owns them until it is destroyed.
 * Construct only keeps pointers to the injected settings and HTTP client; Awake then chains
 * storage, model, region request and controller, and publishes the controller through the static
 * GdprInstance. CheckGdpr and ShowPrivacySettings create their views later, on demand, under the
 * root's own canvas. Both rely on Awake having run.
 */
#include "services/consent/GdprRoot.h"

#include <stdexcept>

#include "platform/core/Http.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/widgets/Canvas.h"
#include "services/consent/GdprController.h"
#include "services/consent/GdprInterfaceController.h"
#include "services/consent/GdprInterfaceView.h"
#include "services/consent/GdprLinksSettings.h"
#include "services/consent/GdprModel.h"
#include "services/consent/IDataStorage.h"
#include "services/consent/OfflineCountryLimitations.h"
#include "services/consent/PrivacySettingsWindowController.h"
#include "services/consent/PrivacySettingsWindowView.h"

namespace game::services {

namespace engine = platform::engine;

// Defined here because the header only forward-declares the types its unique_ptr members hold.
GdprRoot::GdprRoot() = default;

GdprRoot::~GdprRoot() {
  // The comparison leaves the static alone when it points at another root's controller.
  if (GdprInstance == gdprController_.get()) GdprInstance = nullptr;
}

void GdprRoot::InjectDependencies(platform::di::Injector& injector) { injector.Invoke(*this, &GdprRoot::Construct); }

void GdprRoot::Construct(GdprLinksSettings& gdprLinksSettings, OfflineCountryLimitations& offlineCountryLimitations,
                         platform::di::Id<"Consent", platform::core::IHttpClient&> http) {
  gdprLinksSettings_ = &gdprLinksSettings;
  offlineCountryLimitations_ = &offlineCountryLimitations;
  http_ = &static_cast<platform::core::IHttpClient&>(http);
}

void GdprRoot::Awake() {
  // Injection has to come before waking, since everything below uses these three pointers.
  if (!gdprLinksSettings_ || !offlineCountryLimitations_ || !http_)
    throw std::logic_error("GdprRoot: not constructed (make it from its template through the container)");
  engine::GameObject& canvas = engine::GetTemplates().Find(ownCanvasRef).Instantiate();
  engine::DontDestroyOnLoad(canvas);
  canvas_ = canvas.GetComponent<platform::widgets::Canvas>();

  // Each object takes references to earlier ones, so this order is fixed; the members are declared
  // in the same order and are therefore destroyed in reverse.
  dataStorage_ = std::make_unique<PrefsDataStorage>();
  gdprModel_ = std::make_unique<GdprModel>(*dataStorage_);
  wwwTask_ = std::make_unique<WWWTask>(*this, *http_);
  gdprController_ = std::make_unique<GdprController>(*gdprModel_, *wwwTask_, *gdprLinksSettings_);
  gdprController_->Initialize();
  GdprInstance = gdprController_.get();
  engine::DontDestroyOnLoad(GetGameObject());
}

void GdprRoot::OnDestroy() {
  if (GdprInstance == gdprController_.get()) GdprInstance = nullptr;
  // The window controllers go before the canvas, while the views whose buttons they unhook can
  // still exist.
  gdprInterfaceController_.reset();
  privacySettingsWindowController_.reset();
  if (gdprController_) gdprController_->Dispose();
  if (canvas_) engine::Destroy(&canvas_->GetGameObject());
}

bool GdprRoot::GdprSettingButtonAvailable() const {
  // The null check answers false before Awake has made the model.
  return gdprModel_ && gdprModel_->DialogShown() && gdprModel_->AcceptPrivacyPolicy();
}

platform::tasks::Task<void> GdprRoot::CheckGdpr() {
  const bool show = co_await gdprController_->GetGdprState();
  if (!show) co_return;
  engine::Transform* parent = canvas_ ? &canvas_->GetTransform() : nullptr;
  auto& view = engine::GetTemplates().Find(gdprInterfaceViewReference).Instantiate<GdprInterfaceView>(parent);
  gdprInterfaceController_ = std::make_unique<GdprInterfaceController>(view, *gdprController_, *gdprLinksSettings_);
  // MinAge is read after the await because a region answer sets it; if it is still 0 and no entry
  // has age 0, the first age word is used.
  gdprInterfaceController_->Initialize(offlineCountryLimitations_->GetWordFromAge(gdprModel_->MinAge));
}

platform::tasks::Task<bool> GdprRoot::ShowPrivacySettings() {
  // Later calls skip this block and reuse the same window and controller.
  if (!privacySettingsWindowController_) {
    engine::Transform* parent = canvas_ ? &canvas_->GetTransform() : nullptr;
    auto& view =
        engine::GetTemplates().Find(privacySettingsWindowViewReference).Instantiate<PrivacySettingsWindowView>(parent);
    privacySettingView_ = &view;
    privacySettingsWindowController_ =
        std::make_unique<PrivacySettingsWindowController>(*gdprModel_, *gdprLinksSettings_, *canvas_, view);
    privacySettingsWindowController_->Initialize();
  }
  return privacySettingsWindowController_->Show();
}

engine::RoutineHandle GdprRoot::StartAsync(engine::Routine routine) { return StartCoroutine(std::move(routine)); }

}  // namespace game::services
