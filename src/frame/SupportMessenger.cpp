/*
 * Prepares and opens the support e-mail. Initialize starts a background task that completes a
 * one-time ready signal once the region lookup ends; StartMessaging awaits that signal, builds the
 * body and opens a mailto address. Subclasses supply only the operating-system line.
 */
#include "frame/SupportMessenger.h"

#include "frame/GeolocationManager.h"
#include "frame/IAdvertiserIdProvider.h"
#include "frame/SupportSettings.h"
#include "platform/core/AppInfo.h"
#include "platform/core/UrlOpener.h"

namespace game::frame {

namespace core = platform::core;

SupportMessenger::SupportMessenger(GeolocationManager& geolocationManager, SupportSettings& supportSettings,
                                   IAdvertiserIdProvider* advertiserIdProvider)
    : geolocationManager_(geolocationManager),
      supportSettings_(supportSettings),
      advertiserIdProvider_(advertiserIdProvider) {}

// Ends the lifetime that Initialize bound the preparation to, so that an unfinished lookup does
// not resume into a destroyed messenger.
SupportMessenger::~SupportMessenger() { lifetime_.End(); }

void SupportMessenger::Initialize() { Prepare().BindTo(lifetime_.Ref()).Forget(); }

platform::tasks::Task<void> SupportMessenger::Prepare() {
  co_await geolocationManager_.GetIpGeoData()->RequestGeoDataAsync();
  // The platform's advertising-identifier request: the desktop cannot provide one and says so at once.
  initializationTask_.TrySetResult(true);
}

platform::tasks::Task<void> SupportMessenger::StartMessaging() {
  // A call made before the preparation ends waits here; a later one finds the signal already set
  // and goes on.
  co_await initializationTask_.GetTask();
  // The body is built after the wait, so the region lookup has finished by the time the country
  // code is read.
  OpenMessenger(supportSettings_.SupportEmail, supportSettings_.NameOfTheGame, BuildBody());
}

std::string SupportMessenger::BuildBody() const {
  // The provider is optional: when it is null the last line is just "Advertising ID: " with
  // nothing after it.
  return "\n\n\nDevice: " + core::AppInfo::DeviceModel() + "\n" + GetDeviceVersionDescription() +
         "\nApp version: " + core::AppInfo::Version() + "\nRegion: " + geolocationManager_.CountryCode() +
         "\nAdvertising ID: " + (advertiserIdProvider_ ? advertiserIdProvider_->AdvertiserId() : std::string()) + "\n";
}

std::string SupportMessenger::MailtoUrl(const std::string& email, const std::string& subject, const std::string& body) {
  // Subject and body are escaped because a raw "&" would begin a new parameter: "A & B" becomes
  // "A%20%26%20B". The address goes in as it is, so the setting must hold one that needs no
  // escaping.
  return "mailto:" + email + "?subject=" + core::EscapeUrl(subject) + "&body=" + core::EscapeUrl(body);
}

void SupportMessenger::OpenMessenger(const std::string& email, const std::string& subject, const std::string& body) {
  core::UrlOpener::Open(MailtoUrl(email, subject, body));
}

std::string AndroidSupportMessenger::GetDeviceVersionDescription() const {
  return "Android version: " + core::AppInfo::OperatingSystem();
}

std::string IosSupportMessenger::GetDeviceVersionDescription() const {
  return "iOS version: " + core::AppInfo::OperatingSystem();
}

}  // namespace game::frame
