/*
 * Checks Random in two ways: scripted 64-bit words pin down the exact result of a draw, and seeded
 * generators check ranges over many draws. Integer ranges leave out the upper end, while real
 * ranges include both ends.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "platform/core/Random.h"

using platform::core::Random;

namespace {
// A source that returns the scripted words in turn and counts the draws.
struct Script {
  std::vector<std::uint64_t> words;
  std::size_t next = 0;
  Random Make() {
    // The lambda holds a pointer to this Script, so the Script must outlive the Random and stay
    // where it is. The words repeat from the start once they run out.
    return Random([this] { return words[next++ % words.size()]; });
  }
};
constexpr std::uint64_t kMaxWord = UINT64_MAX;
}  // namespace

TEST(Random, EmptyIntegerRangeGivesTheMinimumWithoutDrawing) {
  Script script{{12345}};
  Random random = script.Make();
  struct Case {
    int a, b;
  };
  // Whenever b is not above a, the result is a, even if b is far below it.
  for (Case c : {Case{0, 0}, Case{5, 5}, Case{5, 3}, Case{-2, -7}, Case{INT_MAX, INT_MIN}}) {
    EXPECT_EQ(random.Range(c.a, c.b), c.a) << c.a << ", " << c.b;
  }
  // No word was taken, so an empty range does not shift the numbers that later calls get.
  EXPECT_EQ(script.next, 0u);
}

TEST(Random, IntegerRangeIsHalfOpenAndCoversEveryValue) {
  Random random(42);
  std::set<int> seen;
  for (int i = 0; i < 5000; ++i) {
    // With 5000 draws over six values, missing one of them is practically impossible.
    const int v = random.Range(-3, 3);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2}));
  for (int i = 0; i < 100; ++i) EXPECT_EQ(random.Range(7, 8), 7);
}

TEST(Random, IntegerEndsComeFromTheExtremeWordsWithoutOverflow) {
  // The two words alternate, giving the lowest and then the highest result. The width from INT_MIN
  // to INT_MAX is 4294967295, which does not fit an int.
  Script script{{1, kMaxWord}};
  Random random = script.Make();
  EXPECT_EQ(random.Range(INT_MIN, INT_MAX), INT_MIN);
  EXPECT_EQ(random.Range(INT_MIN, INT_MAX), INT_MAX - 1);
  EXPECT_EQ(random.Range(10, 20), 10);
  EXPECT_EQ(random.Range(10, 20), 19);
}

TEST(Random, RealRangesAreClosedAtBothEnds) {
  Script script{{0, kMaxWord}};
  Random random = script.Make();
  // Each call uses one word, so calls alternate between the lower and the upper end; adding a
  // single call here would swap all later expectations.
  EXPECT_EQ(random.Range(0.1f, 0.7f), 0.1f);
  EXPECT_EQ(random.Range(0.1f, 0.7f), 0.7f);
  EXPECT_EQ(random.Range(-2.5, 1e10), -2.5);
  EXPECT_EQ(random.Range(-2.5, 1e10), 1e10);
  EXPECT_EQ(random.Value(), 0.0f);
  EXPECT_EQ(random.Value(), 1.0f);
  EXPECT_EQ(random.ValueDouble(), 0.0);
  EXPECT_EQ(random.ValueDouble(), 1.0);
  // a > b: the range is [b, a], both ends still reachable
  EXPECT_EQ(random.Range(5.0f, 1.0f), 5.0f);
  EXPECT_EQ(random.Range(5.0f, 1.0f), 1.0f);
}

TEST(Random, SeededSourceReachesBothEndsOfAClosedRange) {
  // Between two neighbouring floats every draw is one of the ends: a half-open range would never
  // give the upper one.
  Random random(7);
  const float lo = 1.0f, hi = std::nextafter(1.0f, 2.0f);
  const double dlo = 1.0, dhi = std::nextafter(1.0, 2.0);
  std::set<float> seen;
  std::set<double> seenDouble;
  for (int i = 0; i < 200; ++i) {
    seen.insert(random.Range(lo, hi));
    seenDouble.insert(random.Range(dlo, dhi));
  }
  EXPECT_EQ(seen, (std::set<float>{lo, hi}));
  EXPECT_EQ(seenDouble, (std::set<double>{dlo, dhi}));
  for (int i = 0; i < 5000; ++i) {
    const float s = random.Range(0.0f, 3.5f);
    ASSERT_GE(s, 0.0f);
    ASSERT_LE(s, 3.5f);
    const float v = random.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
  }
}

TEST(Random, SameSeedSameNumbersAndTheDefaultIsReplaceable) {
  Random a(99), b(99), c(100);
  bool differs = false;
  for (int i = 0; i < 50; ++i) {
    const int x = a.Range(0, 1000);
    EXPECT_EQ(x, b.Range(0, 1000));
    // Two seeds may agree on some draws by chance, so one difference in 50 is enough.
    differs |= x != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);

  platform::core::SetRandom(std::make_unique<Random>(5));
  const float first = platform::core::GetRandom().Value();
  platform::core::SetRandom(std::make_unique<Random>(5));
  EXPECT_EQ(platform::core::GetRandom().Value(), first);
  // The generator is shared by the whole process; a new system seed keeps later tests from
  // inheriting seed 5.
  platform::core::SetRandom(std::make_unique<Random>(Random::SystemSeed()));
}
