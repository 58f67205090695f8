/*
 * Formats numbers and text arguments and parses numbers without consulting the process locale. A
 * number to be formatted goes through to_chars into a Decimal, and Layout rounds that and writes
 * it out, so custom formats, "D" formats and plain round-trip text share one path. FormatTextArgs
 * finds the placeholders and passes each argument to FormatValue, which picks the formatter by
 * type. Parsing goes the other way, through ParseNumber and from_chars. An unusable format or
 * input comes back as nullopt, except in FormatNumber, which throws. The functions keep no state
 * between calls.
 */
#include "platform/core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace platform::core {
namespace {

// Sections: decimal digits of values; custom formats; round-trip layout; substitution.

// ---- decimal digits of a value: sign, significant digits without leading or trailing zeros, and
// the position of the decimal point relative to them (value = 0.digits x 10^point).
struct Decimal {
  bool negative = false;
  std::string digits;  // empty for zero
  // 12.25 is digits "1225" with point 2; 0.05 is digits "5" with point -1; 100 is digits "1" with
  // point 3.
  int point = 0;
};

// Restores the rule that digits neither start nor end with '0'. Each leading zero removed moves
// the point down by one: "007" with point 3 becomes "7" with point 1. Trailing zeros carry no
// value once the point is known. All zeros become the empty string with point 0, and the sign is
// left as it was.
void Normalise(Decimal& d) {
  const auto first = d.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    d.digits.clear();
    d.point = 0;
    return;
  }
  d.digits.erase(0, first);
  d.point -= static_cast<int>(first);
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

// From to_chars' scientific form "d.ddde+XX".
Decimal FromScientific(std::string_view text, bool negative) {
  Decimal d;
  d.negative = negative;
  const auto e = text.find('e');
  for (char c : text.substr(0, e))
    if (c != '.') d.digits.push_back(c);
  int exponent = 0;
  std::string_view exp = text.substr(e + 1);
  // from_chars does not accept a '+', and to_chars writes one for exponents of zero and up.
  if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
  std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
  // The scientific form has one digit before its point, Decimal has none, hence the +1: "1.5e+01"
  // gives digits "15" and point 2.
  d.point = exponent + 1;
  Normalise(d);
  return d;
}

// With significant > 0 the value is rounded to that many digits; with 0 to_chars gives the
// shortest digits that read back to the same F. The value must be finite, because the text of an
// infinity or NaN has no exponent to split at; callers test NonFinite first.
template <class F>
Decimal DecimalOf(F value, int significant) {
  char buf[64];
  // The sign travels separately through signbit, so the digits never contain a '-', and negative
  // zero still counts as negative here.
  const F magnitude = std::fabs(value);
  const auto r = significant > 0
                     ? std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, significant - 1)
                     : std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
  return FromScientific(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)), std::signbit(value));
}

template <class I>
Decimal DecimalOfInteger(I value) {
  Decimal d;
  d.negative = value < 0;
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
  // The '-' is cut from the text instead of negating the value, because the lowest int64 has no
  // positive counterpart.
  if (d.negative) text.remove_prefix(1);
  d.digits = std::string(text);
  // All digits of an integer stand before the point. Normalise then shortens 100 to "1" with point
  // 3, and Layout fills the zeros in again.
  d.point = static_cast<int>(d.digits.size());
  Normalise(d);
  return d;
}

// ---- custom numeric formats
struct CustomFormat {
  int minInt = 0;
  int minFrac = 0;
  int maxFrac = 0;
};

// Accepts only '0' and '#' around at most one '.', so a second dot fails as a bad fraction
// character. "0." is refused, while ".0" is accepted with no required integer digit.
std::optional<CustomFormat> ParseCustomFormat(std::string_view f) {
  if (f.empty()) return std::nullopt;
  const auto dot = f.find('.');
  const std::string_view intPart = f.substr(0, dot);
  const std::string_view fracPart = dot == std::string_view::npos ? std::string_view() : f.substr(dot + 1);
  if (dot != std::string_view::npos && fracPart.empty()) return std::nullopt;
  if (intPart.empty() && fracPart.empty()) return std::nullopt;
  CustomFormat c;
  for (std::size_t i = 0; i < intPart.size(); ++i) {
    if (intPart[i] != '0' && intPart[i] != '#') return std::nullopt;
    // Only the first '0' sets minInt, and every place from there on counts, '#' included: "#00"
    // and "0#" both give 2.
    if (intPart[i] == '0' && c.minInt == 0) c.minInt = static_cast<int>(intPart.size() - i);
  }
  for (std::size_t i = 0; i < fracPart.size(); ++i) {
    if (fracPart[i] != '0' && fracPart[i] != '#') return std::nullopt;
    // The last '0' wins, so a '#' before it becomes a required place too: "0.0#" gives minFrac 1,
    // "0.#0" gives 2.
    if (fracPart[i] == '0') c.minFrac = static_cast<int>(i + 1);
  }
  c.maxFrac = static_cast<int>(fracPart.size());
  return c;
}

// Rounds half away from zero to `maxFrac` fraction digits.
void RoundTo(Decimal& d, int maxFrac) {
  // Number of leading digits that survive. For 12.25 with one fraction digit it is 2 + 1 = 3, so
  // "122" stays and the following '5' decides the rounding up to "123".
  const int keep = d.point + maxFrac;
  if (static_cast<int>(d.digits.size()) <= keep) return;
  // The first digit lies beyond the place that decides the rounding, so the result is zero: 0.04
  // with no fraction digits has point -1 and keep -1. With keep 0 the first digit still decides,
  // and 0.5 becomes 1.
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') d.digits[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
      ++d.digits[static_cast<std::size_t>(i)];
    } else {
      // The carry ran past every kept digit, or none was kept. 9.99 to one place goes from "99" to
      // "00", then "100" with point 2, which is 10.
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    }
  }
  // Rounding can leave trailing zeros or no digit at all, and Layout relies on empty digits to
  // recognise zero.
  Normalise(d);
}

// Lays out a decimal with at least minInt integer digits and minFrac..maxFrac fraction digits.
std::string Layout(Decimal d, int minInt, int minFrac, int maxFrac) {
  RoundTo(d, maxFrac);
  std::string intDigits;
  // Places past the stored digits are zeros that Normalise removed. A value below 1 yields no
  // digit here, so only minInt puts a "0" before the point: 0.5 is "0.5" with "0.#" but ".5" with
  // "#.#", and zero with "#" is an empty text.
  for (int i = 0; i < d.point; ++i)
    intDigits.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0');
  if (static_cast<int>(intDigits.size()) < minInt)
    intDigits.insert(0, static_cast<std::size_t>(minInt) - intDigits.size(), '0');
  std::string frac;
  for (int i = 0; i < maxFrac; ++i) {
    // A negative position is a zero between the point and the first digit. For 0.05 the point is
    // -1, so the first place reads position -1 as '0' and the second reads position 0 as '5'.
    const int pos = d.point + i;
    frac.push_back(pos >= 0 && pos < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(pos)] : '0');
  }
  while (static_cast<int>(frac.size()) > minFrac && frac.back() == '0') frac.pop_back();
  std::string out;
  // Tested after rounding, so a negative value that rounded to zero loses its sign.
  if (d.negative && !d.digits.empty()) out.push_back('-');
  out += intDigits;
  if (!frac.empty()) {
    out.push_back('.');
    out += frac;
  }
  return out;
}

// Gives a text only for NaN and the infinities. Floats widen to double here without losing either
// property.
std::optional<std::string> NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return std::nullopt;
}

template <class F>
std::optional<std::string> FormatFloating(F value, std::string_view format, int significant) {
  // Comes before the format is looked at, so a NaN or infinity gets its text even when the format
  // is unsupported.
  if (auto special = NonFinite(value)) return special;
  if (format.empty()) return ToRoundTripText(value);
  const auto custom = ParseCustomFormat(format);
  if (!custom) return std::nullopt;
  return Layout(DecimalOf(value, significant), custom->minInt, custom->minFrac, custom->maxFrac);
}

// "D" or "Dn" (n <= 99); -1 when `format` is not one.
int ParseDFormat(std::string_view format) {
  if (format.empty() || (format[0] != 'D' && format[0] != 'd')) return -1;
  format.remove_prefix(1);
  // A bare "D" gives 0, which stays distinct from -1; the caller raises it to one digit.
  if (format.empty()) return 0;
  if (format.size() > 2) return -1;
  int n = 0;
  const auto r = std::from_chars(format.data(), format.data() + format.size(), n);
  // The end pointer must reach the end of the text, otherwise "D5x" would pass as "D5".
  if (r.ec != std::errc() || r.ptr != format.data() + format.size()) return -1;
  return n;
}

template <class I>
std::optional<std::string> FormatInteger(I value, std::string_view format) {
  const Decimal d = DecimalOfInteger(value);
  if (format.empty()) return Layout(d, 1, 0, 0);
  // At least one digit is asked for, because zero has no stored digits and would come out empty. A
  // text that is not a "D" format falls through to the custom formats.
  if (const int n = ParseDFormat(format); n >= 0) return Layout(d, std::max(n, 1), 0, 0);
  const auto custom = ParseCustomFormat(format);
  if (!custom) return std::nullopt;
  return Layout(d, custom->minInt, custom->minFrac, custom->maxFrac);
}

// ---- round-trip layout
std::string RoundTripLayout(const Decimal& d) {
  // Also catches negative zero, whose sign is dropped here.
  if (d.digits.empty()) return "0";
  const int exponent = d.point - 1;
  if (exponent >= -5 && exponent < 15) {
    // Exactly the fraction digits the value has, so Layout rounds nothing away: 2.5 has 2 digits
    // and point 1, giving 1; 0.00001 has 1 digit and point -4, giving 5.
    const int fracDigits = std::max(0, static_cast<int>(d.digits.size()) - d.point);
    return Layout(d, 1, 0, fracDigits);
  }
  std::string out;
  if (d.negative) out.push_back('-');
  out.push_back(d.digits[0]);
  if (d.digits.size() > 1) {
    out.push_back('.');
    out.append(d.digits, 1);
  }
  out.push_back('E');
  out.push_back(exponent < 0 ? '-' : '+');
  const std::string e = std::to_string(std::abs(exponent));
  if (e.size() < 2) out.push_back('0');
  out += e;
  return out;
}

// ---- parsing
std::string_view TrimAscii(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Strips a leading '+' (from_chars takes only '-'); rejects "+-1".
bool StripPlus(std::string_view& text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  return !text.empty();
}

// T sets the accepted range: a value too large for it is an error from from_chars, not a wrapped
// or clamped result.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = TrimAscii(text);
  if (!StripPlus(text)) return std::nullopt;
  T value{};
  std::from_chars_result r;
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars accepts "inf" and "nan"; outside input never means those.
    for (char c : text)
      if (c != '-' && c != '+' && c != '.' && c != 'e' && c != 'E' && (c < '0' || c > '9')) return std::nullopt;
    r = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  } else {
    r = std::from_chars(text.data(), text.data() + text.size(), value);
  }
  // Success alone is not enough, since from_chars stops quietly at the first character it cannot
  // use: "12abc" would read as 12.
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

bool IsValidCodePoint(char32_t cp) { return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF); }

// Pads to two digits and drops the sign, so -5 gives "05". Longer numbers are not cut.
std::string TwoDigits(int v) {
  v = std::abs(v);
  std::string out = std::to_string(v);
  if (out.size() < 2) out.insert(out.begin(), '0');
  return out;
}

}  // namespace

// ---- 1. substitution

std::optional<std::string> FormatValue(const TextArg& arg, std::string_view format) {
  // The digit counts 7 and 15 matter only for custom formats. They hide binary noise before the
  // decimal rounding: 2.675f is stored slightly below 2.675, but seven digits make it 2.675 again,
  // and "0.##" gives "2.68".
  return std::visit(
      [&](const auto& v) -> std::optional<std::string> {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string_view>) {
          return std::string(v);
        } else if constexpr (std::is_same_v<T, bool>) {
          return v ? "True" : "False";
        } else if constexpr (std::is_same_v<T, float>) {
          return FormatFloating(v, format, 7);
        } else if constexpr (std::is_same_v<T, double>) {
          return FormatFloating(v, format, 15);
        } else {
          return FormatInteger(v, format);
        }
      },
      arg.Get());
}

// Reads the pattern once from left to right. Inserted texts are not scanned again, so braces
// inside an argument stay as they are.
std::string FormatTextArgs(std::string_view pattern, std::initializer_list<TextArg> args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '{' || c == '}') {
      // Tested before placeholders, so "{{0}}" comes out as "{0}" and no argument is used.
      if (i + 1 < pattern.size() && pattern[i + 1] == c) {  // "{{" or "}}"
        out.push_back(c);
        i += 2;
        continue;
      }
    }
    if (c != '{') {
      out.push_back(c);
      ++i;
      continue;
    }
    // The nearest '}' ends the placeholder. If the text between does not work, only the '{' is
    // written and later placeholders still count: "{x {0}" with 5 gives "{x 5".
    const auto close = pattern.find('}', i + 1);
    if (close != std::string_view::npos) {
      const std::string_view inner = pattern.substr(i + 1, close - i - 1);
      const auto colon = inner.find(':');
      const std::string_view index = inner.substr(0, colon);
      const std::string_view format = colon == std::string_view::npos ? std::string_view() : inner.substr(colon + 1);
      std::size_t n = 0;
      const auto r = std::from_chars(index.data(), index.data() + index.size(), n);
      // The whole index must be plain digits, so "{}", "{ 0}" and "{-1}" stay literal, as does an
      // index past the last argument.
      if (!index.empty() && r.ec == std::errc() && r.ptr == index.data() + index.size() && n < args.size()) {
        if (auto text = FormatValue(args.begin()[n], format)) {
          out += *text;
          i = close + 1;
          continue;
        }
      }
    }
    out.push_back('{');  // malformed or unknown: literal, and scanning goes on after the brace
    ++i;
  }
  return out;
}

// ---- 2. number texts

std::string FormatNumber(double value, std::string_view format) {
  // An empty format would mean round-trip text further down, so it is refused here. Checking first
  // also guarantees that FormatFloating returns a value to dereference, and it makes a bad format
  // throw even for NaN.
  if (format.empty() || !ParseCustomFormat(format))
    throw std::invalid_argument("unsupported number format: " + std::string(format));
  return *FormatFloating(value, format, 15);
}

std::string FormatNumber(float value, std::string_view format) {
  if (format.empty() || !ParseCustomFormat(format))
    throw std::invalid_argument("unsupported number format: " + std::string(format));
  return *FormatFloating(value, format, 7);
}

std::string ToRoundTripText(double value) {
  if (auto special = NonFinite(value)) return *special;
  return RoundTripLayout(DecimalOf(value, 0));
}

// Kept apart from the double overload because the shortest digits depend on the type: 0.1f gives
// "0.1" here, but widened to double it would need many more digits.
std::string ToRoundTripText(float value) {
  if (auto special = NonFinite(value)) return *special;
  return RoundTripLayout(DecimalOf(value, 0));
}

// A minDigits of zero or less still gives one digit, so 0 is written "0".
std::string FormatD(std::int64_t value, int minDigits) {
  return Layout(DecimalOfInteger(value), std::max(minDigits, 1), 0, 0);
}

// ---- 3. rounding

double RoundHalfEven(double value) {
  // Infinity minus its own floor would be NaN and spoil the comparisons below.
  if (!std::isfinite(value)) return value;
  const double floor = std::floor(value);
  const double diff = value - floor;
  if (diff < 0.5) return floor;
  if (diff > 0.5) return floor + 1.0;
  // Exactly half way, the even neighbour wins, also below zero: -2.5 has floor -3, which is odd,
  // so the result is -2.
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

double Floor(double value) { return std::floor(value); }
double Ceiling(double value) { return std::ceil(value); }

// ---- 4. parsing

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

// ---- 5. code points and spans

std::optional<std::u16string> CodePointToUtf16(char32_t cp) {
  if (!IsValidCodePoint(cp)) return std::nullopt;
  if (cp < 0x10000) return std::u16string(1, static_cast<char16_t>(cp));
  // The 20 bits left after the subtraction are split ten and ten. For U+1F600 v is 0xF600, which
  // gives 0xD83D and 0xDE00.
  const char32_t v = cp - 0x10000;
  return std::u16string{static_cast<char16_t>(0xD800 + (v >> 10)), static_cast<char16_t>(0xDC00 + (v & 0x3FF))};
}

std::optional<std::string> CodePointToUtf8(char32_t cp) {
  if (!IsValidCodePoint(cp)) return std::nullopt;
  std::string out;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    // The lead byte holds the top four bits and each following byte six more: U+20AC becomes E2 82
    // AC.
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
  return out;
}

std::string FormatHhMmSs(TimeSpan span) {
  return TwoDigits(span.Hours()) + ":" + TwoDigits(span.Minutes()) + ":" + TwoDigits(span.Seconds());
}

}  // namespace platform::core
