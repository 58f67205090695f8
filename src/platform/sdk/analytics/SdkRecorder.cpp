/*
 * Keeps the calls an SDK was given and the events it sent, and turns each sent event into one JSON
 * line. RecordSent stamps the event, then writes its line and stores it under one lock; ToJsonLine
 * builds the line through ValueJson, parameter by parameter. The readers return copies made under
 * that lock, so a caller can go through them while other threads record.
 */
#include "platform/sdk/analytics/SdkRecorder.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace platform::sdk {

namespace {

using Json = nlohmann::ordered_json;

// ordered_json keeps insertion order, so an entry reads key, type, value. The last branch takes
// what is left, the enum, and adds its name after the number.
Json ValueJson(const std::string& key, const core::ParamValue& value) {
  Json entry = Json::object();
  entry["key"] = key;
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, core::ParamNull>) {
          entry["type"] = "null";
          entry["value"] = nullptr;
        } else if constexpr (std::is_same_v<T, std::string>) {
          entry["type"] = "text";
          entry["value"] = v;
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
          entry["type"] = "int32";
          entry["value"] = v;
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          entry["type"] = "int64";
          entry["value"] = v;
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
          entry["type"] = std::is_same_v<T, float> ? "float" : "double";
          // The shortest text of the value, read back as a double, prints as that text (a float keeps
          // its own digits). Read without the locale and without an underflow error on subnormals.
          const std::string text = core::ParamMap::TextOf(v);
          // NaN and infinities have no JSON number, and nlohmann would write null for them, so
          // they skip the parse and go out as text.
          const std::optional<double> number = std::isfinite(v) ? core::ParseDouble(text) : std::nullopt;
          if (number) {
            entry["value"] = *number;
          } else {
            entry["value"] = text;
          }
        } else if constexpr (std::is_same_v<T, bool>) {
          entry["type"] = "bool";
          entry["value"] = v;
        } else {
          entry["type"] = "enum";
          entry["value"] = v.value;
          entry["name"] = v.name;
        }
      },
      value);
  return entry;
}

}  // namespace

SdkRecorder::SdkRecorder(std::filesystem::path file) : file_(std::move(file), "Analytics log") {}

void SdkRecorder::RecordCall(std::string call) {
  std::lock_guard lock(mutex_);
  calls_.push_back(std::move(call));
}

void SdkRecorder::RecordSent(std::string_view name, core::ParamMap params) {
  SentEvent event{std::string(name), std::move(params), core::GetClock().UtcNow()};
  // The line is written before the event is moved into sent_, and both happen under the lock, so
  // file and memory keep the same order.
  std::lock_guard lock(mutex_);
  file_.Append(ToJsonLine(event));
  sent_.push_back(std::move(event));
}

std::vector<std::string> SdkRecorder::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<SentEvent> SdkRecorder::Sent() const {
  std::lock_guard lock(mutex_);
  return sent_;
}

std::vector<std::string> SdkRecorder::SentNames() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  names.reserve(sent_.size());
  for (const auto& e : sent_) names.push_back(e.name);
  return names;
}

// Empties memory only; lines already in the file stay.
void SdkRecorder::Clear() {
  std::lock_guard lock(mutex_);
  calls_.clear();
  sent_.clear();
}

// The indent of -1 keeps the dump on one line, and line breaks inside texts are escaped, so an
// event cannot span two lines.
std::string SdkRecorder::ToJsonLine(const SentEvent& event) {
  Json line = Json::object();
  line["name"] = event.name;
  Json params = Json::array();
  for (const auto& entry : event.params) params.push_back(ValueJson(entry.key, entry.value));
  line["params"] = std::move(params);
  line["time"] = event.time.ToUniversalTime().ToIso8601();
  // Outside text (parameter values) may hold invalid UTF-8: replace it rather than fail.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform::sdk
