#pragma once
// Atomic file writing: a reader sees either the whole old file or the whole new one, never a mix,
// and a failed or interrupted write leaves the old file as it was.
//
// AtomicFile::Write writes to a temporary file in the target's folder, flushes it to disk (fsync),
// renames it over the target and then flushes the folder, so the rename itself survives a crash.
// Missing parent folders are created first. It never throws: the outcome is a FileResult with the
// error text. On failure the temporary file is removed; only a crash can leave one behind (named
// "<file>.tmp-<pid>-<n>", next to the target).
//
// RemoveLeftovers(folder) deletes the temporary files that interrupted writes left in the folder and
// in its subfolders one level down (names "<file>.tmp-<pid>-<n>"; links are not followed), and
// returns how many it removed. Only for a folder no other process writes (its owner holds its lock):
// a temporary file there belongs to a write that can no longer finish. Files of any other name, the
// saves and the kept-aside ".corrupt-" copies among them, are never touched.
//
// Fault injection for tests: SetFault makes every following write fail at the chosen step (after a
// number of bytes, or with the whole file written but before the rename) until it is cleared with
// Step::None. Thread-safe; Write may be called from any thread.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::core {

// The outcome of a file operation: ok, or failed with a readable error text.
struct FileResult {
  bool ok = true;
  std::string error;

  static FileResult Ok() { return {}; }
  static FileResult Failure(std::string text) { return {false, std::move(text)}; }
  explicit operator bool() const { return ok; }
};

class AtomicFile {
 public:
  static FileResult Write(const std::filesystem::path& path, std::string_view bytes);
  static int RemoveLeftovers(const std::filesystem::path& folder);
  // Whether a file name is one of Write's temporary names.
  static bool IsTemporaryName(std::string_view fileName);

  struct Fault {
    enum class Step { None, AfterBytes, BeforeRename };
    Step step = Step::None;
    std::size_t afterBytes = 0;  // with AfterBytes: the write stops after this many bytes
  };
  static void SetFault(Fault fault);
};

// Sets a fault for its lifetime (tests).
class ScopedAtomicFileFault {
 public:
  explicit ScopedAtomicFileFault(AtomicFile::Fault fault) { AtomicFile::SetFault(fault); }
  ~ScopedAtomicFileFault() { AtomicFile::SetFault({}); }
  ScopedAtomicFileFault(const ScopedAtomicFileFault&) = delete;
  ScopedAtomicFileFault& operator=(const ScopedAtomicFileFault&) = delete;
};

}  // namespace platform::core
