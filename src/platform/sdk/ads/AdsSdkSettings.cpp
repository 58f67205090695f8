/*
 * Turns a JSON settings text into an AdsSdkSettings record, starting from the defaults and
 * replacing one value at a time. Load reads the file and hands its text to FromText, which passes
 * each member to a reader that checks it before writing. A rejected value is logged and leaves its
 * default in place, so the caller gets a usable record in any case.
 */
#include "platform/sdk/ads/AdsSdkSettings.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"

namespace platform::sdk {
namespace {

using nlohmann::json;

struct OutcomeName {
  AdOutcome::Kind kind;
  const char* name;
};
// Serves both directions, ToString and ParseOutcomeKind. A new Kind needs an entry here, or it
// prints as "?" and cannot be named in a file.
constexpr OutcomeName kOutcomeNames[] = {{AdOutcome::Kind::RewardThenClose, "reward_then_close"},
                                         {AdOutcome::Kind::CloseOnly, "close_only"},
                                         {AdOutcome::Kind::RewardAfterClose, "reward_after_close"},
                                         {AdOutcome::Kind::Fail, "fail"}};

// On entry `into` holds the default, and it is written only after all checks pass. Zero is
// accepted.
void ReadSeconds(const json& root, const char* key, double& into, std::string_view source) {
  // An absent member is normal and not logged. The test is also needed because operator[] on a
  // const json must not be given a missing key.
  if (!root.contains(key)) return;
  const json& value = root[key];
  // The type test comes first, since get<double> throws for a value such as a string.
  if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0.0) {
    log::Error("Ads SDK settings {}: \"{}\" must be a number of seconds, not negative; kept {}", source, key, into);
    return;
  }
  into = value.get<double>();
}

// Works on a local outcome and assigns it at the end, so an entry is taken whole or not at all.
// For example, {"kind": "fail", "code": "x"} is rejected, and the earlier kind, code and
// description all stay.
void ReadOutcome(const json& root, const char* key, AdOutcome& into, std::string_view source) {
  if (!root.contains(key)) return;
  const json& value = root[key];
  AdOutcome outcome;
  const json* kind = value.is_object() && value.contains("kind") ? &value["kind"] : nullptr;
  if (!kind || !kind->is_string() || !ParseOutcomeKind(kind->get<std::string>(), outcome.kind)) {
    log::Error(
        "Ads SDK settings {}: \"{}\" needs a \"kind\" of reward_then_close, close_only, "
        "reward_after_close or fail; kept {}",
        source, key, ToString(into.kind));
    return;
  }
  // Code and description are optional and are read for every kind; left out, they stay 0 and
  // empty.
  if (value.contains("code")) {
    const json& code = value["code"];
    if (!code.is_number_integer() || code.get<std::int64_t>() < INT32_MIN || code.get<std::int64_t>() > INT32_MAX) {
      log::Error("Ads SDK settings {}: \"{}.code\" must be a whole number; kept {}", source, key, ToString(into.kind));
      return;
    }
    outcome.code = static_cast<int>(code.get<std::int64_t>());
  }
  if (value.contains("description")) {
    if (!value["description"].is_string()) {
      log::Error("Ads SDK settings {}: \"{}.description\" must be a text; kept {}", source, key, ToString(into.kind));
      return;
    }
    outcome.description = value["description"].get<std::string>();
  }
  into = std::move(outcome);
}

}  // namespace

const char* ToString(AdOutcome::Kind kind) {
  for (const auto& entry : kOutcomeNames)
    if (entry.kind == kind) return entry.name;
  return "?";
}

// The match is exact, including case. For an unknown name `kind` is left unchanged.
bool ParseOutcomeKind(std::string_view name, AdOutcome::Kind& kind) {
  for (const auto& entry : kOutcomeNames) {
    if (name == entry.name) {
      kind = entry.kind;
      return true;
    }
  }
  return false;
}

AdsSdkSettings AdsSdkSettings::Load(const std::filesystem::path& file) {
  std::string error;
  const auto text = core::ReadTextFile(file, &error);
  if (!text) {
    log::Error("Ads SDK settings: cannot read {}: {}; the SDK runs on its defaults", file.string(), error);
    return {};
  }
  return FromText(*text, file.string());
}

AdsSdkSettings AdsSdkSettings::FromText(std::string_view text, std::string_view source) {
  AdsSdkSettings settings;
  // With exceptions turned off, malformed text gives a discarded value, which is not an object.
  // Broken JSON and a top-level array therefore both end in the branch below.
  const json root = json::parse(text, nullptr, false);
  if (!root.is_object()) {
    log::Error("Ads SDK settings {}: not a JSON object; the SDK runs on its defaults", source);
    return settings;
  }
  ReadSeconds(root, "interstitialLoadSeconds", settings.interstitialLoadSeconds, source);
  ReadSeconds(root, "interstitialSeconds", settings.interstitialSeconds, source);
  ReadSeconds(root, "rewardedSeconds", settings.rewardedSeconds, source);
  if (root.contains("rewardedAvailable")) {
    if (root["rewardedAvailable"].is_boolean())
      settings.rewardedAvailable = root["rewardedAvailable"].get<bool>();
    else
      log::Error("Ads SDK settings {}: \"rewardedAvailable\" must be true or false; kept true", source);
  }
  ReadOutcome(root, "interstitialOutcome", settings.interstitialOutcome, source);
  ReadOutcome(root, "rewardedOutcome", settings.rewardedOutcome, source);
  return settings;
}

}  // namespace platform::sdk
