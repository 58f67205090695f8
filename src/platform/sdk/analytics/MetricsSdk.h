#pragma once
// The simulated metrics SDK (the second product-analytics SDK): activated once with its application
// key, it reports named events with a dictionary of typed parameters.
//
// What a caller may rely on:
//   - Activate(key) with a non-empty key activates the SDK; an empty key is logged as an error. The key
//     is never logged or recorded.
//   - ReportEvent sends (records and writes a JSON line, SdkRecorder.h) only while the SDK is activated
//     and statistics sending (its consent switch) is on; statistics sending starts on, as the SDK ships.
//   - Every call is recorded ("Activate", "SetStatisticsSending(false)", "ReportEvent(<name>)").
// Main thread only.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/ParamMap.h"
#include "platform/sdk/analytics/SdkRecorder.h"

namespace platform::sdk {

class MetricsSdk {
 public:
  explicit MetricsSdk(std::filesystem::path file = {}) : recorder_(std::move(file)) {}
  MetricsSdk(const MetricsSdk&) = delete;
  MetricsSdk& operator=(const MetricsSdk&) = delete;

  void Activate(std::string_view apiKey);
  void SetStatisticsSending(bool enabled);
  void ReportEvent(std::string_view name, const core::ParamMap& parameters);

  bool IsActivated() const { return activated_; }
  bool StatisticsSending() const { return statisticsSending_; }
  bool ActivatedWith(std::string_view apiKey) const { return activated_ && apiKey == apiKey_; }

  SdkRecorder& Recorder() { return recorder_; }
  const SdkRecorder& Recorder() const { return recorder_; }

 private:
  SdkRecorder recorder_;
  std::string apiKey_;
  bool activated_ = false;
  bool statisticsSending_ = true;
};

}  // namespace platform::sdk
