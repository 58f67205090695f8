/*
 * Reads the store review settings from JSON and converts error codes to and from their names. Load
 * fetches the text and passes it to FromText, which starts from the defaults and lets ReadFrames
 * and ReadError overwrite one member at a time. A reader writes to its target only after the value
 * has passed its checks, so the target still holds the default when a problem is logged.
 */
#include "platform/sdk/review/StoreReviewSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"

namespace platform::sdk {
namespace {

using nlohmann::json;

struct ErrorName {
  ReviewErrorCode code;
  const char* name;
};
// Both directions of the conversion search this table. A code without an entry prints as
// "Unknown", and a name without one is refused in the settings file.
constexpr ErrorName kErrorNames[] = {{ReviewErrorCode::NoError, "NoError"},
                                     {ReviewErrorCode::StoreUnavailable, "StoreUnavailable"},
                                     {ReviewErrorCode::InvalidRequest, "InvalidRequest"},
                                     {ReviewErrorCode::InternalError, "InternalError"},
                                     {ReviewErrorCode::NetworkError, "NetworkError"}};

void ReadFrames(const json& root, const char* key, int& into, std::string_view source) {
  // The lookup must come first: indexing a const json object with an absent key is undefined. An
  // absent member is no error and keeps its default silently.
  if (!root.contains(key)) return;
  const json& value = root[key];
  // The type is tested first because get throws on a value that is not a number. 3.0 is refused
  // since JSON parsing makes it a floating-point value, and an unsigned number too large for int64
  // turns negative and is refused as well. What passes is at most 100000, so the later cast to int
  // loses nothing.
  if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
      value.get<std::int64_t>() > StoreReviewSettings::kMaxFrames) {
    log::Error("Store review settings {}: \"{}\" must be a whole number of frames from 0 to {}; kept {}", source, key,
               StoreReviewSettings::kMaxFrames, into);
    return;
  }
  into = static_cast<int>(value.get<std::int64_t>());
}

void ReadError(const json& root, const char* key, ReviewErrorCode& into, std::string_view source) {
  if (!root.contains(key)) return;
  const json& value = root[key];
  if (!value.is_string() || !ParseReviewErrorCode(value.get<std::string>(), into))
    log::Error("Store review settings {}: \"{}\" must name an error code (NoError, StoreUnavailable, ...); kept {}",
               source, key, ToString(into));
}

}  // namespace

const char* ToString(ReviewErrorCode code) {
  for (const auto& entry : kErrorNames)
    if (entry.code == code) return entry.name;
  return "Unknown";
}

// The match is exact and case-sensitive, so "networkerror" fails. Without a match the code is left
// unchanged, which ReadError relies on when it logs the value it kept.
bool ParseReviewErrorCode(std::string_view name, ReviewErrorCode& code) {
  for (const auto& entry : kErrorNames) {
    if (name == entry.name) {
      code = entry.code;
      return true;
    }
  }
  return false;
}

StoreReviewSettings StoreReviewSettings::Load(const std::filesystem::path& file) {
  std::string error;
  const auto text = core::ReadTextFile(file, &error);
  if (!text) {
    log::Error("Store review settings: cannot read {}: {}; the store review runs on its defaults", file.string(),
               error);
    return {};
  }
  return FromText(*text, file.string());
}

StoreReviewSettings StoreReviewSettings::FromText(std::string_view text, std::string_view source) {
  StoreReviewSettings settings;
  // With exceptions turned off, a syntax error gives a discarded value. That is not an object
  // either, so broken JSON and a valid array both end in the branch below.
  const json root = json::parse(text, nullptr, false);
  if (!root.is_object()) {
    log::Error("Store review settings {}: not a JSON object; the store review runs on its defaults", source);
    return settings;
  }
  ReadFrames(root, "requestFrames", settings.requestFrames, source);
  ReadError(root, "requestError", settings.requestError, source);
  ReadFrames(root, "launchFrames", settings.launchFrames, source);
  ReadError(root, "launchError", settings.launchError, source);
  return settings;
}

}  // namespace platform::sdk
