/*
 * Exercises the Preferences store against a real file in a temporary folder. Values set on one
 * instance are mostly checked through another one built on the same path, so they must have passed
 * through the file. Injected AtomicFile faults make writes fail on demand, and log captures show
 * what the store reported. Stores built with a delay also write on their own in the background,
 * which those tests observe by waiting with a time limit.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <limits>
#include <string>
#include <thread>

#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "support/TestEnvironment.h"

namespace fs = std::filesystem;
using namespace platform::core;

namespace {
class PreferencesTest : public ::testing::Test {
 protected:
  // Must stay declared before file, whose initialiser calls dir.Path(); members are initialised in
  // declaration order.
  testsupport::TempDir dir;
  fs::path file = dir.Path() / "preferences.json";

  // Matches on the prefix only, because the rest of the name is a time stamp.
  std::vector<fs::path> CorruptCopies() const {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir.Path()))
      if (e.path().filename().string().starts_with("preferences.json.corrupt-")) found.push_back(e.path());
    return found;
  }
};
}  // namespace

TEST_F(PreferencesTest, RoundTripsEveryKindThroughTheFile) {
  {
    // The block ends this instance before the file is read, so nothing but the file links it to
    // the second one.
    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("isVibrationEnabledKey"));
    EXPECT_EQ(prefs.GetInt("isVibrationEnabledKey", 1), 1);
    prefs.SetInt("isVibrationEnabledKey", 0);
    prefs.SetInt("min", INT32_MIN);
    prefs.SetFloat("volume", 0.1f);
    prefs.SetFloat("whole", 2.0f);
    prefs.SetString("name", "Zoë \"the builder\" \n✓");
    prefs.SetString("empty", "");
    ASSERT_TRUE(prefs.Save());
  }
  const std::string text = *ReadTextFile(file);
  EXPECT_NE(text.find("\"volume\": 0.1"), std::string::npos) << text;
  // The ".0" carries the kind: a bare 2 would load as an int, and GetFloat would then return its
  // default.
  EXPECT_NE(text.find("\"whole\": 2.0"), std::string::npos) << text;

  Preferences again(file);
  EXPECT_TRUE(again.HasKey("isVibrationEnabledKey"));
  EXPECT_EQ(again.GetInt("isVibrationEnabledKey", 1), 0);
  EXPECT_EQ(again.GetInt("min"), INT32_MIN);
  EXPECT_EQ(again.GetFloat("volume"), 0.1f);
  EXPECT_EQ(again.GetFloat("whole"), 2.0f);
  EXPECT_EQ(again.GetString("name"), "Zoë \"the builder\" \n✓");
  // An empty string is a stored value, so the key exists and the caller's default is not used.
  EXPECT_TRUE(again.HasKey("empty"));
  EXPECT_EQ(again.GetString("empty", "default"), "");
  EXPECT_FALSE(again.HasPendingChanges());
}

TEST_F(PreferencesTest, AnotherKindGivesTheDefault) {
  Preferences prefs(file);
  prefs.SetString("s", "12");
  prefs.SetInt("i", 7);
  prefs.SetFloat("f", 1.5f);
  // Kinds are not converted: the text "12" is not parsed as an int, and the int 7 below is not
  // widened to a float.
  EXPECT_EQ(prefs.GetInt("s", -1), -1);
  EXPECT_EQ(prefs.GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(prefs.GetString("f", "none"), "none");
  EXPECT_EQ(prefs.GetInt("missing", 42), 42);
  prefs.SetString("i", "now text");  // a set of another kind replaces the value
  EXPECT_EQ(prefs.GetInt("i", -1), -1);
  EXPECT_EQ(prefs.GetString("i"), "now text");
}

TEST_F(PreferencesTest, DeletesArePersisted) {
  {
    Preferences prefs(file);
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    prefs.SetString("c", "x");
    prefs.Save();
    prefs.DeleteKey("a");
    // Deleting a key that does not exist has no effect and must not disturb the others.
    prefs.DeleteKey("absent");
    prefs.Save();
  }
  {
    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(prefs.GetInt("b"), 2);
    prefs.DeleteAll();
    // DeleteAll shows in memory at once; the file follows with the Save below.
    EXPECT_FALSE(prefs.HasKey("b"));
    prefs.Save();
  }
  Preferences prefs(file);
  EXPECT_FALSE(prefs.HasKey("b"));
  EXPECT_FALSE(prefs.HasKey("c"));
}

TEST_F(PreferencesTest, SaveWritesNothingWhenNothingChanged) {
  Preferences prefs(file);
  // Any write attempt fails while the fault is set, so a clean save that returns Ok wrote nothing.
  ScopedAtomicFileFault fault({AtomicFile::Fault::Step::AfterBytes, 0});
  EXPECT_TRUE(prefs.Save());  // fresh and empty
  EXPECT_FALSE(Exists(file));

  // Two changes are held so that the failed save has something to lose; k is read back from the
  // file after the retry.
  prefs.SetInt("k", 5);
  prefs.SetInt("other", 1);
  {
    platform::log::LogCapture capture;
    const auto failed = prefs.Save();
    EXPECT_FALSE(failed);
    EXPECT_TRUE(capture.Contains("could not be saved", platform::log::Level::Error));
  }
  EXPECT_TRUE(prefs.HasPendingChanges());  // kept for the next try
  AtomicFile::SetFault({});
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(Preferences(file).GetInt("k"), 5);

  AtomicFile::SetFault({AtomicFile::Fault::Step::AfterBytes, 0});
  // k already holds 5, so this call alone would not count as a change, as the end of the test
  // confirms.
  prefs.SetInt("k", 5);       // same value
  prefs.SetFloat("f", 0.0f);  // new key: a change ...
  // The contents now equal the file again, yet the store still reports a pending change: it does
  // not compare itself with what is on disk.
  prefs.DeleteKey("f");       // ... still a change until saved
  EXPECT_TRUE(prefs.HasPendingChanges());
  AtomicFile::SetFault({});
  ASSERT_TRUE(prefs.Save());
  // With the fault set again, Save can return true only by skipping the write.
  AtomicFile::SetFault({AtomicFile::Fault::Step::AfterBytes, 0});
  prefs.SetInt("k", 5);
  prefs.DeleteKey("never-there");
  EXPECT_FALSE(prefs.HasPendingChanges());
  EXPECT_TRUE(prefs.Save());
}

TEST_F(PreferencesTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
  // A fixed time makes the name of the set-aside copy predictable: 2025-03-04 05:06:07 UTC becomes
  // 20250304T050607Z.
  SetClock(std::make_unique<Clock>(Clock::Mode::Simulated, DateTime(2025, 3, 4, 5, 6, 7, 0, DateTimeKind::Utc)));
  // A cut-off object, two valid JSON texts whose root is not an object, an empty file and plain
  // garbage all count as unreadable.
  const std::string bad[] = {"{\"a\": 1,", "[1, 2]", "\"text\"", "", "\x01\x02garbage"};
  for (const std::string& text : bad) {
    // Each pass expects exactly one copy under the same name, so the copy from the previous pass
    // has to go first.
    for (const auto& p : CorruptCopies()) fs::remove(p);
    WriteTextFile(file, text);
    platform::log::LogCapture capture;
    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("a")) << text;
    EXPECT_TRUE(capture.Contains("preferences.json", platform::log::Level::Error)) << text;
    const auto copies = CorruptCopies();
    ASSERT_EQ(copies.size(), 1u) << text;
    EXPECT_EQ(copies[0].filename(), "preferences.json.corrupt-20250304T050607Z");
    EXPECT_EQ(ReadTextFile(copies[0]), text);  // the player's file is kept as it was
    // The bad file was moved, not copied, which leaves its path free for the next Save.
    EXPECT_FALSE(Exists(file));

    prefs.SetInt("fresh", 1);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(file).GetInt("fresh"), 1);
    EXPECT_EQ(ReadTextFile(copies[0]), text);
  }
}

TEST_F(PreferencesTest, EntriesOfUnknownKindsAreDroppedOthersKept) {
  // Numbers that do not fit are dropped, not clamped: 5000000000 is above the int limit of
  // 2147483647, and 1e300 is above the largest float, about 3.4e38.
  WriteTextFile(file, R"({"ok": 3, "big": 5000000000, "neg": -5000000000, "flag": true, "nothing": null,
                         "list": [1], "obj": {"x": 1}, "huge": 1e300, "name": "n", "f": 0.25})");
  platform::log::LogCapture capture;
  Preferences prefs(file);
  EXPECT_EQ(prefs.GetInt("ok"), 3);
  EXPECT_EQ(prefs.GetString("name"), "n");
  EXPECT_EQ(prefs.GetFloat("f"), 0.25f);
  for (const char* dropped : {"big", "neg", "flag", "nothing", "list", "obj", "huge"}) {
    EXPECT_FALSE(prefs.HasKey(dropped)) << dropped;
    // Each dropped entry is named in a warning of its own, with its key in quotes.
    EXPECT_TRUE(capture.Contains(std::string("\"") + dropped + "\"", platform::log::Level::Warning)) << dropped;
  }
  EXPECT_TRUE(CorruptCopies().empty());  // the file as a whole was readable
}

TEST_F(PreferencesTest, FloatsThatAreNotFiniteAreNotKept) {
  {
    Preferences prefs(file);
    // JSON has no number form for NaN or infinity. The largest finite float is the edge that must
    // still survive the round trip.
    prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    prefs.SetFloat("inf", std::numeric_limits<float>::infinity());
    prefs.SetFloat("max", std::numeric_limits<float>::max());
    ASSERT_TRUE(prefs.Save());
  }
  Preferences prefs(file);
  EXPECT_FALSE(prefs.HasKey("nan"));
  EXPECT_FALSE(prefs.HasKey("inf"));
  EXPECT_EQ(prefs.GetFloat("max"), std::numeric_limits<float>::max());
}

// Waits (boundedly) until the store has written what it holds.
bool WaitUntilWritten(const Preferences& prefs) {
  // Gives up after 500 waits of 10 ms, about 5 seconds, so a store that never writes fails the
  // test and does not hang it.
  for (int i = 0; i < 500 && prefs.HasPendingChanges(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return !prefs.HasPendingChanges();
}

TEST_F(PreferencesTest, ChangesReachTheFileWithoutASaveOneWritePerBurst) {
  // The 50 sets should fit well within the 200 ms delay. The check below allows two writes in case
  // the delay runs out in the middle of the burst.
  Preferences prefs(file, std::chrono::milliseconds(200));
  for (int i = 0; i < 50; ++i) prefs.SetInt("NS_count", i);
  prefs.SetString("AcceptPrivacyPolicy", "1");
  ASSERT_TRUE(WaitUntilWritten(prefs));
  EXPECT_LE(prefs.Writes(), 2u) << "a burst of changes is written together";
  Preferences reader(file);
  EXPECT_EQ(reader.GetInt("NS_count"), 49);
  EXPECT_EQ(reader.GetString("AcceptPrivacyPolicy"), "1");

  // A later change is written again; Save writes at once and leaves the worker nothing to do.
  const std::uint64_t before = prefs.Writes();
  prefs.SetInt("soundVol", 0);
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(prefs.Writes(), before + 1);
  // Waits twice the delay, long enough for a leftover background write to show up in the count.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_EQ(prefs.Writes(), before + 1);
  EXPECT_EQ(Preferences(file).GetInt("soundVol", 1), 0);
}

TEST_F(PreferencesTest, AFailedWriteBehindIsTriedAgainByTheNextChangeAndAtTheEnd) {
  {
    Preferences prefs(file, std::chrono::milliseconds(20));
    {
      ScopedAtomicFileFault fault({AtomicFile::Fault::Step::AfterBytes, 0});
      platform::log::LogCapture capture;
      prefs.SetInt("FirstRun", 0);
      // The write fails on the store's own schedule, so the log message is the sign that it was
      // tried; the wait is limited to about 2 seconds.
      for (int i = 0; i < 200 && !capture.Contains("could not be saved"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      EXPECT_TRUE(capture.Contains("could not be saved", platform::log::Level::Error));
      EXPECT_TRUE(prefs.HasPendingChanges());
    }
    // With the fault gone, this change sets off another write, which must also carry the FirstRun
    // value left over from the failed one.
    prefs.SetInt("DialogShown", 1);
    ASSERT_TRUE(WaitUntilWritten(prefs));
    EXPECT_EQ(Preferences(file).GetInt("FirstRun", 1), 0);
    prefs.SetInt("ShareAnalyticsAndSupportData", 1);  // pending when the store ends
  }
  // Nothing waited for the last change, so it is in the file only if ending the store writes what
  // is still pending.
  EXPECT_EQ(Preferences(file).GetInt("ShareAnalyticsAndSupportData"), 1);
}

TEST_F(PreferencesTest, TheProcessStoreLivesInTheDataFolder) {
  SetDataFolder(dir.Path());
  // Drops any store that already exists, so that the next GetPreferences builds one in the folder
  // set just above. The folder has to be set first.
  SetPreferences(nullptr);
  GetPreferences().SetInt("NS_test", 1);
  ASSERT_TRUE(GetPreferences().Save());
  EXPECT_EQ(GetPreferences().File(), file);
  EXPECT_EQ(Preferences(file).GetInt("NS_test"), 1);
  // Let go of the store before the folder setting is reset and dir is removed, since its file lies
  // inside dir.
  SetPreferences(nullptr);
  SetDataFolder({});
}
