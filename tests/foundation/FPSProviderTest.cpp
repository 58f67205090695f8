/*
 * Drives the shared clock by hand and checks the frame time and rate that Tick takes from it.
 * BeginFrame must come before Tick, because Tick reads the frame that has just begun. The rate is
 * the reciprocal of the duration: 0.02 s gives 50.
 */
#include <gtest/gtest.h>

#include "foundation/FPSProvider.h"
#include "platform/core/Clock.h"

using game::foundation::FPSProvider;
using platform::core::GetClock;

TEST(FPSProvider, FollowsTheLastFrame) {
  FPSProvider fps;
  EXPECT_EQ(fps.FrameTime(), 0.0f);
  EXPECT_EQ(fps.FrameRate(), 0.0f);

  GetClock().BeginFrame(0.02f);
  fps.Tick();
  EXPECT_FLOAT_EQ(fps.FrameTime(), 0.02f);
  EXPECT_FLOAT_EQ(fps.FrameRate(), 50.0f);

  GetClock().BeginFrame(0.0f);  // a frame of no duration keeps the previous rate
  fps.Tick();
  EXPECT_EQ(fps.FrameTime(), 0.0f);
  EXPECT_FLOAT_EQ(fps.FrameRate(), 50.0f);

  GetClock().BeginFrame(0.25f);
  fps.Tick();
  EXPECT_FLOAT_EQ(fps.FrameRate(), 4.0f);
}

// With no earlier rate to keep, a first frame of zero length must leave 0 rather than a division
// by zero.
TEST(FPSProvider, ZeroFirstFrameKeepsTheRateAtZero) {
  FPSProvider fps;
  GetClock().BeginFrame(0.0f);
  fps.Tick();
  EXPECT_EQ(fps.FrameRate(), 0.0f);
}
