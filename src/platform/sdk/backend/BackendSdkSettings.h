#pragma once
// How the simulated backend SDK behaves: where its remote configuration comes from and how its
// asynchronous answers are timed. The program fills one from its settings and options
// (--remote-config FILE|URL; --offline goes through platform::core::AppInfo instead); tests fill their own.
//
//   - source: empty (no remote configuration: every fetch ends in error and the game keeps its
//     defaults), an http:// or https:// URL (fetched on a worker with platform::core::HttpClient), or a
//     local file path. Either way the text is a JSON object of remote keys and values (ConfigValue.h).
//   - readinessDelay and readinessStatus: the dependency check answers readinessStatus on a worker
//     thread after readinessDelay: real time, or game time with readinessDelayOnGameClock (headless
//     runs, where a stand-in's latency passes as simulated time).
//   - fetchLatency: game time (milliseconds) between a fetch request and its answer.
//   - httpTimeout: the deadline of a URL fetch.
//   - failureMode: makes every fetch end in error or cancelled, whatever the source says.
//   - storageFolder: where the activated values are kept between runs (empty: <data folder>/backend).
#include <chrono>
#include <filesystem>
#include <string>

namespace platform::sdk {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};
const char* ToString(DependencyStatus status);

// How a remote-configuration fetch ended.
enum class FetchStatus { Success, Failure, Cancelled };
const char* ToString(FetchStatus status);

enum class BackendFailureMode { None, FetchError, FetchCancelled };

struct BackendSdkSettings {
  std::string source;
  std::chrono::milliseconds readinessDelay{50};
  bool readinessDelayOnGameClock = false;
  DependencyStatus readinessStatus = DependencyStatus::Available;
  std::chrono::milliseconds fetchLatency{100};
  std::chrono::milliseconds httpTimeout{10'000};
  BackendFailureMode failureMode = BackendFailureMode::None;
  std::filesystem::path storageFolder;
};

}  // namespace platform::sdk
