/*
 * Checks which links UrlOpener accepts and what it does with them. Open applies the rule of
 * IsAllowed first and then, depending on the mode, either records the link or hands an argument
 * list to the spawner. The mode, the spawner and the recorded list are shared by the whole
 * process, so the fixture resets them around its tests. EscapeUrl is tested separately at the end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/UrlOpener.h"
#include "support/TestEnvironment.h"

namespace fs = std::filesystem;
using platform::core::EscapeUrl;
using platform::core::UrlOpener;

namespace {
// Leaves the opener as a test found it: record mode, nothing recorded, the real spawner.
class UrlOpenerTest : public ::testing::Test {
 protected:
  // Links recorded earlier by other code would otherwise show up in Opened().
  void SetUp() override { UrlOpener::ClearOpened(); }
  void TearDown() override {
    UrlOpener::SetMode(UrlOpener::Mode::Record);
    // An empty function brings back the real spawner. A test's lambda may refer to its local
    // variables, so it must not stay installed after the test.
    UrlOpener::SetSpawner({});
    UrlOpener::ClearOpened();
  }
};
}  // namespace

TEST_F(UrlOpenerTest, OpensOnlyWebAndMailLinks) {
  struct Case {
    const char* url;
    bool allowed;
  };
  // The scheme is matched without regard to case. Control characters such as a newline or 0x7f
  // rule out a link wherever they stand, and a scheme name without its colon is not enough.
  const Case cases[] = {
      {"https://example.com/privacy", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM", true},
      {"mailto:support@example.com?subject=Hi&body=x%20y", true},
      {"market://details?id=com.morvell.builder", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com", false},
      {"/usr/bin/xterm", false},
      {"-e rm", false},
      {"", false},
      {":https", false},
      {"https", false},
      {"http://example.com/\nsecond line", false},
      {"https://example.com/\x7f", false},
      {"ht tp://example.com", false},
  };
  platform::log::LogCapture capture;
  for (const Case& c : cases) {
    EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.allowed) << c.url;
    EXPECT_EQ(UrlOpener::Open(c.url), c.allowed) << c.url;
  }
  // Accepted links are kept in the order they were opened and exactly as given, upper case
  // included.
  EXPECT_EQ(UrlOpener::Opened(),
            (std::vector<std::string>{"https://example.com/privacy", "http://example.com", "HTTPS://EXAMPLE.COM",
                                      "mailto:support@example.com?subject=Hi&body=x%20y"}));
  EXPECT_TRUE(capture.Contains("file:///etc/passwd", platform::log::Level::Error));
}

TEST_F(UrlOpenerTest, DesktopModeSpawnsXdgOpenWithTheUrlAsOneArgument) {
  std::vector<std::vector<std::string>> spawned;
  UrlOpener::SetMode(UrlOpener::Mode::Desktop);
  UrlOpener::SetSpawner([&](const std::vector<std::string>& argv) {
    spawned.push_back(argv);
    return true;
  });
  // Spaces and shell characters after the scheme do not rule a link out; they must arrive
  // unchanged in a single argument.
  const std::string tricky = "https://example.com/a b;rm -rf ~&x=$(id)`id`|cat";
  EXPECT_TRUE(UrlOpener::Open(tricky));
  EXPECT_FALSE(UrlOpener::Open("file:///tmp/x"));
  // Only one call: the refused file link never reached the spawner.
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(spawned[0], (std::vector<std::string>{"xdg-open", tricky}));
  EXPECT_TRUE(UrlOpener::Opened().empty());  // desktop mode opens, it does not record

  // When the program cannot be started, Open passes that failure on to its caller.
  UrlOpener::SetSpawner([](const std::vector<std::string>&) { return false; });
  EXPECT_FALSE(UrlOpener::Open("https://example.com"));
}

TEST_F(UrlOpenerTest, TheRealSpawnerPassesArgumentsWithoutAShell) {
  // A stand-in xdg-open on PATH writes what it received, one argument per line.
  testsupport::TempDir dir;
  const fs::path out = dir.Path() / "args.txt";
  const fs::path script = dir.Path() / "xdg-open";
  // The script writes to a .part file and then renames it, so the wait below cannot find a
  // half-written result.
  ASSERT_TRUE(platform::core::WriteTextFile(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" + out.string() +
                                                        ".part\" && mv \"" + out.string() + ".part\" \"" +
                                                        out.string() + "\"\n"));
  // The script must be executable to be run by its name through PATH.
  fs::permissions(script, fs::perms::owner_all);
  const char* oldPath = std::getenv("PATH");
  // Copied before setenv, which may invalidate the pointer that getenv returned.
  const std::string savedPath = oldPath ? oldPath : "";
  setenv("PATH", (dir.Path().string() + ":" + savedPath).c_str(), 1);

  UrlOpener::SetMode(UrlOpener::Mode::Desktop);
  const std::string tricky = "https://example.com/?q=$(touch " + (dir.Path() / "pwned").string() + ");x `id` 'a' \"b\"";
  const bool opened = UrlOpener::Open(tricky);
  // PATH is restored before the assertion, because a failed ASSERT leaves the test at once.
  setenv("PATH", savedPath.c_str(), 1);
  ASSERT_TRUE(opened);

  // Open does not wait for the program to finish, so the output may come later; this allows about
  // 10 seconds.
  for (int i = 0; i < 1000 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(fs::exists(out));
  // The leading 1 is the script's argument count, which shows that the link was not split at its
  // spaces.
  EXPECT_EQ(platform::core::ReadTextFile(out), "1\n" + tricky + "\n");
  // This file would exist if a shell had run the touch command inside the link.
  EXPECT_FALSE(fs::exists(dir.Path() / "pwned"));

  // A program that cannot be started has to be reported to the caller as false.
  EXPECT_FALSE(UrlOpener::SpawnDetached({"/nonexistent/program-that-is-not-there"}));
}

TEST(EscapeUrl, EscapesLikeAUrlFormThenSpacesAsPercent20) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Letters, digits and * - . _ stay as they are. A space becomes %20 and a real plus %2B, so the
  // two cannot be confused. Other text is escaped byte by byte in UTF-8: é is C3 A9 and gives
  // %C3%A9.
  const Case cases[] = {
      {"plain", "plain"},
      {"a b", "a%20b"},
      {"a+b", "a%2Bb"},
      {"Morvell Builder", "Morvell%20Builder"},
      {"\n\n\nDevice: x86_64\n", "%0A%0A%0ADevice%3A%20x86_64%0A"},
      {"*-._~!'()", "*-._%7E%21%27%28%29"},
      {"a&b=c?d#e/f%g", "a%26b%3Dc%3Fd%23e%2Ff%25g"},
      {"é✓", "%C3%A9%E2%9C%93"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(EscapeUrl(c.text), c.expected) << c.text;
}
