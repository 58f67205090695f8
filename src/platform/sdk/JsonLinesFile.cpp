/*
 * Appends lines to a file that is opened and closed again on every call, and remembers only
 * whether the last attempt failed.
 */
#include "platform/sdk/JsonLinesFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/core/Log.h"

namespace platform::sdk {

bool JsonLinesFile::Append(std::string_view line) {
  if (file_.empty()) return true;
  std::string text(line);
  text += '\n';
  std::string failure;
  std::error_code ec;
  // The error code is ignored because a missing folder makes the open below fail and be reported.
  std::filesystem::create_directories(file_.parent_path(), ec);
  const int fd = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    failure = std::strerror(errno);
  } else {
    std::size_t written = 0;
    while (written < text.size()) {
      const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
      if (n < 0) {
        // Interrupted before anything was written, so the same bytes are tried again.
        if (errno == EINTR) continue;
        failure = std::strerror(errno);
        break;
      }
      written += static_cast<std::size_t>(n);
    }
    ::close(fd);
  }
  if (failure.empty()) {
    // Success arms the warning for the next failure.
    failing_ = false;
    return true;
  }
  if (!failing_) {
    failing_ = true;
    log::Warning("{} {} cannot be written: {}", what_, file_.string(), failure);
  }
  return false;
}

}  // namespace platform::sdk
