/*
 * Plays the steps of a parsed script one after another while the game runs. Each call of
 * BeforeFrame works on a single step: Begin performs its action once, then Continue is asked, in
 * that call and the following ones, whether the step is over. A fault in either goes through Fail,
 * which sets the exit code and the error text; from then on BeforeFrame does nothing and the
 * position stays on the failed step.
 */
#include "app/ScriptRunner.h"

#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/render/Frontend.h"
#include "platform/widgets/Automation.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Text.h"

namespace app {
namespace {

namespace engine = platform::engine;
namespace widgets = platform::widgets;
namespace log = platform::log;
using Kind = ScriptStep::Kind;

std::string Quoted(const std::string& s) { return "\"" + OneLine(s) + "\""; }

// A press outside the screen reaches nothing: a fault of the script, not a tap on empty space.
bool OnScreen(glm::vec2 p) {
  const auto& input = engine::GetInput();
  // The far edges are outside: on a screen 800 wide, x may be 0 up to just below 800.
  return p.x >= 0.0f && p.y >= 0.0f && p.x < static_cast<float>(input.ScreenWidth()) &&
         p.y < static_cast<float>(input.ScreenHeight());
}

std::string OffScreen(glm::vec2 p) {
  const auto& input = engine::GetInput();
  return fmt::format("[{:g}, {:g}] is outside the screen ({}x{})", p.x, p.y, input.ScreenWidth(), input.ScreenHeight());
}

}  // namespace

// Sets error only when the write fails, as one line that names the file.
bool WriteUiDump(const std::filesystem::path& file, std::string& error) {
  const auto written = platform::core::WriteTextFile(file, widgets::Automation::DumpUi() + "\n");
  if (!written) error = "cannot write the UI dump " + OneLine(file.string()) + ": " + OneLine(written.error);
  return static_cast<bool>(written);
}

// The frontend may be null, as in a headless run; screenshot steps then only log a warning.
ScriptRunner::ScriptRunner(std::vector<ScriptStep> steps, widgets::Automation& automation,
                           platform::render::IFrontend* frontend)
    : steps_(std::move(steps)), automation_(automation), frontend_(frontend) {}

// The caller's now must come from one running clock in seconds, because waits are measured as the
// difference from the step's start.
void ScriptRunner::BeforeFrame(double now) {
  if (Failed() || Done()) return;
  const ScriptStep& step = steps_[next_];
  if (!inStep_) {
    inStep_ = true;
    stepStart_ = now;
    log::Info("Script step {} ({})", step.number, KindName(step.kind));
    Begin(step);
    // Leaves inStep_ set and next_ unchanged, so Unfinished still names this step, with "during".
    if (Failed()) return;
  }
  // Asked in the same call as Begin, so a step such as a tap is over at once. The next step still
  // waits for the next call, as there is no loop here.
  if (Continue(step, now)) {
    inStep_ = false;
    ++next_;
  }
}

// Gives the end of a sentence, for example "during the script's step 3 (hold)", or "before" when
// the step has not begun.
std::string ScriptRunner::Unfinished() const {
  if (next_ >= steps_.size()) return "after the script's last step";
  const ScriptStep& step = steps_[next_];
  return std::string(inStep_ ? "during" : "before") + " the script's step " + std::to_string(step.number) + " (" +
         std::string(KindName(step.kind)) + ")";
}

// Code 2 stands for a fault in the script, such as an object that is not there; code 1 for a check
// or an output that failed during the run.
void ScriptRunner::Fail(const ScriptStep& step, int code, const std::string& what) {
  exitCode_ = code;
  error_ = "step " + std::to_string(step.number) + " (" + std::string(KindName(step.kind)) + "): " + what;
  log::Error("Script {}", error_);
}

void ScriptRunner::Begin(const ScriptStep& step) {
  // Tells apart a gesture that could not be made (code 2) from one that was made but whose press
  // hit another object or nothing (code 1).
  auto gesture = [&](const widgets::AutomationResult& r, const std::string& target) {
    if (!r) return Fail(step, 2, OneLine(r.error));
    if (!r.onTarget) {
      Fail(step, 1,
           "the press landed on " + (r.hitPath.empty() ? std::string("nothing") : Quoted(r.hitPath)) + ", not on " +
               Quoted(target));
    }
  };
  auto& app = engine::GetApplication();
  switch (step.kind) {
    case Kind::Tap:
      gesture(automation_.Tap(step.path), step.path);
      break;
    case Kind::TapAt:
      if (!OnScreen(step.from)) return Fail(step, 2, OffScreen(step.from));
      gesture(automation_.TapAt(step.from), "");
      break;
    case Kind::Hold:
      gesture(automation_.Hold(step.path, static_cast<float>(step.seconds)), step.path);
      break;
    case Kind::Swipe:
      // Only the start has to be on the screen; the end point is passed on unchecked.
      if (!OnScreen(step.from)) return Fail(step, 2, "the start " + OffScreen(step.from));
      gesture(automation_.Swipe(step.from, step.to, static_cast<float>(step.seconds)), "");
      break;
    case Kind::Wait:
    case Kind::WaitFor:
      break;
    case Kind::Focus:
      app.SetFocus(step.flag);
      break;
    case Kind::Pause:
      app.SetPause(step.flag);
      break;
    case Kind::JumpClock:
      platform::core::GetClock().JumpWall(step.seconds);
      break;
    case Kind::Screenshot:
      if (!frontend_) {
        log::Warning("Script step {} (screenshot): screenshots need the window; none is taken in a headless run",
                     step.number);
      } else if (!frontend_->TakeScreenshot(step.file)) {
        Fail(step, 1, "cannot take the screenshot " + OneLine(step.file));
      }
      break;
    case Kind::DumpUi: {
      std::string why;
      if (!WriteUiDump(step.file, why)) Fail(step, 1, why);
      break;
    }
    case Kind::ExpectText: {
      // Looks once, when the step begins, and does not wait. A text that appears later needs a
      // "waitFor" or "wait" step before this one.
      const engine::GameObject* go = widgets::Automation::Find(step.path);
      if (!go) return Fail(step, 2, "no object at " + Quoted(step.path));
      if (!go->ActiveInHierarchy()) return Fail(step, 2, Quoted(step.path) + " is not active");
      const std::string* text = nullptr;
      // Reads components of the named object itself, not of its children. If it has both, Text
      // wins over InputField.
      if (const auto* t = go->GetComponent<widgets::Text>())
        text = &t->GetText();
      else if (const auto* f = go->GetComponent<widgets::InputField>())
        text = &f->GetText();
      if (!text) return Fail(step, 2, Quoted(step.path) + " has no text");
      if (text->find(step.text) == std::string::npos)
        Fail(step, 1, Quoted(step.path) + " shows " + Quoted(*text) + ", which does not contain " + Quoted(step.text));
      break;
    }
    case Kind::Quit:
      quitted_ = true;
      app.Quit();
      break;
  }
}

bool ScriptRunner::Continue(const ScriptStep& step, double now) {
  switch (step.kind) {
    case Kind::Wait:
      // The small tolerance absorbs rounding in summed frame times: a wait of 2 s begun at 0 ends
      // at 1.9999999999 instead of taking one more frame.
      return now - stepStart_ >= step.seconds - 1e-9;
    case Kind::WaitFor: {
      const engine::GameObject* go = widgets::Automation::Find(step.path);
      // Tested before the timeout, so an object that becomes active just at the deadline still
      // counts.
      if (go && go->ActiveInHierarchy()) return true;
      if (now - stepStart_ >= step.seconds - 1e-9) {
        Fail(step, 2,
             (go ? Quoted(step.path) + " was not active" : "no object at " + Quoted(step.path)) + " after " +
                 fmt::format("{:g}", step.seconds) + " s");
      }
      return false;
    }
    default:
      // The other kinds did all their work in Begin. A new kind that lasts over several calls
      // needs its own case above.
      return true;
  }
}

}  // namespace app
