// The confetti of a finished model, in the Game scene as the game builds it.
#include <gtest/gtest.h>

#include "gameplay/LevelScene.h"
#include "gameplay/view/GameView.h"

namespace {

using modeltest::BlockSpec;

// The sounds' start times and whether the confetti plays, after each step of a table.
TEST(GameView, ConfettiPlaysItsSoundsOneASecondAndStopsAfterItsTime) {
  leveltest::LevelScene s({{"M", {BlockSpec("A", 1)}}});
  s.Open();
  auto& view = s.Get<game::gameplay::GameView>();
  ASSERT_EQ(view.confettiAudioSources.size(), 3u);
  EXPECT_FALSE(view.confetti->IsPlaying()) << "stopped on creation";
  EXPECT_FALSE(view.uiConfetti->IsPlaying());
  auto startsOf = [&](const char* clip) {
    std::vector<double> starts;
    for (const auto& p : s.sound.PlaybacksOf(clip)) starts.push_back(p.startTime);
    return starts;
  };
  auto sounding = [&] {
    int n = 0;
    for (const auto& p : s.sound.Sounding()) n += p.clip.rfind("confetti_", 0) == 0 ? 1 : 0;
    return n;
  };

  const double t0 = platform::core::GetClock().TimeSinceStart();
  view.PlayConfetti(10.0f);
  EXPECT_TRUE(view.confetti->IsPlaying());
  EXPECT_TRUE(view.uiConfetti->IsPlaying());
  s.Run(3.5);
  for (int i = 0; i < 3; ++i) {
    const std::string clip = "confetti_" + std::to_string(i + 1);
    const auto starts = startsOf(clip.c_str());
    ASSERT_EQ(starts.size(), 1u) << clip;
    EXPECT_NEAR(starts[0] - t0, i + 1.0, 1.0 / 60.0 + 1e-6) << clip;
  }
  s.Run(6.4);
  EXPECT_TRUE(view.confetti->IsPlaying()) << "until 10 s";
  s.Run(0.2);
  EXPECT_FALSE(view.confetti->IsPlaying());
  EXPECT_FALSE(view.uiConfetti->IsPlaying());
  EXPECT_EQ(sounding(), 0);

  // A second call restarts with its full time; StopAllEffects ends all of it at once for good.
  view.PlayConfetti(10.0f);
  s.Run(9.0);
  view.PlayConfetti(10.0f);
  s.Run(9.0);
  EXPECT_TRUE(view.confetti->IsPlaying()) << "18 s after the first, 9 s after the second";
  s.Run(1.5);
  EXPECT_FALSE(view.confetti->IsPlaying());
  view.PlayConfetti(10.0f);
  s.Run(1.5);
  EXPECT_EQ(sounding(), 1);
  view.StopAllEffects();
  EXPECT_FALSE(view.confetti->IsPlaying());
  EXPECT_EQ(sounding(), 0);
  const std::size_t played = s.sound.Playbacks().size();
  s.Run(12.0);
  EXPECT_EQ(s.sound.Playbacks().size(), played) << "no sound step is left";
  EXPECT_FALSE(view.confetti->IsPlaying());
}

}  // namespace
