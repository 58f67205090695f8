/*
 * Translates eases to and from their names through one table indexed by the enum's value.
 */
#include "platform/engine/Ease.h"

#include <array>

namespace platform::engine {
namespace {
// The order must follow the enum's values: InBack is 26 and must stay at index 26. A name left out
// would still compile, leaving an empty last entry.
constexpr std::array<std::string_view, static_cast<int>(kLastEase) + 1> kNames = {
    "Unset",      "Linear",       "InSine",     "OutSine",   "InOutSine", "InQuad",     "OutQuad",   "InOutQuad",
    "InCubic",    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",
    "InOutQuint", "InExpo",       "OutExpo",    "InOutExpo", "InCirc",    "OutCirc",    "InOutCirc", "InElastic",
    "OutElastic", "InOutElastic", "InBack",     "OutBack",   "InOutBack", "InBounce",   "OutBounce", "InOutBounce"};
}  // namespace

std::string_view EaseName(Ease ease) {
  const int i = static_cast<int>(ease);
  // An Ease cast from a stored number can hold any int, so both ends are checked before indexing.
  return i >= 0 && i < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(i)] : kNames[0];
}

std::optional<Ease> ParseEase(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

}  // namespace platform::engine
