/*
 * Reads integer lists from JSON text and checks that bad indexes throw and bad numbers make the
 * read fail.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/JsonIntArray.h"
#include "platform/json/Readers.h"

using game::foundation::JsonIntArray;

TEST(JsonIntArray, ReadsTheValueListAndChecksEveryIndex) {
  JsonIntArray rewards;
  ASSERT_TRUE(platform::json::ReadExact(R"({"value": [5, 10, 15], "comment": "ignored"})", rewards));
  EXPECT_EQ(rewards[0], 5);
  EXPECT_EQ(rewards[2], 15);
  // 3 is the first index past the end of three elements.
  for (int bad : {3, -1, 1 << 30}) EXPECT_THROW(rewards[bad], std::out_of_range) << bad;

  JsonIntArray empty;
  ASSERT_TRUE(platform::json::ReadExact(R"({"value": []})", empty));
  EXPECT_THROW(empty[0], std::out_of_range);
}

TEST(JsonIntArray, RefusesValuesOutsideTheIntegerRange) {
  JsonIntArray rewards;
  rewards.value = {1};
  // 4294967296 is 2^32, which would wrap to 0 if it were narrowed to 32 bits unchecked.
  EXPECT_FALSE(platform::json::ReadExact(R"({"value": [1, 4294967296]})", rewards));
  EXPECT_FALSE(platform::json::ReadExact(R"({"value": [1.5]})", rewards));
  // A failed read leaves the earlier contents in place.
  EXPECT_EQ(rewards.value, std::vector<std::int32_t>{1});
}
