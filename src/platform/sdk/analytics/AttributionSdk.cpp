/*
 * Simulates an attribution SDK that records every call except GetDeviceId but sends events only
 * while it is running. InitSdk with a key, then StartSdk, opens the way for SendEvent, and Stop
 * closes or reopens it.
 */
#include "platform/sdk/analytics/AttributionSdk.h"

#include <cstdint>

#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/Random.h"

namespace platform::sdk {

namespace {

// A random id in UUID form (version 4), drawn from the process's random source: a headless run, whose
// source has a fixed seed, makes the same id every time.
std::string NewDeviceId() {
  core::Random& random = core::GetRandom();
  // Sets the fourth group of four bits from the left-hand end of the low half to 4, so the third
  // text group starts with 4. The next line sets the top two bits to 10, so the fourth group
  // starts with 8, 9, a or b.
  const std::uint64_t high = (random.NextBits() & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
  const std::uint64_t low = (random.NextBits() & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  auto put = [&](std::uint64_t word, int fromNibble, int count) {
    // Nibbles count from the most significant: number 0 is shifted by 60 bits, number 15 by 0.
    for (int i = fromNibble; i < fromNibble + count; ++i) text += kHex[(word >> (60 - 4 * i)) & 0xF];
  };
  put(high, 0, 8);
  text += '-';
  put(high, 8, 4);
  text += '-';
  put(high, 12, 4);
  text += '-';
  put(low, 0, 4);
  text += '-';
  put(low, 4, 12);
  return text;
}

}  // namespace

void AttributionSdk::SetIsDebug(bool debug) {
  recorder_.RecordCall(debug ? "SetIsDebug(true)" : "SetIsDebug(false)");
  debug_ = debug;
}

void AttributionSdk::InitSdk(std::string_view devKey, std::string_view appId, AttributionCallbacks* callbackObject) {
  recorder_.RecordCall("InitSdk(" + std::string(appId) + ")");
  // A refused call leaves the values of an earlier successful one in force.
  if (devKey.empty()) {
    log::Error("Attribution: no developer key, the SDK stays uninitialised");
    return;
  }
  devKey_ = std::string(devKey);
  appId_ = std::string(appId);
  callbackObject_ = callbackObject;
  initialized_ = true;
}

void AttributionSdk::StartSdk() {
  recorder_.RecordCall("StartSdk");
  if (!initialized_) {
    log::Warning("Attribution: StartSdk before InitSdk is ignored");
    return;
  }
  started_ = true;
}

void AttributionSdk::Stop(bool isStopped) {
  recorder_.RecordCall(isStopped ? "Stop(true)" : "Stop(false)");
  // Leaves started_ alone, so Stop(false) resumes sending without another StartSdk.
  stopped_ = isStopped;
}

void AttributionSdk::SendEvent(std::string_view name, const AttributionValues& values) {
  recorder_.RecordCall("SendEvent(" + std::string(name) + ")");
  // A blocked event is dropped, not kept for later; only its call stays recorded.
  if (!initialized_ || !started_ || stopped_) return;
  core::ParamMap params;
  for (const auto& [key, value] : values) params.Set(key, value);
  recorder_.RecordSent(name, std::move(params));
}

std::string AttributionSdk::GetDeviceId() {
  std::string id = preferences_.GetString(kDeviceIdKey);
  if (!id.empty()) return id;
  id = NewDeviceId();
  preferences_.SetString(kDeviceIdKey, id);
  // Saved at once, so that later runs find the same id.
  preferences_.Save();
  return id;
}

}  // namespace platform::sdk
