#pragma once
// GdprRoot: the consent root, a component that the project context makes from its template
// ("GdprRoot", ConsentTemplates.h) at start-up, injected with the consent settings, the age words and
// the region lookup's HTTP client (bound under the id "Consent"). It lives for the whole process.
//
// When its object wakes: its own canvas is made from the canvas template (above every scene's UI, so
// it takes pointer events first) and, like the root, moved to the persistent scene; then the storage
// over the preferences, GdprModel, the region request (WWWTask, whose routines run on this component)
// and GdprController are made; the controller is initialised and becomes GdprInstance. (The UI event
// system is the world's own, made by the program, so there is none to make here.)
//   GdprSettingButtonAvailable: the dialog was shown and confirmed (the settings popup's privacy button).
//   CheckGdpr: awaits the controller's decision; when it asks for the dialog, the dialog is made under
//     the canvas and initialised with the word of the answer's minimum age. A template that cannot be
//     made fails the awaitable (the consent check then falls back).
//   ShowPrivacySettings: makes the privacy settings window on its first call only (under the canvas)
//     and shows it; completes when it closes.
// Main thread only.
#include <memory>
#include <string>

#include "platform/di/Deps.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"
#include "services/consent/ConsentTemplates.h"
#include "services/consent/WWWTask.h"

namespace platform::core {
class IHttpClient;
}
namespace platform::widgets {
class Canvas;
}

namespace game::services {

class GdprController;
class GdprInterfaceController;
class GdprModel;
class PrivacySettingsWindowController;
class PrivacySettingsWindowView;
class PrefsDataStorage;
struct GdprLinksSettings;
struct OfflineCountryLimitations;

class GdprRoot : public platform::engine::Component, public IAsyncProcessor, public platform::di::IInjectable {
 public:
  static constexpr const char* kHttpClientId = "Consent";
  static inline GdprController* GdprInstance = nullptr;

  // Designer-set templates.
  std::string gdprInterfaceViewReference = ConsentTemplates::kInterfaceView;
  std::string privacySettingsWindowViewReference = ConsentTemplates::kPrivacySettingsWindowView;
  std::string ownCanvasRef = ConsentTemplates::kCanvas;

  GdprRoot();
  ~GdprRoot() override;

  void InjectDependencies(platform::di::Injector& injector) override;
  void Construct(GdprLinksSettings& gdprLinksSettings, OfflineCountryLimitations& offlineCountryLimitations,
                 platform::di::Id<"Consent", platform::core::IHttpClient&> http);

  bool GdprSettingButtonAvailable() const;
  platform::tasks::Task<void> CheckGdpr();
  platform::tasks::Task<bool> ShowPrivacySettings();
  platform::engine::RoutineHandle StartAsync(platform::engine::Routine routine) override;

  platform::widgets::Canvas* GetCanvas() const { return canvas_.Get(); }
  GdprModel& Model() const { return *gdprModel_; }
  GdprController& Controller() const { return *gdprController_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  GdprLinksSettings* gdprLinksSettings_ = nullptr;
  OfflineCountryLimitations* offlineCountryLimitations_ = nullptr;
  platform::core::IHttpClient* http_ = nullptr;
  platform::engine::Ref<platform::widgets::Canvas> canvas_;
  platform::engine::Ref<PrivacySettingsWindowView> privacySettingView_;
  std::unique_ptr<PrefsDataStorage> dataStorage_;
  std::unique_ptr<GdprModel> gdprModel_;
  std::unique_ptr<WWWTask> wwwTask_;
  std::unique_ptr<GdprController> gdprController_;
  std::unique_ptr<GdprInterfaceController> gdprInterfaceController_;
  std::unique_ptr<PrivacySettingsWindowController> privacySettingsWindowController_;
};

}  // namespace game::services
