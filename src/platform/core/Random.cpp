#include "platform/core/Random.h"

#include <cmath>

namespace platform::core {
namespace {

std::unique_ptr<Random>& RandomSlot() {
  static std::unique_ptr<Random> random = std::make_unique<Random>(Random::SystemSeed());
  return random;
}

}  // namespace

Random::Random(std::uint64_t seed) : engine_(seed) {}

Random::Random(BitSource bits) : bits_(std::move(bits)) {}

std::uint64_t Random::SystemSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

std::uint64_t Random::NextBits() { return bits_ ? bits_() : engine_(); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Multiply-and-shift with rejection of the few biased products (Lemire): every value equally
  // likely, and small words map to the low end, large words to the high end.
  unsigned __int128 product = static_cast<unsigned __int128>(NextBits()) * span;
  if (static_cast<std::uint64_t>(product) < span) {
    const std::uint64_t threshold = (0 - span) % span;
    while (static_cast<std::uint64_t>(product) < threshold) product = static_cast<unsigned __int128>(NextBits()) * span;
  }
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(product >> 64));
}

float Random::Value() {
  // 24 bits fill a float's mantissa; dividing by 2^24 - 1 makes both 0 and 1 reachable.
  constexpr float kMax = static_cast<float>((1u << 24) - 1);
  return static_cast<float>(NextBits() >> 40) / kMax;
}

double Random::ValueDouble() {
  constexpr double kMax = static_cast<double>((std::uint64_t{1} << 53) - 1);
  return static_cast<double>(NextBits() >> 11) / kMax;
}

float Random::Range(float a, float b) { return std::lerp(a, b, Value()); }

double Random::Range(double a, double b) { return std::lerp(a, b, ValueDouble()); }

Random& GetRandom() { return *RandomSlot(); }

void SetRandom(std::unique_ptr<Random> random) {
  if (random) RandomSlot() = std::move(random);
}

}  // namespace platform::core
