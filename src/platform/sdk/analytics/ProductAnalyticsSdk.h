#pragma once
// The simulated product-analytics SDK: initialised with an application key, it logs named events with
// a dictionary of typed parameters.
//
// What a caller may rely on:
//   - Init(key) with a non-empty key initialises the SDK; an empty key is logged as an error and leaves
//     it uninitialised. The key is kept for InitializedWith() only; it is never logged or recorded.
//   - LogEvent sends (records and writes a JSON line, SdkRecorder.h) only while the SDK is initialised
//     and its automatic session tracking (its consent switch) is on; otherwise the event is dropped.
//     Automatic sessions start off, as the SDK ships; Init does not change them.
//   - SetLogging switches the SDK's own console output; it changes nothing that is sent.
//   - Every call is recorded ("Init", "SetLogging(true)", "SetAutomaticSessions(false)",
//     "LogEvent(<name>)").
// Main thread only.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/ParamMap.h"
#include "platform/sdk/analytics/SdkRecorder.h"

namespace platform::sdk {

class ProductAnalyticsSdk {
 public:
  explicit ProductAnalyticsSdk(std::filesystem::path file = {}) : recorder_(std::move(file)) {}
  ProductAnalyticsSdk(const ProductAnalyticsSdk&) = delete;
  ProductAnalyticsSdk& operator=(const ProductAnalyticsSdk&) = delete;

  void Init(std::string_view apiKey);
  void SetLogging(bool enabled);
  void SetAutomaticSessions(bool enabled);
  void LogEvent(std::string_view name, const core::ParamMap& parameters);

  bool IsInitialized() const { return initialized_; }
  bool LoggingEnabled() const { return logging_; }
  bool AutomaticSessions() const { return automaticSessions_; }
  // Tests: whether Init was given this key.
  bool InitializedWith(std::string_view apiKey) const { return initialized_ && apiKey == apiKey_; }

  SdkRecorder& Recorder() { return recorder_; }
  const SdkRecorder& Recorder() const { return recorder_; }

 private:
  SdkRecorder recorder_;
  std::string apiKey_;
  bool initialized_ = false;
  bool logging_ = false;
  bool automaticSessions_ = false;
};

}  // namespace platform::sdk
