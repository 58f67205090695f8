/*
 * Replaces a file by writing a uniquely named sibling, flushing it and renaming it over the
 * target, with each failure turned into a FileResult. The naming scheme in Write and the parser in
 * IsTemporaryName must stay in step, because Sweep deletes regular files on that parser's word
 * alone.
 */
#include "platform/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace platform::core {
namespace {

std::mutex faultMutex;
AtomicFile::Fault currentFault;

AtomicFile::Fault GetFault() {
  std::lock_guard lock(faultMutex);
  return currentFault;
}

// The error number is a parameter because cleanup calls made before the text is built can
// overwrite errno.
std::string ErrnoText(std::string_view what, const std::filesystem::path& path, int error) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

// Writes all of bytes to fd, retrying short writes and interruptions.
bool WriteAll(int fd, std::string_view bytes) {
  // write() may accept only part of the data: if 4 of 10 bytes go out, the view shrinks to the
  // remaining 6 and the loop goes on.
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

int FsyncRetry(int fd) {
  int r;
  do r = ::fsync(fd);
  while (r != 0 && errno == EINTR);
  return r;
}

}  // namespace

void AtomicFile::SetFault(Fault fault) {
  std::lock_guard lock(faultMutex);
  currentFault = fault;
}

FileResult AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
  static std::atomic<unsigned> counter{0};
  // A bare file name has no parent path, so "." stands in; the folder is needed again at the end
  // to flush the rename.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return FileResult::Failure("cannot create the folder " + folder.string() + ": " + ec.message());

  std::filesystem::path temp = path;
  // The pid separates processes and the counter separates calls within one, so concurrent writes
  // of "a.json" get names such as "a.json.tmp-120-0" and "a.json.tmp-120-1".
  temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  // O_EXCL makes an already existing name an error instead of writing into another write's file.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return FileResult::Failure(ErrnoText("cannot create", temp, errno));

  const Fault fault = GetFault();
  // Only for failures while fd is still open. Callers build the text first, so errno is read
  // before close and unlink can change it.
  auto fail = [&](std::string text) {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return FileResult::Failure(std::move(text));
  };

  if (fault.step == Fault::Step::AfterBytes) {
    // Capped at the data's size: with afterBytes 10 and 4 bytes of data, all 4 are written and the
    // call still fails.
    WriteAll(fd, bytes.substr(0, std::min(fault.afterBytes, bytes.size())));
    return fail("cannot write " + temp.string() + ": injected fault");
  }
  if (!WriteAll(fd, bytes)) return fail(ErrnoText("cannot write", temp, errno));
  // The flush must precede the rename, or a crash could leave the target's name on data that never
  // reached the disk.
  if (FsyncRetry(fd) != 0) return fail(ErrnoText("cannot flush", temp, errno));
  // This branch does not use fail, which would close the descriptor a second time; Linux releases
  // it even when close reports an error.
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return FileResult::Failure(ErrnoText("cannot close", temp, error));
  }
  if (fault.step == Fault::Step::BeforeRename) {
    ::unlink(temp.c_str());
    return FileResult::Failure("cannot rename " + temp.string() + ": injected fault");
  }
  // Both names are in the same folder, so the rename stays within a directory and replaces an
  // existing target in one step.
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return FileResult::Failure(ErrnoText("cannot rename onto", path, error));
  }

  // The new file is in place; flushing the folder makes the rename durable.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // From here on a failure no longer means the old file is intact: the target already holds the
  // new bytes, and only their survival of a crash is unconfirmed.
  if (dir < 0) return FileResult::Failure(ErrnoText("written, but cannot open the folder", folder, errno));
  const int synced = FsyncRetry(dir);
  const int error = errno;
  ::close(dir);
  if (synced != 0) return FileResult::Failure(ErrnoText("written, but cannot flush the folder", folder, error));
  return FileResult::Ok();
}

bool AtomicFile::IsTemporaryName(std::string_view name) {
  // "<file>.tmp-<digits>-<digits>", with a non-empty <file>.
  const auto at = name.rfind(".tmp-");
  if (at == std::string_view::npos || at == 0) return false;
  // Skips the 5 characters of ".tmp-": for "a.tmp-12-3", at is 1, rest is "12-3" and dash is 2.
  const std::string_view rest = name.substr(at + 5);
  const auto dash = rest.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return false;
  auto digits = [](std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  // A further dash fails the digit test, so "a.tmp-1-2-3" is not accepted.
  return digits(rest.substr(0, dash)) && digits(rest.substr(dash + 1));
}

namespace {

// Removes the temporary files directly in `dir`, and in its subfolders while depth > 0.
int Sweep(const std::filesystem::path& dir, int depth) {
  namespace fs = std::filesystem;
  int removed = 0;
  std::error_code ec;
  // An unreadable folder, or an error while advancing, ends this folder's loop and keeps the count
  // so far.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    const fs::file_status status = it->symlink_status(kind);
    if (kind) continue;
    if (fs::is_directory(status)) {
      if (depth > 0) removed += Sweep(it->path(), depth - 1);
    } else if (fs::is_regular_file(status) && AtomicFile::IsTemporaryName(it->path().filename().string())) {
      std::error_code gone;
      // remove returns false when the file is already gone, so only real deletions are counted.
      if (fs::remove(it->path(), gone)) ++removed;
    }
  }
  return removed;
}

}  // namespace

int AtomicFile::RemoveLeftovers(const std::filesystem::path& folder) { return Sweep(folder, 1); }

}  // namespace platform::core
