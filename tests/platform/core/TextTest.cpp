/*
 * Pins down text formatting, number parsing, rounding and Unicode encoding, mostly through tables
 * of input and expected result. Bad input is handled differently by each group: FormatText leaves
 * a placeholder it cannot fill as literal text, FormatNumber throws on a format it does not
 * support, and the parsers and code point converters return nullopt. The results must not depend
 * on the process locale.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "platform/core/Text.h"

using namespace platform::core;

TEST(Text, SubstitutesPositionalArgumentsAndLeavesTheRestLiteral) {
  struct Case {
    std::string pattern;
    std::string expected;
  };
  // Every pattern gets the arguments 12 and "wall". In "{{{0}}}" the first two braces become "{",
  // then {0} becomes 12, and the last two become "}", giving "{12}". In "{a{0}" the first brace
  // opens nothing valid and stays, while the placeholder after it is still filled.
  const Case cases[] = {
      {"Build {0} bricks for {1}", "Build 12 bricks for wall"},
      {"{1}/{0}", "wall/12"},
      {"{0}{0}", "1212"},
      {"no placeholders", "no placeholders"},
      {"{2} stays", "{2} stays"},                          // no such argument
      {"{-1} {x} {} { 0} {0 }", "{-1} {x} {} { 0} {0 }"},  // malformed
      {"{0", "{0"},                                        // unclosed
      {"}{", "}{"},
      {"{{0}} and {{{0}}}", "{0} and {12}"},  // doubled braces are literal braces
      {"%s %d %n {0}", "%s %d %n 12"},        // printf formats mean nothing
      {"{a{0}", "{a12"},
      {"{1:0.##}", "wall"},  // text ignores the format
      {"{0:D4}", "0012"},
      {"{0:X}", "{0:X}"},        // unsupported format: literal
      {"{0:D999}", "{0:D999}"},  // absurd width from outside input: literal
      {"{99999999999999999999999}", "{99999999999999999999999}"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatText(c.pattern, 12, "wall"), c.expected) << c.pattern;
}

TEST(Text, ArgumentKindsHaveTheirTextForms) {
  // A float prints with its own precision: 0.1f gives 0.1, not the longer digits it would show
  // after widening to double.
  EXPECT_EQ(FormatText("{0} {1} {2} {3} {4}", true, false, 2.5, 60.0, 0.1f), "True False 2.5 60 0.1");
  EXPECT_EQ(FormatText("{0:0.#}%", 12.25), "12.3%");
  EXPECT_EQ(FormatText("Plane {0:0.0}x{1:0.0}", 2.0f, 3.25f), "Plane 2.0x3.3");
  // The second value is the largest unsigned 64-bit number; passing it through a signed type would
  // print -1.
  EXPECT_EQ(FormatText("{0} {1}", std::int64_t{-9'000'000'000}, std::uint64_t{18'446'744'073'709'551'615u}),
            "-9000000000 18446744073709551615");
  // The width counts digits without the sign, so -5 with D2 is -05. It is a minimum, so 123456 is
  // not cut to three digits.
  EXPECT_EQ(FormatText("{0:D} {0:D2} {1:D2} {2:d3}", 5, -5, 123456), "5 05 -05 123456");
  EXPECT_EQ(FormatText("{0:D2}", 2.5), "{0:D2}");  // D applies to integers only
  // Values that are not finite ignore the numeric format and print as words.
  EXPECT_EQ(FormatText("{0:0.#} {1} {2:0}", std::nan(""), -std::numeric_limits<double>::infinity(),
                       std::numeric_limits<float>::infinity()),
            "NaN -Infinity Infinity");
}

TEST(Text, CustomNumericFormatsRoundHalfAwayFromZeroOnTheDecimalValue) {
  struct Case {
    double value;
    const char* format;
    const char* expected;
  };
  // In these formats 0 always prints a digit and # prints one only if needed. Rounding works on
  // the decimal form of up to 15 digits: 1.005 is slightly less than that in binary, yet gives
  // 1.01, and 0.1 + 0.2 gives 0.3. A carry can lengthen the number, as 999.999 becomes 1000, and a
  // negative value that rounds to zero loses its sign.
  const Case cases[] = {
      {12.25, "0.#", "12.3"},
      {1.25, "0.#", "1.3"},
      {-1.25, "0.#", "-1.3"},
      {1.005, "0.##", "1.01"},
      {2.675, "0.##", "2.68"},
      {999.999, "0.##", "1000"},
      {1.5, "0.##", "1.5"},
      {2.0, "0.##", "2"},
      {0.0, "0.##", "0"},
      {-0.0, "0", "0"},
      {-0.01, "0.#", "0"},
      {0.5, "0", "1"},
      {1.5, "0", "2"},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {0.05, "0.#", "0.1"},
      {0.04, "0.#", "0"},
      {12.0, "0.0", "12.0"},
      {3.14159, "0.00", "3.14"},
      {7.0, "00", "07"},
      {0.5, "#.##", ".5"},
      {0.0, "#", ""},
      {1234567.891, "0.##", "1234567.89"},
      {1e20, "0", "100000000000000000000"},
      {0.1 + 0.2, "0.################", "0.3"},
      {1.23456789012345678, "0.###################", "1.23456789012346"},
      {12.34, "0.0#", "12.34"},
      {12.3, "0.0#", "12.3"},
      {12.0, "0.0#", "12.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;

  // Floats round on their own 7-digit decimal form: 2.675f is 2.67499995... in binary.
  EXPECT_EQ(FormatNumber(2.675f, "0.##"), "2.68");
  EXPECT_EQ(FormatNumber(0.15f, "0.#"), "0.2");
  // Integers are exact.
  EXPECT_EQ(FormatText("{0:0.0} {1:0}", 5, std::int64_t{9'007'199'254'740'993}), "5.0 9007199254740993");
  // A direct call reports a bad format by throwing, whereas FormatText above keeps the placeholder
  // as text.
  EXPECT_THROW(FormatNumber(1.0, "0.0%"), std::invalid_argument);
  EXPECT_THROW(FormatNumber(1.0, ""), std::invalid_argument);
}

TEST(Text, RoundTripTextIsShortestAndReadsBack) {
  struct Case {
    double value;
    const char* expected;
  };
  // Exponents appear from 1E+15 upwards and at 1E-06, with at least two exponent digits; 0.00001
  // is still written plainly. Here 0.1 + 0.2 needs all 17 digits to read back as the same double,
  // unlike under the custom formats.
  const Case cases[] = {
      {60.0, "60"},
      {2.5, "2.5"},
      {0.1, "0.1"},
      {-0.0, "0"},
      {0.0, "0"},
      {1e6, "1000000"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},
      {1.5e300, "1.5E+300"},
      {0.0001, "0.0001"},
      {0.00001, "0.00001"},
      {1e-6, "1E-06"},
      {-2.75, "-2.75"},
      {0.1 + 0.2, "0.30000000000000004"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToRoundTripText(c.value), c.expected) << c.expected;
    // Zero is left out because minus zero is written as "0" and so loses its sign.
    if (c.value != 0.0) {
      EXPECT_EQ(ParseDouble(ToRoundTripText(c.value)), c.value) << c.expected;
    }
  }
  EXPECT_EQ(ToRoundTripText(0.1f), "0.1");
  EXPECT_EQ(ToRoundTripText(16777216.0f), "16777216");
  EXPECT_EQ(ToRoundTripText(std::numeric_limits<double>::quiet_NaN()), "NaN");
  EXPECT_EQ(FormatD(-7, 3), "-007");
  // The smallest 64-bit value has no positive counterpart in its type, so simply negating it to
  // get the digits would overflow.
  EXPECT_EQ(FormatD(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(Text, IgnoresTheProcessLocale) {
  // A locale with a decimal comma (tools/install-deps.sh generates de_DE.UTF-8); the texts must not
  // change. Without one the test cannot run: a skip on a developer's machine, a failure in CI.
  struct RestoreLocale {
    // A destructor restores the locale even when a failed assertion or the skip leaves the test
    // early.
    ~RestoreLocale() { std::setlocale(LC_ALL, "C"); }
  } restore;
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8")) {
    if (const char* ci = std::getenv("CI"); ci && std::string_view(ci) == "true")
      FAIL() << "no comma locale installed (tools/install-deps.sh generates de_DE.UTF-8)";
    GTEST_SKIP() << "no comma locale installed; run tools/install-deps.sh";
  }
  // Proves that the decimal comma is really active; without it the checks below would pass for no
  // reason.
  ASSERT_EQ(std::localeconv()->decimal_point, std::string_view(","));
  EXPECT_EQ(FormatNumber(1.25, "0.#"), "1.3");
  EXPECT_EQ(ToRoundTripText(2.5), "2.5");
  EXPECT_EQ(ParseDouble("2.5"), 2.5);
}

TEST(Text, RoundingHelpers) {
  struct Case {
    double value, even, floor, ceiling;
  };
  // The second column sends ties to the even neighbour, 2.5 to 2 and 3.5 to 4. Floor and ceiling
  // go by value and not by size, so -2.5 gives -3 and -2.
  const Case cases[] = {
      {2.5, 2, 2, 3},    {3.5, 4, 3, 4},    {-2.5, -2, -3, -2}, {-3.5, -4, -4, -3},
      {2.4999, 2, 2, 3}, {2.5001, 3, 2, 3}, {7, 7, 7, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.value), c.even) << c.value;
    EXPECT_EQ(Floor(c.value), c.floor) << c.value;
    EXPECT_EQ(Ceiling(c.value), c.ceiling) << c.value;
  }
}

TEST(Text, ParsesInvariantNumbersAndRejectsGarbage) {
  EXPECT_EQ(ParseInt("42"), 42);
  EXPECT_EQ(ParseInt(" 29 "), 29);
  EXPECT_EQ(ParseInt("+7"), 7);
  EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
  EXPECT_EQ(ParseInt64("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(ParseDouble("2.5"), 2.5);
  EXPECT_EQ(ParseDouble(" -1.5e3\n"), -1500.0);
  EXPECT_EQ(ParseDouble(".5"), 0.5);
  EXPECT_EQ(ParseFloat("0.1"), 0.1f);
  // Only spaces around the number are accepted, not within it. 2147483648 is one above the int
  // limit and is refused, not clamped.
  for (const char* bad : {"", " ", "12a", "1 2", "2147483648", "0x10", "1,5", "1.5.2", "+-1", "--1", "-", "+", "29-"}) {
    EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
  }
  // The names of non-finite values are refused too, so the "NaN" that ToRoundTripText writes does
  // not parse back.
  for (const char* bad : {"", "abc", "1.5x", "1,5", "inf", "-Infinity", "nan", "NaN", "1e400", "0x1p3", "1e", "."}) {
    EXPECT_EQ(ParseDouble(bad), std::nullopt) << bad;
    EXPECT_EQ(ParseFloat(bad), std::nullopt) << bad;
  }
  // 1e39 fits a double but is above the largest float, about 3.4e38.
  EXPECT_EQ(ParseFloat("1e39"), std::nullopt);  // beyond float
}

TEST(Text, CodePointsAndSpans) {
  EXPECT_EQ(CodePointToUtf16(0x41), u"A");
  // 0x1F600 minus 0x10000 is 0xF600. Its upper ten bits, 0x3D, give 0xD83D, and its lower ten,
  // 0x200, give 0xDE00.
  EXPECT_EQ(CodePointToUtf16(0x1F600), (std::u16string{0xD83D, 0xDE00}));
  EXPECT_EQ(CodePointToUtf16(0x1F600)->size(), 2u);
  EXPECT_EQ(CodePointToUtf8(0x1F600), "\xF0\x9F\x98\x80");
  EXPECT_EQ(CodePointToUtf8(0xE9), "\xC3\xA9");
  // The first and last surrogates, the first value past 0x10FFFF, and all bits set.
  for (char32_t bad : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}, static_cast<char32_t>(-1)}) {
    EXPECT_EQ(CodePointToUtf16(bad), std::nullopt);
    EXPECT_EQ(CodePointToUtf8(bad), std::nullopt);
  }
  EXPECT_EQ(FormatHhMmSs(TimeSpan::FromSeconds(3661)), "01:01:01");
  // Whole days are dropped, so 25 hours shows as 01. The cases below also drop the sign and cut
  // fractions of a second without rounding.
  EXPECT_EQ(FormatHhMmSs(TimeSpan::FromHours(25)), "01:00:00");
  EXPECT_EQ(FormatHhMmSs(TimeSpan::FromSeconds(-61)), "00:01:01");
  EXPECT_EQ(FormatHhMmSs(TimeSpan::FromSeconds(0.9)), "00:00:00");
}
