#pragma once
// The game's own currency ids, beside the common library's (Currencies.h). The wallet treats every id
// as a plain string; amounts are doubles.
#include <string_view>

namespace game::common {

struct CustomCurrencies {
  static constexpr std::string_view RUBY = "ruby";  // the hard currency, shown to the player as crystals
};

}  // namespace game::common
