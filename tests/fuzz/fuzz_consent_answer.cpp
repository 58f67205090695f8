// The consent region answer from arbitrary bytes: the mapping onto the answer record (with its
// default for anything that does not fit), the dialog decision and the age word it leads to. None may
// crash; every answer names a dialog type or none, and its age word is one of the table's.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/Log.h"
#include "services/consent/GdprResponse.h"
#include "services/consent/OfflineCountryLimitations.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    platform::log::SetConsoleEnabled(false);
    return true;
  }();
  (void)quiet;
  static const game::services::OfflineCountryLimitations words = [] {
    game::services::OfflineCountryLimitations w;
    w.AgeWords = {{16, "16"}, {13, "13"}};
    return w;
  }();
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const game::services::GdprResponse answer = game::services::GdprResponse::FromBody(body);
  if (answer.AsksForDialog()) {
    const std::string word = words.GetWordFromAge(answer.minAge);
    if (word != "16" && word != "13") std::abort();
  }
  return 0;
}
