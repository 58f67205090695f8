#pragma once
// Files written in the background: one worker thread writes whole files atomically (AtomicFile), so
// the thread that produced the bytes never waits for the disk. The save container writes its records
// through one, and so a save costs the main thread only the serialisation.
//
// What a caller may rely on:
//   - Write(path, bytes) queues the file and returns at once. Files are written one at a time, in the
//     order they were first queued, so one file is never written twice at once. A file queued again
//     before its write began is written once, with the newest bytes (the superseded bytes are
//     skipped); queued again while its write runs, it is written once more afterwards.
//   - Every write is atomic (AtomicFile): a crash leaves the old file or the new one. A write that
//     fails is handed to the failure handler (on the writer's thread; by default it is logged) and
//     the other files are still written.
//   - Flush() waits until nothing is queued or being written. IsPending(path): queued or being written.
//   - The destructor writes what is still queued, then ends the thread: nothing queued is lost when
//     the owner goes away.
//   - Thread-safe; the failure handler must be too.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform::core {

class BackgroundWriter {
 public:
  using FailureHandler = std::function<void(const std::filesystem::path& file, const std::string& error)>;

  // `onFailure` empty: a failed write is logged as an error naming the file and the reason.
  explicit BackgroundWriter(FailureHandler onFailure = {});
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  void Write(std::filesystem::path file, std::string bytes);
  void Flush();
  bool IsPending(const std::filesystem::path& file) const;

 private:
  void Run();

  FailureHandler onFailure_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::filesystem::path> order_;              // files queued, first-queued first
  std::map<std::filesystem::path, std::string> queued_;  // their newest bytes
  std::optional<std::filesystem::path> writing_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace platform::core
