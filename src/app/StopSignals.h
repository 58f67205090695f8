#pragma once
// Ctrl-C and SIGTERM for one run of the program. While a StopSignals lives, the first SIGINT or SIGTERM
// only notes itself (Requested(), Name()): the loop then ends the run as its --seconds end does
// (background, saves, quit, exit code 0). The handler is installed for one signal only, so a second
// signal ends the process at once, the system's way. The destructor puts the earlier handlers back.
// Installed before the window opens, so the window's own library keeps these handlers.
#include <csignal>

namespace app {

class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  bool Requested() const;
  // "SIGINT" or "SIGTERM" once one arrived.
  const char* Name() const;

 private:
  struct sigaction previousInt_ {};
  struct sigaction previousTerm_ {};
};

}  // namespace app
