#pragma once
// Uniform random numbers for the game: integers in a half-open range, reals in a closed range.
//
// Random draws from a bit source: by default a 64-bit Mersenne Twister seeded by the caller, or any
// function that returns uniform 64-bit words (tests script the words to reach the ends of a range).
// Same seed, same calls: same numbers.
//
// What a caller may rely on:
//   - Range(int a, int b) is uniform over [a, b) without modulo bias; an empty range (b <= a) returns a
//     and draws nothing, so [0, 0) gives 0.
//   - Range(float a, float b) and Range(double a, double b) are uniform over the closed range: both a
//     and b can be returned, and the result never leaves [min(a, b), max(a, b)].
//   - Value() is the closed [0, 1] in single precision.
//
// The process has one default source (GetRandom), seeded from the system at start-up; SetRandom
// replaces it (tests, scripted runs). Random is not thread-safe: the game draws on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>

namespace platform::core {

class Random {
 public:
  using BitSource = std::function<std::uint64_t()>;

  explicit Random(std::uint64_t seed);
  // Draws from `bits`, which must return uniform 64-bit words.
  explicit Random(BitSource bits);

  // A fresh seed from the system (std::random_device).
  static std::uint64_t SystemSeed();

  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Uniform in the closed range between a and b (a > b is allowed: the range is [b, a]).
  float Range(float a, float b);
  double Range(double a, double b);
  // Uniform in the closed [0, 1].
  float Value();
  double ValueDouble();

  // The next raw 64-bit word of the source.
  std::uint64_t NextBits();

 private:
  std::mt19937_64 engine_;
  BitSource bits_;  // empty: draw from engine_
};

// The process's default source.
Random& GetRandom();
// Replaces the default source (the previous one is destroyed). Main thread.
void SetRandom(std::unique_ptr<Random> random);

}  // namespace platform::core
