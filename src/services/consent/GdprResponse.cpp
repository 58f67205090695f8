/*
 * Turns a region answer's body into a complete GdprResponse, falling back to the default on
 * failure.
 */
#include "services/consent/GdprResponse.h"

#include "platform/core/Log.h"
#include "platform/json/Readers.h"

namespace game::services {

GdprResponse GdprResponse::FromBody(std::string_view body) {
  GdprResponse answer;
  const platform::json::Status status = platform::json::ReadExact(body, answer);
  if (!status) {
    std::string error = status.Error().ToString();
    // A 450-character error is logged as 203: its first 200 and three dots.
    if (error.size() > 200) error = error.substr(0, 200) + "...";
    platform::log::Warning("GetRegion: the answer does not fit ({}); the default answer is used", error);
    return Default();
  }
  return answer;
}

}  // namespace game::services
