/*
 * Turns doubles into short label texts, with rounding and clamping helpers. AbbreviateNumber scans
 * a table of powers and suffixes, built once on first use, from the largest down, and passes the
 * scaled value through Round before formatting. Time texts use integer arithmetic on whole seconds
 * instead.
 */
#include "foundation/DoubleExtension.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/core/Text.h"

namespace game::foundation {

namespace {
constexpr int kLargestExponent = static_cast<int>(DoubleExtension::AbbreviateEnum::dz);
// Ties the enum's length to the suffix rule: 4 single letters plus 4 x 26 pairs make 108.
static_assert(kLargestExponent == 108);

struct Powers {
  std::array<double, kLargestExponent + 1> power{};
  std::array<std::string, kLargestExponent + 1> suffix;

  Powers() {
    static constexpr const char* kFirst[] = {"", "K", "M", "B", "T"};
    double p = 1.0;
    for (int i = 1; i <= kLargestExponent; ++i) {
      p *= 1000.0;  // repeated multiplication, not a decimal power: the last bits differ for some i
      power[i] = p;
      if (i <= 4) {
        suffix[i] = kFirst[i];
      } else {
        // Two letters count in base 26 from i = 5: i = 31 gives 26 / 26 = 1 and remainder 0, so
        // "ba".
        suffix[i] = {static_cast<char>('a' + (i - 5) / 26), static_cast<char>('a' + (i - 5) % 26)};
      }
    }
  }
};

const Powers& Table() {
  static const Powers table;
  return table;
}

const char* FractionFormat(int charAfterDot) {
  switch (charAfterDot) {
    case 0:
      return "0";
    case 1:
      return "0.#";
    default:
      return "0.##";
  }
}

std::string TwoDigits(std::int64_t value) { return platform::core::FormatD(value, 2); }
}  // namespace

double DoubleExtension::Round(double value, RoundExtensionType type) {
  switch (type) {
    case RoundExtensionType::Classic:
      return platform::core::RoundHalfEven(value);
    case RoundExtensionType::ToFloor:
      return platform::core::Floor(value);
    case RoundExtensionType::ToCeiling:
      return platform::core::Ceiling(value);
    case RoundExtensionType::None:
      break;
  }
  return value;
}

std::string DoubleExtension::AbbreviateNumber(double number, RoundExtensionType roundType, int charAfterDot) {
  const char* format = FractionFormat(charAfterDot);
  // Without this exit, positive infinity would match the top power, itself infinite, and the
  // division would give NaN.
  if (!std::isfinite(number)) return platform::core::FormatNumber(number, format);
  if (number < 1000) return platform::core::FormatNumber(Round(number, RoundExtensionType::Classic), format);
  const Powers& table = Table();
  for (int i = kLargestExponent; i >= 1; --i) {
    // Powers from i = 103 on overflow to infinity, which no finite number reaches, so a match
    // divides by a finite power.
    if (number >= table.power[i]) {
      return platform::core::FormatNumber(Round(number / table.power[i], roundType), format) + table.suffix[i];
    }
  }
  return platform::core::FormatNumber(number, format);  // not reached: number >= 1000 = 1000^1
}

// Argument order decides NaN: the inner call returns max, so a NaN number gives max when min <=
// max.
double DoubleExtension::Clamp(double number, double min, double max) { return std::max(min, std::min(max, number)); }

std::string DoubleExtension::ParseToMinutesSeconds(double number) {
  // Dropping the fraction first means 65.9 becomes 65, then 1 and 5.
  const double whole = std::trunc(number);
  // Negative and NaN give 0; the cap keeps the integer conversion defined for any double.
  const std::int64_t seconds = whole > 0 ? static_cast<std::int64_t>(std::min(whole, 9.0e15)) : 0;
  const std::int64_t minutes = seconds / 60;
  return TwoDigits(minutes) + ":" + TwoDigits(seconds % 60);
}

}  // namespace game::foundation
