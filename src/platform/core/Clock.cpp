/*
 * Keeps the process's time in two modes and hands out the shared clock. BeginFrame and Advance
 * push game time forward, and in simulated mode they also move the monotonic and wall counters,
 * which UtcNow and Monotonic then read without touching the system. In real mode those two ask the
 * system, and the wall offset holds just the jumps.
 */
#include "platform/core/Clock.h"

#include <algorithm>
#include <memory>

namespace platform::core {
namespace {

DateTime SystemUtcNow() {
  using namespace std::chrono;

  // A tick is 100 ns, so one microsecond becomes 10 ticks below.
  const auto us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();

  return DateTime::FromUnixSeconds(0).Add(TimeSpan(us * 10)).WithKind(DateTimeKind::Utc);
}

std::unique_ptr<Clock>& ClockSlot() {
  static std::unique_ptr<Clock> clock = std::make_unique<Clock>(Clock::Mode::Simulated);
  return clock;
}

}  // namespace

Clock::Clock(Mode mode) : Clock(mode, SystemUtcNow()) {}

Clock::Clock(Mode mode, DateTime utcStart) : mode_(mode) {
  startReal_ = lastFrameReal_ = std::chrono::steady_clock::now();
  // Simulated mode stores the full wall time here; real mode leaves it at 0, as an offset.
  if (mode_ == Mode::Simulated) wallOffsetTicks_ = utcStart.ToUniversalTime().Ticks();
}

void Clock::BeginFrame(float dt) {
  if (mode_ == Mode::Real) {
    const auto now = std::chrono::steady_clock::now();
    // The first frame has no predecessor, so its delta is 0.
    dt = firstFrame_ ? 0.0f : std::chrono::duration<float>(now - lastFrameReal_).count();
    lastFrameReal_ = now;
    dt = std::clamp(dt, 0.0f, maxDelta_);
  } else {
    dt = std::max(dt, 0.0f);
    simMonotonic_ = simMonotonic_ + dt;
    wallOffsetTicks_ += TimeSpan::FromSeconds(dt).Ticks();
  }
  firstFrame_ = false;
  delta_ = dt;
  gameTime_ += dt;
  ++frameCount_;
}

double Clock::RealTimeSinceStartup() const {
  if (mode_ == Mode::Simulated) return simMonotonic_.load();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - startReal_).count();
}

double Clock::Monotonic() const { return RealTimeSinceStartup(); }

DateTime Clock::UtcNow() const {
  if (mode_ == Mode::Simulated) return DateTime(wallOffsetTicks_.load(), DateTimeKind::Utc);
  return SystemUtcNow().Add(TimeSpan(wallOffsetTicks_.load()));
}

void Clock::Advance(double seconds) {
  if (mode_ != Mode::Simulated || seconds <= 0) return;
  gameTime_ += seconds;
  simMonotonic_ = simMonotonic_ + seconds;
  wallOffsetTicks_ += TimeSpan::FromSeconds(seconds).Ticks();
}

void Clock::JumpWall(double seconds) { wallOffsetTicks_ += TimeSpan::FromSeconds(seconds).Ticks(); }

Clock& GetClock() { return *ClockSlot(); }
void SetClock(std::unique_ptr<Clock> clock) {
  // A null clock is ignored, so GetClock keeps something to dereference.
  if (clock) ClockSlot() = std::move(clock);
}

}  // namespace platform::core
