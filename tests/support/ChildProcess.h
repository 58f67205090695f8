#pragma once
// A program run as a child process by the end-to-end tests, its output kept in files of a work folder
// (so a chatty child never blocks on a full pipe).
//
//   testsupport::ChildProcess child(program, {"--headless", "--seconds", "1"}, work);
//   const testsupport::Outcome o = child.Wait();   // exit code or signal, stdout, stderr
// A child not waited for is killed when the object goes.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// The whole file, or "" when it cannot be read.
std::string ReadAll(const std::filesystem::path& file);

struct Outcome {
  int exitCode = -1;  // -1: ended by a signal
  int signal = 0;
  std::string out;
  std::string err;
};

class ChildProcess {
 public:
  // Runs `program` with `args` in `work`; `asUser`: the child gives up root for this user id first.
  ChildProcess(const std::string& program, const std::vector<std::string>& args, const std::filesystem::path& work,
               std::optional<uid_t> asUser = std::nullopt);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void Signal(int signal) const;
  pid_t Pid() const { return pid_; }
  Outcome Wait();

 private:
  static inline int count_ = 0;
  std::filesystem::path out_, err_;
  pid_t pid_ = -1;
  bool waited_ = false;
};

}  // namespace testsupport
