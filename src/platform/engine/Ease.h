#pragma once
// The ease of a tween, as designers and saved settings name it. The tween module implements the
// functions; the engine owns the enumeration so that settings assets can hold one. Values are stable
// (they are what a settings file stores); Linear is the default and never overshoots.
#include <optional>
#include <string_view>

namespace platform::engine {

enum class Ease {
  Unset = 0,
  Linear = 1,
  InSine = 2,
  OutSine = 3,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InCubic = 8,
  OutCubic = 9,
  InOutCubic = 10,
  InQuart = 11,
  OutQuart = 12,
  InOutQuart = 13,
  InQuint = 14,
  OutQuint = 15,
  InOutQuint = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InElastic = 23,
  OutElastic = 24,
  InOutElastic = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InBounce = 29,
  OutBounce = 30,
  InOutBounce = 31,
};

inline constexpr Ease kLastEase = Ease::InOutBounce;

// "Linear", "InOutBack", ...; "Unset" for Unset and for values out of range.
std::string_view EaseName(Ease ease);
// The ease of that name (exact spelling); nothing for an unknown name.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace platform::engine
