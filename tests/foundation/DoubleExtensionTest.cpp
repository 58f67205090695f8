/*
 * Checks number labels, rounding, clamping and minute texts against exact expected results. Apart
 * from the clamp test, each test walks a table of its own and streams a value from the row into
 * the failure message, so a failing row can be told from the log. The tests share no state and
 * need no particular order. The suffix test builds its inputs with Power, so that they land
 * exactly on the boundaries between suffixes.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "foundation/DoubleExtension.h"

using game::foundation::DoubleExtension;
using Round = DoubleExtension::RoundExtensionType;
using Abbr = DoubleExtension::AbbreviateEnum;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();

// 1000^i as the labels compute it: i multiplications of 1.0 by 1000.0.
double Power(int i) {
  // The product has to be built step by step. Powers of ten above 1e22 are not exact in a double,
  // so a literal or std::pow could differ in the last bit, and a value meant to sit on a suffix
  // boundary could fall just below it.
  double p = 1.0;
  for (int k = 0; k < i; ++k) p *= 1000.0;
  return p;
}
}  // namespace

// From 1000 on, the amount is scaled by a power of 1000, then rounded, and trailing zeros are
// dropped: 1234.5 becomes 1.2345, then "1.23K". The suffix is settled before rounding, so 999999
// becomes 999.999 and then "1000K". The double nearest to 1.005 lies slightly below it, so
// rounding the binary value would turn 1005 into "1K" instead of "1.01K".
TEST(DoubleExtension, AbbreviatesMoneyTexts) {
  const struct {
    double number;
    Round round;
    int digits;
    const char* text;
  } cases[] = {
      {0, Round::None, 2, "0"},
      {999.4, Round::None, 2, "999"},
      {999.5, Round::None, 2, "1000"},  // below 1000 the whole number is written, rounded half to even
      {999.5, Round::ToFloor, 2, "1000"},
      {998.5, Round::ToCeiling, 2, "998"},
      {12.75, Round::None, 2, "13"},
      {-1500, Round::None, 2, "-1500"},  // negative amounts are never abbreviated
      {-0.4, Round::None, 2, "0"},       // no sign on a value that rounds to zero
      {1000, Round::None, 2, "1K"},
      {1234.5, Round::None, 2, "1.23K"},
      {1e6, Round::None, 2, "1M"},
      {2.5e9, Round::None, 2, "2.5B"},
      {7.1e12, Round::None, 2, "7.1T"},
      {1.5e15, Round::None, 2, "1.5aa"},
      {999999, Round::None, 2, "1000K"},  // rounding up takes no larger suffix
      {999999.99, Round::None, 2, "1000K"},
      {1500, Round::Classic, 2, "2K"},
      {2500, Round::Classic, 2, "2K"},
      {1999, Round::ToFloor, 2, "1K"},
      {1001, Round::ToCeiling, 2, "2K"},
      // Half away from zero on the 15-digit decimal form, not on the binary value.
      {1250, Round::None, 1, "1.3K"},
      {1005, Round::None, 2, "1.01K"},
      {1004.9, Round::None, 2, "1K"},
      {1500, Round::None, 0, "2K"},
      {1499, Round::None, 0, "1K"},
      {1234.5, Round::None, 7, "1.23K"},  // any other digit count means two
      {1234.5, Round::None, -1, "1.23K"},
      {std::numeric_limits<double>::max(), Round::None, 2, "179.77dt"},
      {std::numeric_limits<double>::quiet_NaN(), Round::None, 2, "NaN"},
      {kInf, Round::None, 2, "Infinity"},
      {-kInf, Round::None, 2, "-Infinity"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DoubleExtension::AbbreviateNumber(c.number, c.round, c.digits), c.text)
        << c.number << " round " << static_cast<int>(c.round) << " digits " << c.digits;
  }
}

// The single letters take exponents 1 to 4. After them each first letter covers 26 exponents, so
// aa is 5, ba is 31, ca is 57 and da is 83.
TEST(DoubleExtension, SuffixesRunFromKToDz) {
  const struct {
    Abbr member;
    int exponent;
    const char* suffix;
  } cases[] = {
      {Abbr::K, 1, "K"},    {Abbr::M, 2, "M"},     {Abbr::B, 3, "B"},    {Abbr::T, 4, "T"},     {Abbr::aa, 5, "aa"},
      {Abbr::ab, 6, "ab"},  {Abbr::_as, 23, "as"}, {Abbr::az, 30, "az"}, {Abbr::ba, 31, "ba"},  {Abbr::bz, 56, "bz"},
      {Abbr::ca, 57, "ca"}, {Abbr::cz, 82, "cz"},  {Abbr::da, 83, "da"}, {Abbr::_do, 97, "do"}, {Abbr::dt, 102, "dt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<int>(c.member), c.exponent) << c.suffix;
    // An exact power must already take its own suffix, not "1000" of the suffix before it.
    // Rounding and digit count are left at their defaults here.
    EXPECT_EQ(DoubleExtension::AbbreviateNumber(Power(c.exponent)), std::string("1") + c.suffix);
    EXPECT_EQ(DoubleExtension::AbbreviateNumber(Power(c.exponent) * 2.5), std::string("2.5") + c.suffix);
  }
  EXPECT_EQ(static_cast<int>(Abbr::dz), 108);
  // 1000^103 is 1e309, above the largest double of about 1.8e308, so the product overflows to
  // infinity.
  EXPECT_EQ(Power(103), kInf);  // "du" to "dz" are out of a finite number's reach
}

TEST(DoubleExtension, RoundsByTheChosenRule) {
  const struct {
    double value;
    Round round;
    double result;
  } cases[] = {
      {2.5, Round::Classic, 2},     {3.5, Round::Classic, 4},     {-2.5, Round::Classic, -2},
      {2.7, Round::None, 2.7},      {1.999, Round::ToFloor, 1},   {-1.2, Round::ToFloor, -2},
      {1.001, Round::ToCeiling, 2}, {-1.8, Round::ToCeiling, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(DoubleExtension::Round(c.value, c.round), c.result) << c.value;
}

TEST(DoubleExtension, ClampsIntoTheRange) {
  EXPECT_EQ(DoubleExtension::Clamp(-3, 0, 10), 0);
  EXPECT_EQ(DoubleExtension::Clamp(12, 0, 10), 10);
  EXPECT_EQ(DoubleExtension::Clamp(4.5, 0, 10), 4.5);
  EXPECT_EQ(DoubleExtension::Clamp(4.5, 10, 0), 10);  // max below min gives min
}

// Fractions of a second are cut, not rounded, so 59.99 stays "00:59". Minutes never roll over into
// hours: 7265 is 121 * 60 + 5. The text expected for 1e300 equals 9e15 seconds, which shows that
// huge inputs are capped.
TEST(DoubleExtension, WritesMinutesAndSeconds) {
  const struct {
    double seconds;
    const char* text;
  } cases[] = {{0, "00:00"},
               {7, "00:07"},
               {7.9, "00:07"},
               {59.99, "00:59"},
               {65, "01:05"},
               {599, "09:59"},
               {600, "10:00"},
               {7265, "121:05"},
               {-5, "00:00"},
               {-0.5, "00:00"},
               {std::numeric_limits<double>::quiet_NaN(), "00:00"},
               {1e300, "150000000000000:00"}};
  for (const auto& c : cases) EXPECT_EQ(DoubleExtension::ParseToMinutesSeconds(c.seconds), c.text) << c.seconds;
}
