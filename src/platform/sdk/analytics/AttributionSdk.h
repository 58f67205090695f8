#pragma once
// The simulated install-attribution SDK and the scene object it reports to.
//
// What a caller may rely on:
//   - AttributionCallbacks is the SDK's callback object: a component that the game places on a scene
//     object; the game finds it and hands it to InitSdk. The SDK keeps a handle to it (a destroyed object
//     reads as none).
//   - InitSdk(devKey, appId, object) initialises the SDK; an empty developer key is logged as an error
//     and leaves it uninitialised. The key is never logged or recorded. StartSdk starts it (ignored with
//     a warning before InitSdk).
//   - Stop(true) stops the SDK, Stop(false) resumes it; stopped is a state of its own that can be set
//     before or after the start.
//   - SendEvent sends (records and writes a JSON line of text parameters, SdkRecorder.h) only while the
//     SDK is initialised, started and not stopped; otherwise the event is dropped.
//   - GetDeviceId() is generated once per installation (a UUID-form text from the process's random
//     source, core::GetRandom) and kept in the
//     preferences under kDeviceIdKey (saved at once), so every later run reads the same id.
//   - Every call is recorded ("SetIsDebug(true)", "InitSdk(<app id>)", "StartSdk", "Stop(true)",
//     "SendEvent(<name>)").
// Main thread only.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/sdk/analytics/SdkRecorder.h"

namespace platform::core {
class Preferences;
}

namespace platform::sdk {

class AttributionCallbacks : public engine::Component {};

// The text-to-text map of an attribution event, in the order given.
using AttributionValues = std::vector<std::pair<std::string, std::string>>;

class AttributionSdk {
 public:
  static constexpr const char* kDeviceIdKey = "sdk_attribution_device";

  AttributionSdk(core::Preferences& preferences, std::filesystem::path file = {})
      : preferences_(preferences), recorder_(std::move(file)) {}
  AttributionSdk(const AttributionSdk&) = delete;
  AttributionSdk& operator=(const AttributionSdk&) = delete;

  void SetIsDebug(bool debug);
  void InitSdk(std::string_view devKey, std::string_view appId, AttributionCallbacks* callbackObject);
  void StartSdk();
  void Stop(bool isStopped);
  void SendEvent(std::string_view name, const AttributionValues& values);
  std::string GetDeviceId();

  bool IsDebug() const { return debug_; }
  bool IsInitialized() const { return initialized_; }
  bool IsStarted() const { return started_; }
  bool IsStopped() const { return stopped_; }
  const std::string& AppId() const { return appId_; }
  AttributionCallbacks* CallbackObject() const { return callbackObject_.Get(); }
  bool InitializedWith(std::string_view devKey) const { return initialized_ && devKey == devKey_; }

  SdkRecorder& Recorder() { return recorder_; }
  const SdkRecorder& Recorder() const { return recorder_; }

 private:
  core::Preferences& preferences_;
  SdkRecorder recorder_;
  std::string devKey_;
  std::string appId_;
  engine::Ref<AttributionCallbacks> callbackObject_;
  bool debug_ = false;
  bool initialized_ = false;
  bool started_ = false;
  bool stopped_ = false;
};

}  // namespace platform::sdk
