#pragma once
// A text made of Unicode code points (for emoji in labels). No caller in the game.
// ToString(): the code points as UTF-8, in order; "" when there are none. A value that is not a code
// point (negative, above U+10FFFF, or a surrogate) throws std::invalid_argument.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game::foundation {

class Emoji {
 public:
  explicit Emoji(std::optional<std::vector<std::int32_t>> codes) : codes_(std::move(codes)) {}
  explicit Emoji(std::int32_t code) : codes_(std::vector<std::int32_t>{code}) {}

  const std::optional<std::vector<std::int32_t>>& Codes() const { return codes_; }
  std::string ToString() const;

 private:
  std::optional<std::vector<std::int32_t>> codes_;
};

}  // namespace game::foundation
