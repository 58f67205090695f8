#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/AtomicFile.h"
#include "platform/core/DataFolder.h"
#include "support/TestEnvironment.h"

namespace fs = std::filesystem;
using platform::core::AtomicFile;
using platform::core::ReadTextFile;
using platform::core::ScopedAtomicFileFault;

namespace {
class AtomicFileTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  fs::path file = dir.Path() / "PlayerData.sav";

  // Everything in the folder besides the target: leftovers of a write.
  int Leftovers() const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir.Path()))
      if (e.path() != file) ++n;
    return n;
  }
};
}  // namespace

TEST_F(AtomicFileTest, WritesAndReplacesWholeFiles) {
  ASSERT_TRUE(AtomicFile::Write(file, "first version"));
  EXPECT_EQ(ReadTextFile(file), "first version");
  ASSERT_TRUE(AtomicFile::Write(file, "second"));
  EXPECT_EQ(ReadTextFile(file), "second");
  ASSERT_TRUE(AtomicFile::Write(file, ""));
  EXPECT_EQ(ReadTextFile(file), "");
  EXPECT_EQ(Leftovers(), 0);

  const fs::path nested = dir.Path() / "a" / "b" / "c.json";  // missing folders are created
  ASSERT_TRUE(AtomicFile::Write(nested, "{}"));
  EXPECT_EQ(ReadTextFile(nested), "{}");
}

TEST_F(AtomicFileTest, AFailedWriteLeavesTheOldFileWhole) {
  const std::string old(100'000, 'o');
  ASSERT_TRUE(AtomicFile::Write(file, old));
  const std::string replacement(200'000, 'n');

  struct Case {
    AtomicFile::Fault fault;
    const char* name;
  };
  const Case cases[] = {
      {{AtomicFile::Fault::Step::AfterBytes, 0}, "before any byte"},
      {{AtomicFile::Fault::Step::AfterBytes, 65'536}, "in the middle"},
      {{AtomicFile::Fault::Step::AfterBytes, 200'000}, "after the last byte"},
      {{AtomicFile::Fault::Step::BeforeRename, 0}, "before the rename"},
  };
  for (const Case& c : cases) {
    ScopedAtomicFileFault fault(c.fault);
    const auto result = AtomicFile::Write(file, replacement);
    EXPECT_FALSE(result) << c.name;
    EXPECT_NE(result.error.find("injected fault"), std::string::npos) << result.error;
    EXPECT_EQ(ReadTextFile(file), old) << c.name;
    EXPECT_EQ(Leftovers(), 0) << c.name;
  }
  // Without the fault the same write goes through.
  ASSERT_TRUE(AtomicFile::Write(file, replacement));
  EXPECT_EQ(ReadTextFile(file), replacement);
}

TEST_F(AtomicFileTest, ReportsFailuresAsValues) {
  const fs::path blocker = dir.Path() / "not-a-folder";
  ASSERT_TRUE(AtomicFile::Write(blocker, "x"));
  const auto result = AtomicFile::Write(blocker / "file.json", "data");  // parent is a file
  EXPECT_FALSE(result);
  EXPECT_FALSE(result.error.empty());

  fs::create_directories(file);  // the target is a folder: rename fails, nothing is left over
  const auto onFolder = AtomicFile::Write(file, "data");
  EXPECT_FALSE(onFolder);
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_EQ(Leftovers(), 1);  // only the blocker file
}
