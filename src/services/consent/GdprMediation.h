#pragma once
// Per-SDK consent hooks and their controller. Nothing in the game builds them: the consent reaches the
// SDKs through GdprChecker instead. Each hook, when initialised, listens to GdprController's three
// events with handlers that do nothing, and stops listening when disposed; the controller initialises
// (or disposes) the hooks of its list in order, and its list starts empty.
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Lifecycle.h"

namespace game::services {

class IGdprMediation : public platform::di::IDisposable {
 public:
  virtual void Initialize() = 0;
};

// The shared part of the seven hooks.
class ConsentHook : public IGdprMediation {
 public:
  ~ConsentHook() override { Dispose(); }
  void Initialize() override;
  void Dispose() override;

 protected:
  virtual void OnPrivacyPolicyAccepted() {}
  virtual void OnShareAdvertisementDataValueSet(bool consent) { (void)consent; }
  virtual void OnShareAnalyticsDataValueSet(bool consent) { (void)consent; }

 private:
  platform::EventToken accepted_;
  platform::EventToken ads_;
  platform::EventToken analytics_;
};

class ProductAnalyticsConsentHook : public ConsentHook {};
class AttributionConsentHook : public ConsentHook {};
class MetricsConsentHook : public ConsentHook {};
class SocialConsentHook : public ConsentHook {};
class BackendConsentHook : public ConsentHook {};
class MediationConsentHook : public ConsentHook {};
class AdServerConsentHook : public ConsentHook {
 public:
  // The ad server SDK's initialised callback.
  void OnSdkInitialized(const std::string& adUnit) { (void)adUnit; }
};

class GdprMediationController {
 public:
  std::vector<IGdprMediation*> mediations;

  void Initialize();
  void Dispose();
};

}  // namespace game::services
