/*
 * Reads the text part by part in one pass and gives up at the first part that breaks a rule.
 */
#include "services/version/AppVersion.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace game::services {

std::optional<AppVersion> AppVersion::Parse(std::string_view text) {
  // The last two start as absent, so "1.2" yields 1, 2, -1, -1.
  std::array<int, 4> parts{0, 0, -1, -1};
  std::size_t count = 0;
  std::size_t start = 0;
  for (;;) {
    // Tested before a fifth part is read, so "1.2.3.4.5" fails without writing past the array.
    if (count == parts.size()) return std::nullopt;
    const std::size_t dot = text.find('.', start);
    const std::string_view part =
        text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    // Catches empty text, "1..2" and a trailing dot.
    if (part.empty()) return std::nullopt;
    // from_chars would accept a leading minus, so digits are checked first.
    for (char c : part) {
      if (c < '0' || c > '9') return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
    parts[count++] = value;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (count < 2) return std::nullopt;
  return AppVersion{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace game::services
