// Files written on the writer's thread: one at a time, the newest bytes winning, failures reported
// without stopping the others, and nothing queued lost when the writer ends.
#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/BackgroundWriter.h"
#include "platform/core/DataFolder.h"
#include "support/TestEnvironment.h"

namespace {

namespace fs = std::filesystem;
using platform::core::BackgroundWriter;
using platform::core::ReadTextFile;

// A failure handler that holds the writer's thread until the test opens it, so the test can queue
// files while a write is under way.
struct HeldFailures {
  std::mutex mutex;
  std::condition_variable cv;
  bool open = false;
  bool entered = false;
  std::vector<fs::path> failed;

  BackgroundWriter::FailureHandler Handler() {
    return [this](const fs::path& file, const std::string&) {
      std::unique_lock lock(mutex);
      failed.push_back(file);
      entered = true;
      cv.notify_all();
      cv.wait(lock, [this] { return open; });
    };
  }
  void WaitEntered() {
    std::unique_lock lock(mutex);
    cv.wait(lock, [this] { return entered; });
  }
  void Open() {
    std::lock_guard lock(mutex);
    open = true;
    cv.notify_all();
  }
};

TEST(BackgroundWriter, QueuedFilesReachTheDiskInTheBackgroundWithTheirNewestBytes) {
  testsupport::TempDir dir;
  HeldFailures failures;
  BackgroundWriter writer(failures.Handler());
  // A folder in the way: this write fails, and its report holds the writer.
  const fs::path blocked = dir.Path() / "blocked.sav";
  fs::create_directories(blocked / "in-the-way");
  writer.Write(blocked, "never");
  failures.WaitEntered();

  const fs::path a = dir.Path() / "a.sav", b = dir.Path() / "b.sav";
  for (const char* bytes : {"a1", "a2", "a3"}) writer.Write(a, bytes);
  writer.Write(b, "b1");
  EXPECT_TRUE(writer.IsPending(a));
  EXPECT_FALSE(fs::exists(a)) << "queued, not written while the writer is busy";

  failures.Open();
  writer.Flush();
  EXPECT_FALSE(writer.IsPending(a));
  EXPECT_EQ(ReadTextFile(a), "a3");
  EXPECT_EQ(ReadTextFile(b), "b1");
  EXPECT_EQ(failures.failed, std::vector<fs::path>{blocked});
}

TEST(BackgroundWriter, WhatIsStillQueuedIsWrittenBeforeTheWriterEnds) {
  testsupport::TempDir dir;
  {
    BackgroundWriter writer;
    for (int i = 0; i < 20; ++i) writer.Write(dir.Path() / ("f" + std::to_string(i % 5) + ".sav"), std::to_string(i));
  }
  for (int i = 15; i < 20; ++i)
    EXPECT_EQ(ReadTextFile(dir.Path() / ("f" + std::to_string(i % 5) + ".sav")), std::to_string(i));
}

}  // namespace
