/*
 * Checks that ParseOptions turns a full command line into typed fields, and that malformed ones
 * come back as an error text.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

using app::ParseOptions;

TEST(Options, ParsesEveryOption) {
  // One \"--window 600x1000\" fills two fields, windowWidth 600 and windowHeight 1000.
  auto r = ParseOptions({"--headless", "--data-dir", "/tmp/x", "--seconds", "2.5", "--fps", "30", "--script", "s.json",
                         "--dump-ui", "ui.json", "--screenshot", "a.png", "--remote-config", "http://h/c",
                         "--offline", "--window", "600x1000", "--scene", "Eyes"});
  ASSERT_TRUE(r.Ok()) << r.error;
  const auto& o = r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
  EXPECT_EQ(o.fps, 30);
  EXPECT_EQ(o.script, "s.json");
  EXPECT_EQ(o.dumpUi, "ui.json");
  EXPECT_EQ(o.screenshot, "a.png");
  EXPECT_EQ(o.remoteConfig, "http://h/c");
  EXPECT_TRUE(o.offline);
  EXPECT_EQ(o.windowWidth, 600);
  EXPECT_EQ(o.windowHeight, 1000);
  EXPECT_EQ(o.scene, "Eyes");
}

TEST(Options, BadCommandLinesGiveOneLineErrors) {
  // Covers an unknown option, missing and empty values, 0 frames per second, trailing characters
  // (60x), a negative and a NaN duration, and window sizes with one number, with 10x10 and with no
  // digits.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"}, {"--fps"}, {"--fps", "0"}, {"--fps", "60x"}, {"--seconds", "-1"}, {"--seconds", "nan"},
      {"--window", "540"}, {"--window", "10x10"}, {"--window", "axb"}, {"--data-dir"}, {"--data-dir", ""}};
  for (const auto& args : bad) {
    auto r = ParseOptions(args);
    EXPECT_FALSE(r.Ok()) << args[0];
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
  }
}
