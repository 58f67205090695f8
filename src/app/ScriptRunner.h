#pragma once
// Plays the steps of a --script between the frames of the program's loop.
//
// The loop calls BeforeFrame(runningTime) before every frame it runs. A step begins at such a call,
// at most one step per call, so every step starts on a new frame:
//   - tap, tapAt, hold, swipe run their gesture at once through widgets::Automation, which feeds the
//     finger and runs the gesture's own frames (a tap: two frames);
//   - wait lasts until the running time has grown by its seconds; waitFor is checked at every call
//     until the object exists and is active in the hierarchy, or its timeout has passed;
//   - focus, pause, jumpClock, screenshot, dumpUi, expectText and quit act at once.
// The running time is the program's (simulated headless, real on the desktop), so waits pass while
// the application is paused too.
//
// Failures end the script (Failed(), with an exit code and a one-line error "step N (kind): ..."):
//   exit code 2: a gesture or expectText on an object that is not there, not active, not a UI object
//     or off the screen; a tapAt, or the start of a swipe, outside the screen; an expectText object
//     without a text; a waitFor that timed out;
//   exit code 1: a gesture whose press landed on something that covers the object; a text that does
//     not contain what expectText asks for; a UI dump or screenshot that could not be written.
// Without a window, screenshot steps only log that they need one.
#include <filesystem>
#include <string>
#include <vector>

#include "app/Script.h"

namespace platform::render {
class IFrontend;
}
namespace platform::widgets {
class Automation;
}

namespace app {

// Writes widgets::Automation::DumpUi() to the file (atomically); false with the reason.
bool WriteUiDump(const std::filesystem::path& file, std::string& error);

class ScriptRunner {
 public:
  // `frontend` takes the screenshots; nullptr when there is no window.
  ScriptRunner(std::vector<ScriptStep> steps, platform::widgets::Automation& automation,
               platform::render::IFrontend* frontend);

  void BeforeFrame(double runningTime);

  bool Done() const { return next_ >= steps_.size() && !inStep_; }
  bool Failed() const { return exitCode_ != 0; }
  int ExitCode() const { return exitCode_; }
  const std::string& Error() const { return error_; }
  // The number of the step being played or to begin next (1-based; past the end when done).
  int CurrentStep() const { return static_cast<int>(next_) + 1; }
  // A "quit" step was played: the run ends by the script's own wish.
  bool Quitted() const { return quitted_; }
  // Where an unfinished script stood when the run ended: "during the script's step 3 (wait)" when a
  // step was under way, else "before the script's step 4 (tap)".
  std::string Unfinished() const;

 private:
  void Begin(const ScriptStep& step);
  bool Continue(const ScriptStep& step, double now);  // true when the step is over
  void Fail(const ScriptStep& step, int code, const std::string& what);

  std::vector<ScriptStep> steps_;
  platform::widgets::Automation& automation_;
  platform::render::IFrontend* frontend_;
  std::size_t next_ = 0;  // the step being played (inStep_) or to begin
  bool inStep_ = false;
  bool quitted_ = false;
  double stepStart_ = 0.0;
  int exitCode_ = 0;
  std::string error_;
};

}  // namespace app
