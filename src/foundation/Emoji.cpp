/*
 * Encodes the stored code points by appending each one's bytes to a single string.
 */
#include "foundation/Emoji.h"

#include <stdexcept>

#include "platform/core/Text.h"

namespace game::foundation {

std::string Emoji::ToString() const {
  std::string text;
  if (!codes_) return text;
  for (const std::int32_t code : *codes_) {
    // Negatives are caught before the cast, which would turn them into large unsigned values.
    const auto utf8 = code < 0 ? std::nullopt : platform::core::CodePointToUtf8(static_cast<char32_t>(code));
    if (!utf8) throw std::invalid_argument("Emoji: " + std::to_string(code) + " is not a Unicode code point");
    text += *utf8;
  }
  return text;
}

}  // namespace game::foundation
