#pragma once
// The support e-mail: the contact buttons of the main screen and the settings popup call
// StartMessaging, which opens the player's mail program with the support address, the game's name as
// the subject and a body of device facts under three empty lines for the player's own text.
//
//   - Initialize (the Ui context starts it; not awaited): starts the IP region lookup and awaits it
//     (the region is then known), then asks the platform for the advertising identifier (the desktop
//     has none: "not supported" at once) and marks the messenger ready.
//   - StartMessaging(): waits until ready, then OpenMessenger(SupportEmail, NameOfTheGame, body) with
//     the body "\n\n\nDevice: <model>\n<GetDeviceVersionDescription()>\nApp version: <version>\n
//     Region: <country code>\nAdvertising ID: <advertiser id>\n" (no blanks added between parts).
//     The advertiser id is IAdvertiserIdProvider's (empty while none is bound).
//   - OpenMessenger opens "mailto:" + address + "?subject=" + escaped subject + "&body=" + escaped body
//     with the URL opener (platform::core::EscapeUrl: form escaping, "+" as "%20"; no shell).
// AndroidSupportMessenger (the one the Ui scene binds): "Android version: " + the operating-system text;
// IosSupportMessenger: "iOS version: " + the same. Main thread only.
#include <memory>
#include <string>

#include "platform/core/Lifetime.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace game::frame {

class GeolocationManager;
class IAdvertiserIdProvider;
struct SupportSettings;

class SupportMessenger : public platform::di::IInitializable {
 public:
  using Deps = platform::di::Deps<GeolocationManager&, SupportSettings&, IAdvertiserIdProvider*>;
  SupportMessenger(GeolocationManager& geolocationManager, SupportSettings& supportSettings,
                   IAdvertiserIdProvider* advertiserIdProvider);
  ~SupportMessenger() override;
  SupportMessenger(const SupportMessenger&) = delete;
  SupportMessenger& operator=(const SupportMessenger&) = delete;

  void Initialize() override;
  platform::tasks::Task<void> StartMessaging();

  // The e-mail body as StartMessaging sends it now.
  std::string BuildBody() const;
  // The address OpenMessenger opens.
  static std::string MailtoUrl(const std::string& email, const std::string& subject, const std::string& body);

 protected:
  virtual void OpenMessenger(const std::string& email, const std::string& subject, const std::string& body);
  virtual std::string GetDeviceVersionDescription() const = 0;

 private:
  platform::tasks::Task<void> Prepare();

  GeolocationManager& geolocationManager_;
  SupportSettings& supportSettings_;
  IAdvertiserIdProvider* advertiserIdProvider_;
  platform::tasks::TaskCompletionSource<bool> initializationTask_;
  platform::core::Lifetime lifetime_;
};

class AndroidSupportMessenger : public SupportMessenger {
 public:
  using SupportMessenger::SupportMessenger;

 protected:
  std::string GetDeviceVersionDescription() const override;
};

class IosSupportMessenger : public SupportMessenger {
 public:
  using SupportMessenger::SupportMessenger;

 protected:
  std::string GetDeviceVersionDescription() const override;
};

}  // namespace game::frame
