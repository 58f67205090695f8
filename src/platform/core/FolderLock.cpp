/*
 * Acquire leads from open through flock to writing the pid, and builds a FolderLock only once the
 * pid is on disk. Until then the descriptor belongs to Acquire and `abandon` gives it back;
 * afterwards it belongs to the FolderLock, whose destructor closes it. The lock hangs on the open
 * descriptor, not on the file being there, so a leftover file from an earlier run does not block a
 * new start.
 */
#include "platform/core/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>

namespace platform::core {
namespace {

// Parses the whole text or nothing: "4711\n" gives 4711, while "4711 x", "-5" and an empty file
// give nullopt. A file the holder has truncated but not yet written therefore gives no id.
std::optional<long> ReadHolder(int fd) {
  char buffer[32] = {};
  const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
  if (n <= 0) return std::nullopt;
  std::string_view text(buffer, static_cast<std::size_t>(n));
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
  long pid = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), pid);
  if (ec != std::errc() || end != text.data() + text.size() || pid <= 0) return std::nullopt;
  return pid;
}

bool WriteAll(int fd, std::string_view bytes) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.data() + at, bytes.size() - at, static_cast<off_t>(at));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    at += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

FolderLock::Result FolderLock::Acquire(const std::filesystem::path& folder) {
  Result result;
  const std::filesystem::path file = folder / kFileName;
  auto cannot = [&](std::string what, int error) {
    result.failure = Failure::CannotWrite;
    result.error = what + ": " + std::strerror(error);
    return std::move(result);
  };

  bool created = false;
  // Opened without O_CREAT first, so that `created` is true only when the O_EXCL open below made
  // the file.
  int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    created = fd >= 0;
    if (fd < 0 && errno == EEXIST) fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);  // made by another start
  }
  if (fd < 0) return cannot("cannot create " + file.string(), errno);
  // Gives up what this call made: the file, when it created it, and the descriptor.
  auto abandon = [&](int error) {
    // Callers pass errno as the argument, so it is saved before unlink and close can change it.
    if (created) ::unlink(file.c_str());
    ::close(fd);
    return error;
  };

  int locked;
  do locked = ::flock(fd, LOCK_EX | LOCK_NB);
  while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    const int error = errno;
    if (error == EWOULDBLOCK) {
      result.failure = Failure::Held;
      result.holder = ReadHolder(fd);
      ::close(fd);
      return result;
    }
    return cannot("cannot lock " + file.string(), abandon(error));
  }

  const std::string pid = std::to_string(::getpid()) + "\n";
  // Emptied first, since "99\n" written over "12345\n" would leave "99\n45\n".
  if (::ftruncate(fd, 0) != 0) return cannot("cannot write " + file.string(), abandon(errno));
  if (!WriteAll(fd, pid)) return cannot("cannot write " + file.string(), abandon(errno));
  if (::fsync(fd) != 0) return cannot("cannot write " + file.string(), abandon(errno));
  result.lock.reset(new FolderLock(fd, file, created));
  return result;
}

void FolderLock::RemoveIfCreated() {
  // The flag is cleared afterwards, so a second call leaves a file made since then alone.
  if (created_) ::unlink(file_.c_str());
  created_ = false;
}

FolderLock::~FolderLock() {
  // Closing the descriptor releases the lock.
  ::close(fd_);
}

}  // namespace platform::core
