#pragma once
// A consent event dispatcher and its demonstration classes. Nothing in the game raises the events,
// reads the type texts or builds the demonstration classes.
//   AnalyticsEventDispatcher: process-wide events PrivacyPolicyAccepted(type) and
//     PrivacySettingsSaved(type, source, ads, analytics), raised by the Invoke functions.
//   AnalyticsEventListener: listens to both while it lives and logs "OnPrivacyPolicyAccepted: <type>"
//     and "OnPrivacySettingsSaved: <type>:<source>:<True|False>:<True|False>"; GetTime() is the local
//     time as "yyyy-MM-dd HH:mm:ss.ff K" (K the offset, "+02:00").
//   AnalyticsExample: a component that, when it wakes, asks the platform for the advertising
//     identifier (this platform has none) and logs whether one was obtained, the tracking flag and the
//     error, never the identifier; it keeps a listener made with the identifier.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/engine/Component.h"

namespace game::services {

struct AnalyticsEventType {
  static constexpr std::string_view GdprAccepted = "gdpr_accepted";
  static constexpr std::string_view CcpaAccepted = "ccpa_accepted";
  static constexpr std::string_view GdprSettingsSaved = "gdpr_settings_saved";
  static constexpr std::string_view CcpaSettingsSaved = "ccpa_settings_saved";
};

class AnalyticsEventDispatcher {
 public:
  static inline platform::Event<std::string> PrivacyPolicyAccepted;
  static inline platform::Event<std::string, std::string, bool, bool> PrivacySettingsSaved;

  static void InvokePrivacyPolicyAccepted(const std::string& type) { PrivacyPolicyAccepted.Raise(type); }
  static void InvokePrivacySettingsSaved(const std::string& type, const std::string& source, bool ads, bool analytics) {
    PrivacySettingsSaved.Raise(type, source, ads, analytics);
  }
};

class AnalyticsEventListener {
 public:
  explicit AnalyticsEventListener(std::string advertisingId);
  ~AnalyticsEventListener();
  AnalyticsEventListener(const AnalyticsEventListener&) = delete;
  AnalyticsEventListener& operator=(const AnalyticsEventListener&) = delete;

  static std::string GetTime();

 private:
  std::string advertisingId_;
  platform::EventToken accepted_;
  platform::EventToken saved_;
};

class AnalyticsExample : public platform::engine::Component {
 protected:
  void Awake() override;

 private:
  std::unique_ptr<AnalyticsEventListener> listener_;
};

}  // namespace game::services
