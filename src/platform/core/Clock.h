#pragma once
// The one clock of the process. Every time the game reads comes from here:
//   - frame delta (float seconds) and frame count, set when a frame begins;
//   - game time since start: the sum of frame deltas (delays, tweens and routines run on it);
//   - real time since start-up and the monotonic clock (seconds; gestures use it, so a wall clock
//     moved backwards cannot stop them);
//   - time since the last single-mode scene load;
//   - UTC and local wall time as DateTime.
//
// Two modes. Real: monotonic and wall time come from the system, the frame delta is measured.
// Simulated (headless and tests): nothing moves unless the loop calls BeginFrame(dt) or a test calls
// Advance/JumpWall; the wall clock advances with simulated time. JumpWall moves only the wall clock,
// so offline income and daily resets can be tested without firing any game-time delay.
//
// The clock is read and driven on the main thread; Monotonic() and the wall clocks may also be read
// from worker threads.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/core/DateTime.h"

namespace platform::core {

class Clock {
 public:
  enum class Mode { Real, Simulated };

  explicit Clock(Mode mode = Mode::Simulated);
  // A simulated clock whose wall time starts at `utcStart`.
  Clock(Mode mode, DateTime utcStart);

  Mode GetMode() const { return mode_; }

  // Starts a frame. Simulated: advances every clock by dt. Real: dt is the measured time since the
  // previous frame (the argument is ignored), capped at maxDelta so a stall does not jump the game.
  void BeginFrame(float dt = 0.0f);
  void SetMaxDelta(float seconds) { maxDelta_ = seconds; }

  float DeltaTime() const { return delta_; }
  std::int64_t FrameCount() const { return frameCount_; }
  double TimeSinceStart() const { return gameTime_; }
  double RealTimeSinceStartup() const;
  double TimeSinceSceneLoad() const { return gameTime_ - sceneLoadTime_; }
  void MarkSceneLoaded() { sceneLoadTime_ = gameTime_; }
  double Monotonic() const;

  DateTime UtcNow() const;
  DateTime Now() const { return UtcNow().ToLocalTime(); }

  // Simulated mode only (ignored in real mode): move game, monotonic and wall time without a frame.
  void Advance(double seconds);
  // Moves only the wall clock (both modes), e.g. to simulate the app being closed for a while.
  void JumpWall(double seconds);

 private:
  Mode mode_;
  float delta_ = 0.0f;
  float maxDelta_ = 1.0f / 3.0f;
  std::int64_t frameCount_ = 0;
  double gameTime_ = 0.0;
  double sceneLoadTime_ = 0.0;
  std::atomic<double> simMonotonic_{0.0};
  std::atomic<std::int64_t> wallOffsetTicks_{0};  // added to the wall clock (jumps; simulated start)
  std::chrono::steady_clock::time_point startReal_;
  std::chrono::steady_clock::time_point lastFrameReal_;
  bool firstFrame_ = true;
};

// The process clock. Defaults to a simulated clock until the program installs its own.
Clock& GetClock();
// Replaces the process clock (the previous one is destroyed). Main thread, before anything reads it.
void SetClock(std::unique_ptr<Clock> clock);

}  // namespace platform::core
