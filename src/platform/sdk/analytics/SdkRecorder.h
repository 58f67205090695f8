#pragma once
// What one simulated analytics SDK did: the calls it was given and the events it sent.
//
// Every SDK stand-in of this folder owns one recorder. Sent events are kept in memory (tests read them)
// and, when the recorder has a file, appended to it as JSON lines, one event per line:
//   {"name":"bi_install","params":[{"key":"coins","type":"text","value":"1.2K"},
//                                  {"key":"floor","type":"int32","value":3}],"time":"2024-05-01T10:00:00Z"}
// "params" keeps the order of the event's parameters. "type" is one of null, text, int32, int64, float,
// double, bool, enum; an enum is written as {"type":"enum","value":2,"name":"feedback"}. Floats are
// written with their shortest text ("0.1", not 0.10000000149); a value that is not finite is written
// as its text ("NaN"). "time" is the UTC wall clock of the moment the event was sent.
//
// What a caller may rely on:
//   - Lines are appended as JsonLinesFile.h says (never interleaved; a failed write logged once until
//     one succeeds again); the event is kept in memory either way.
//   - Recorded calls are short texts ("Init", "SetAutomaticSessions(false)"); they never hold a key.
//   - Thread-safe: the backend's analytics is called from the backend's worker thread.
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/ParamMap.h"
#include "platform/sdk/JsonLinesFile.h"

namespace platform::sdk {

struct SentEvent {
  std::string name;
  core::ParamMap params;
  core::DateTime time;
};

class SdkRecorder {
 public:
  // An empty file keeps the events in memory only.
  explicit SdkRecorder(std::filesystem::path file = {});
  SdkRecorder(const SdkRecorder&) = delete;
  SdkRecorder& operator=(const SdkRecorder&) = delete;

  void RecordCall(std::string call);
  // Records the event as sent now and appends its line to the file.
  void RecordSent(std::string_view name, core::ParamMap params);

  std::vector<std::string> Calls() const;
  std::vector<SentEvent> Sent() const;
  // The names of the sent events, in order.
  std::vector<std::string> SentNames() const;
  void Clear();

  const std::filesystem::path& File() const { return file_.Path(); }

  // The JSON line of one event, without the line break.
  static std::string ToJsonLine(const SentEvent& event);

 private:
  JsonLinesFile file_;
  mutable std::mutex mutex_;
  std::vector<std::string> calls_;
  std::vector<SentEvent> sent_;
};

}  // namespace platform::sdk
