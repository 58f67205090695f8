#pragma once
// The simulated social SDK: app events and the app-launch report, after an asynchronous initialisation.
//
// What a caller may rely on:
//   - Init(completion) starts an initialisation that ends after settings.initDelayMs of game time, on
//     the main thread (never inside the Init call): the SDK becomes initialised when the outcome is
//     success (settings.initSucceeds, or SetInitSucceeds for the next initialisations), then
//     `completion` runs in either case, so the caller asks IsInitialized() to learn the outcome. A
//     failed initialisation can be tried again. Completions pending when the SDK is destroyed never run.
//   - LogAppEvent sends (records and writes a JSON line, SdkRecorder.h) only while the SDK is
//     initialised and automatic app-event logging (its consent switch) is on; it starts on, as the SDK
//     ships. The value to sum is recorded in the call text only ("LogAppEvent(<name>, value=none)").
//   - ActivateApp (the app-launch report) and the advertiser-id switch are recorded calls only.
//     ActivateApp on an uninitialised SDK is ignored with a warning, as the SDK does.
// Main thread only.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/core/Lifetime.h"
#include "platform/core/ParamMap.h"
#include "platform/sdk/analytics/SdkRecorder.h"

namespace platform::sdk {

struct SocialSdkSettings {
  bool initSucceeds = true;
  std::int64_t initDelayMs = 100;
};

class SocialSdk {
 public:
  explicit SocialSdk(std::filesystem::path file = {}, SocialSdkSettings settings = {})
      : recorder_(std::move(file)), settings_(settings) {}
  ~SocialSdk();
  SocialSdk(const SocialSdk&) = delete;
  SocialSdk& operator=(const SocialSdk&) = delete;

  bool IsInitialized() const { return initialized_; }
  void Init(std::function<void()> completion);
  void ActivateApp();
  void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const core::ParamMap& parameters);
  void SetAutoLogAppEventsEnabled(bool enabled);
  void SetAdvertiserIdCollectionEnabled(bool enabled);

  bool AutoLogAppEventsEnabled() const { return autoLogAppEvents_; }
  bool AdvertiserIdCollectionEnabled() const { return advertiserIdCollection_; }

  // Test hooks: the outcome of the initialisations that start from now on.
  void SetInitSucceeds(bool succeeds) { settings_.initSucceeds = succeeds; }
  void SetInitDelayMs(std::int64_t ms) { settings_.initDelayMs = ms; }

  SdkRecorder& Recorder() { return recorder_; }
  const SdkRecorder& Recorder() const { return recorder_; }

 private:
  void FinishInit(bool succeeds, const std::function<void()>& completion);

  SdkRecorder recorder_;
  SocialSdkSettings settings_;
  bool initialized_ = false;
  bool autoLogAppEvents_ = true;
  bool advertiserIdCollection_ = true;
  core::Lifetime lifetime_;
};

}  // namespace platform::sdk
