#pragma once
// One process per data folder: a lock file in the folder, held for the life of the process.
//
// FolderLock::Acquire(folder) opens (creating it when missing) "<folder>/morvell-builder.lock", takes an
// exclusive lock on it without waiting (flock), and writes the process id into it, flushed to disk.
// That is the first write of a run, so a folder that cannot be written (read-only, full) is found here,
// before anything else is written.
//   - Held: another process holds the lock (`holder` is its process id when the file names one).
//   - CannotWrite: the file cannot be created, locked or written (`error` says why). A lock file this
//     call created is removed again: nothing is left half-written.
// The lock is released when the FolderLock is destroyed, and by the system when the process ends in
// any way, killed included. The file stays behind; the next holder writes its own id into it. The lock
// file's descriptor is not inherited by programs the process starts.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace platform::core {

class FolderLock {
 public:
  static constexpr const char* kFileName = "morvell-builder.lock";

  enum class Failure { None, Held, CannotWrite };
  struct Result {
    std::unique_ptr<FolderLock> lock;  // set on success
    Failure failure = Failure::None;
    std::optional<long> holder;  // Held: the process id written by the holder
    std::string error;           // CannotWrite: the reason
  };

  static Result Acquire(const std::filesystem::path& folder);

  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  const std::filesystem::path& File() const { return file_; }
  // Removes the lock file when this lock created it (a start given up later), still holding the lock.
  void RemoveIfCreated();

 private:
  FolderLock(int fd, std::filesystem::path file, bool created) : fd_(fd), file_(std::move(file)), created_(created) {}
  int fd_;
  std::filesystem::path file_;
  bool created_;
};

}  // namespace platform::core
