#pragma once
// The simulated analytics of the app-backend SDK: named events with typed parameters (text, 64-bit
// integer, double), or with a name alone.
//
// What a caller may rely on:
//   - LogEvent sends (records and writes a JSON line, SdkRecorder.h, the parameters as text, int64 and
//     double in the order given) only while analytics collection (its consent switch) is on; it starts
//     on, as the SDK ships.
//   - Made with waitForCollectionSwitch, events logged before the first SetAnalyticsCollectionEnabled
//     are held, in order, and sent when that call switches collection on (dropped when it switches it
//     off): the program's SDK waits for the player's choice, which the game sets only once the
//     backend is ready.
//   - Every call is recorded ("LogEvent(<name>)", "SetAnalyticsCollectionEnabled(false)").
//   - Thread-safe: the backend analytics network logs and switches from the backend's worker thread.
#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/analytics/SdkRecorder.h"
#include "platform/sdk/backend/BackendSdk.h"

namespace platform::sdk {

class BackendAnalyticsSdk {
 public:
  explicit BackendAnalyticsSdk(std::filesystem::path file = {}, bool waitForCollectionSwitch = false)
      : recorder_(std::move(file)), waitForSwitch_(waitForCollectionSwitch) {}
  BackendAnalyticsSdk(const BackendAnalyticsSdk&) = delete;
  BackendAnalyticsSdk& operator=(const BackendAnalyticsSdk&) = delete;

  void LogEvent(std::string_view name);
  void LogEvent(std::string_view name, const std::vector<BackendParameter>& parameters);
  void SetAnalyticsCollectionEnabled(bool enabled);
  bool AnalyticsCollectionEnabled() const { return collection_.load(); }
  // Events waiting for the first collection switch.
  std::size_t HeldCount() const;

  SdkRecorder& Recorder() { return recorder_; }
  const SdkRecorder& Recorder() const { return recorder_; }

 private:
  struct Held {
    std::string name;
    core::ParamMap params;
  };

  SdkRecorder recorder_;
  std::atomic<bool> collection_{true};
  mutable std::mutex mutex_;  // the switch's first setting and the held events
  const bool waitForSwitch_;
  bool switchSet_ = false;
  std::vector<Held> held_;
};

}  // namespace platform::sdk
