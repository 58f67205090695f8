// The IP region lookup's answer from arbitrary bytes: the parser of the answer and the cleaning of its
// texts. None may crash or throw; a parsed text is at most 64 characters of valid UTF-8 without
// control characters.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "frame/GeolocationManager.h"

namespace {

// Valid UTF-8 with no control character and at most the limit of characters; aborts otherwise.
void CheckClean(const std::string& text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++characters) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || i + length > text.size()) std::abort();
    if (lead < 0x20 || lead == 0x7F) std::abort();
    if (length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) std::abort();  // C1
    i += length;
  }
  if (characters > game::frame::GeolocationManager::kMaxTextCharacters) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (auto answer = game::frame::GeolocationManager::GeoDataInternal::Parse(body, error)) {
    if (answer->country) CheckClean(*answer->country);
    if (answer->countryCode) CheckClean(*answer->countryCode);
  }
  CheckClean(game::frame::GeolocationManager::CleanText(body));
  return 0;
}
