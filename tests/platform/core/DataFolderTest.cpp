#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "support/TestEnvironment.h"

namespace fs = std::filesystem;
using namespace platform::core;

namespace {
// Sets an environment variable for its lifetime.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};
}  // namespace

TEST(DataFolder, FollowsXdgThenHomeUnlessOverridden) {
  struct Case {
    const char* xdg;
    const char* home;
    fs::path expected;
  };
  const Case cases[] = {
      {"/xdg/data", "/home/p", "/xdg/data/morvell-builder"},
      {nullptr, "/home/p", "/home/p/.local/share/morvell-builder"},
      {"", "/home/p", "/home/p/.local/share/morvell-builder"},
      {"relative/data", "/home/p", "/home/p/.local/share/morvell-builder"},  // XDG wants absolute paths
  };
  for (const Case& c : cases) {
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DataFolder(), c.expected);
    EXPECT_EQ(SavesFolder(), c.expected / "Saves");
  }
  ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
  SetDataFolder("/tmp/run-1");
  EXPECT_EQ(DataFolder(), "/tmp/run-1");
  EXPECT_EQ(SavesFolder(), "/tmp/run-1/Saves");
  SetDataFolder({});
  EXPECT_EQ(DataFolder(), "/xdg/data/morvell-builder");
}

TEST(DataFolder, ContentFolderComesFromTheEnvironmentFirst) {
  {
    ScopedEnv env("MORVELL_CONTENT_DIR", "/opt/content");
    EXPECT_EQ(ContentFolder(), "/opt/content");
  }
  ScopedEnv env("MORVELL_CONTENT_DIR", nullptr);
  EXPECT_TRUE(fs::is_directory(ContentFolder())) << ContentFolder();  // the build's content folder
}

TEST(DataFolder, ReadsAndWritesUtf8Files) {
  testsupport::TempDir dir;
  const fs::path file = dir.Path() / "Saves" / "Ünïcode名.sav";
  ASSERT_TRUE(WriteTextFile(file, "héllo ✓"));
  EXPECT_TRUE(Exists(file));
  EXPECT_EQ(ReadTextFile(file), "héllo ✓");
  ASSERT_TRUE(WriteTextFile(file, "\xEF\xBB\xBF{\"a\":1}"));
  EXPECT_EQ(ReadTextFile(file), "{\"a\":1}");  // byte-order mark dropped

  std::string error;
  EXPECT_EQ(ReadTextFile(dir.Path() / "missing.sav", &error), std::nullopt);
  EXPECT_NE(error.find("missing.sav"), std::string::npos);
  EXPECT_EQ(ReadTextFile(dir.Path(), &error), std::nullopt);  // a folder
  EXPECT_FALSE(Exists(dir.Path() / "missing.sav"));

  ASSERT_TRUE(CreateFolders(dir.Path() / "x" / "y"));
  EXPECT_TRUE(fs::is_directory(dir.Path() / "x" / "y"));
  ASSERT_TRUE(CreateFolders(dir.Path() / "x" / "y"));  // again: fine
  EXPECT_FALSE(CreateFolders(file / "sub"));           // under a file
}

TEST(DataFolder, DeleteFolderNeverFollowsLinks) {
  testsupport::TempDir dir;
  const fs::path outside = dir.Path() / "outside";
  fs::create_directories(outside / "deep");
  WriteTextFile(outside / "keep.txt", "precious");
  WriteTextFile(outside / "deep" / "keep2.txt", "precious too");

  const fs::path saves = dir.Path() / "data" / "Saves";
  fs::create_directories(saves / "nested");
  WriteTextFile(saves / "PlayerData.sav", "{}");
  WriteTextFile(saves / "nested" / "x.sav", "{}");
  fs::create_directory_symlink(outside, saves / "link-to-folder");
  fs::create_directory_symlink(outside, saves / "nested" / "deeper-link");
  fs::create_symlink(outside / "keep.txt", saves / "link-to-file");
  fs::create_symlink(dir.Path() / "nowhere", saves / "dangling");

  ASSERT_TRUE(DeleteFolder(saves));
  EXPECT_FALSE(fs::exists(fs::symlink_status(saves)));
  EXPECT_EQ(ReadTextFile(outside / "keep.txt"), "precious");
  EXPECT_EQ(ReadTextFile(outside / "deep" / "keep2.txt"), "precious too");
  EXPECT_TRUE(fs::exists(dir.Path() / "data"));

  // A folder path that is itself a link loses only the link.
  const fs::path linkedSaves = dir.Path() / "linked-saves";
  fs::create_directory_symlink(outside, linkedSaves);
  ASSERT_TRUE(DeleteFolder(linkedSaves));
  EXPECT_FALSE(fs::exists(fs::symlink_status(linkedSaves)));
  EXPECT_EQ(ReadTextFile(outside / "deep" / "keep2.txt"), "precious too");

  EXPECT_TRUE(DeleteFolder(dir.Path() / "never-existed"));
}

TEST(DataFolder, MoveAsideKeepsEveryBadCopy) {
  testsupport::TempDir dir;
  SetClock(std::make_unique<Clock>(Clock::Mode::Simulated, DateTime(2024, 1, 31, 23, 59, 58, 0, DateTimeKind::Utc)));
  const fs::path file = dir.Path() / "PlayerData.sav";
  WriteTextFile(file, "bad 1");
  EXPECT_EQ(MoveAside(file), dir.Path() / "PlayerData.sav.corrupt-20240131T235958Z");
  WriteTextFile(file, "bad 2");
  EXPECT_EQ(MoveAside(file), dir.Path() / "PlayerData.sav.corrupt-20240131T235958Z-1");
  EXPECT_FALSE(Exists(file));
  EXPECT_EQ(ReadTextFile(dir.Path() / "PlayerData.sav.corrupt-20240131T235958Z"), "bad 1");
  EXPECT_EQ(ReadTextFile(dir.Path() / "PlayerData.sav.corrupt-20240131T235958Z-1"), "bad 2");
  std::string error;
  EXPECT_EQ(MoveAside(file, &error), std::nullopt);  // nothing to move
  EXPECT_FALSE(error.empty());
}
