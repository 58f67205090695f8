#pragma once
// Locale-free texts and numbers, written the way the designer tools write them, with "." as the
// decimal mark whatever the process locale.
//
// Sections:
//   1. FormatText: "{0}"/"{1:0.#}" positional substitution;
//   2. number texts: custom numeric formats, shortest round-trip text, "D" integers;
//   3. rounding helpers;
//   4. invariant parsing;
//   5. code points and time spans.
//
// 1. FormatText(pattern, args...) fills "{i}" and "{i:format}" with the i-th argument. The pattern is
//    designer or remote text, so it is never handed to printf or fmt: a placeholder that is malformed,
//    names a missing argument or has a format that does not apply to its argument is written as it
//    stands. "{{" and "}}" write single braces, as the designer tools do.
//    Per argument:
//      - text and bool: written as is, the format ignored; bools are "True" and "False";
//      - integers: "" decimal; "D"/"Dn" at least n digits (n <= 99), sign first ("-05");
//        a custom numeric format (below);
//      - float/double: "" the shortest round-trip text (ToRoundTripText); a custom numeric format.
//        NaN and infinities are "NaN", "Infinity", "-Infinity" under any format.
//
// 2. Custom numeric formats: an integer part of '#' and '0' and an optional fraction of '0' then '#'
//    ("0", "00", "#", "0.0", "0.#", "0.##", "0.0#"). The integer part has at least as many digits as it
//    has '0's from the first '0' on; the fraction has at most as many digits as the format has places
//    and at least its '0' places, trailing zeros beyond those are dropped, and "." is written only when a
//    fraction digit remains. The last kept digit is rounded half away from zero on the value's decimal
//    form of 15 significant digits for a double and 7 for a float (so 12.25 and "0.#" give "12.3",
//    1.005 and "0.##" give "1.01", 2.675f and "0.##" give "2.68"); integers are exact. A result that
//    rounds to zero is written without a sign ("-0.01" with "0.#" gives "0"). Other formats
//    (grouping, percent, sections, literals, standard formats other than D) are not supported.
//
//    ToRoundTripText: the shortest text that reads back to the same value ("60", "2.5", "0.1"); plain
//    digits for decimal exponents -5 to 14, otherwise "1.5E+15" / "1E-06" (at least two exponent
//    digits). Negative zero is written "0".
//
// 3. RoundHalfEven (2.5 -> 2, 3.5 -> 4), Floor, Ceiling.
//
// 4. ParseInt/ParseInt64/ParseFloat/ParseDouble accept optional ASCII white space around the number
//    and a leading '+' or '-'; anything else (trailing garbage, thousands separators, hex, "inf",
//    "nan", out-of-range values) gives nullopt. Floats take the usual decimal and exponent forms.
//
// 5. CodePointToUtf16/CodePointToUtf8: nullopt for a surrogate or a value above U+10FFFF.
//    FormatHhMmSs: hours of the day, minutes and seconds, two digits each ("01:01:01"); whole days are
//    dropped and a negative span is written by its absolute value.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/DateTime.h"

namespace platform::core {

// One argument of FormatText. A parameter type only: it may refer to the caller's text.
class TextArg {
 public:
  TextArg(std::string_view text) : value_(text) {}
  TextArg(const char* text) : value_(std::string_view(text)) {}
  TextArg(const std::string& text) : value_(std::string_view(text)) {}
  TextArg(bool value) : value_(value) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) TextArg(T value) {
    if constexpr (std::is_unsigned_v<T>)
      value_ = static_cast<std::uint64_t>(value);
    else
      value_ = static_cast<std::int64_t>(value);
  }
  TextArg(float value) : value_(value) {}
  TextArg(double value) : value_(value) {}

  using Value = std::variant<std::string_view, bool, std::int64_t, std::uint64_t, float, double>;
  const Value& Get() const { return value_; }

 private:
  Value value_;
};

// ---- 1. substitution
std::string FormatTextArgs(std::string_view pattern, std::initializer_list<TextArg> args);
template <class... A>
std::string FormatText(std::string_view pattern, const A&... args) {
  return FormatTextArgs(pattern, {TextArg(args)...});
}
// What "{0:format}" writes for `value`; nullopt when the format does not apply to it.
std::optional<std::string> FormatValue(const TextArg& value, std::string_view format);

// ---- 2. number texts
// A custom numeric format applied in code ("0.##"). An unsupported format is a programming error
// (std::invalid_argument).
std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);
std::string ToRoundTripText(double value);
std::string ToRoundTripText(float value);
// "{0:D}" and "{0:Dn}": decimal digits, at least minDigits of them, the sign before them.
std::string FormatD(std::int64_t value, int minDigits = 0);

// ---- 3. rounding
double RoundHalfEven(double value);
double Floor(double value);
double Ceiling(double value);

// ---- 4. parsing
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// ---- 5. code points and spans
std::optional<std::u16string> CodePointToUtf16(char32_t codePoint);
std::optional<std::string> CodePointToUtf8(char32_t codePoint);
std::string FormatHhMmSs(TimeSpan span);

}  // namespace platform::core
