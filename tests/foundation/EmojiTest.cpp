/*
 * Checks that a list of code points is joined into one UTF-8 string, and that no value at all
 * gives an empty string.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/Emoji.h"

using game::foundation::Emoji;

TEST(Emoji, JoinsItsCodePoints) {
  EXPECT_EQ(Emoji(std::nullopt).ToString(), "");
  EXPECT_EQ(Emoji(0x1F600).ToString(), "\xF0\x9F\x98\x80");
  EXPECT_EQ(Emoji(std::vector<std::int32_t>{0x41, 0x2764, 0x1F3E0}).ToString(), "A\xE2\x9D\xA4\xF0\x9F\x8F\xA0");
}

// 0xD800 and 0xDFFF are the two ends of the surrogate range, and 0x110000 is one past the last
// Unicode code point.
TEST(Emoji, RefusesWhatIsNoCodePoint) {
  for (std::int32_t bad : {-1, 0xD800, 0xDFFF, 0x110000})
    EXPECT_THROW(Emoji(bad).ToString(), std::invalid_argument) << bad;
}
