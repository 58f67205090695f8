#pragma once
// Scripted play: the steps of a --script file, read and checked before the run starts.
//
// A script is a JSON array of steps, each an object with one action key (README, "Scripts"):
//   {"tap": "Canvas/Play/Button"}            {"tapAt": [x, y]}
//   {"hold": "path", "seconds": 1.5}          {"swipe": {"from": [x, y], "to": [x, y], "seconds": 0.3}}
//   {"wait": 2.0}                             {"waitFor": "path", "timeout": 10}
//   {"focus": false}                          {"pause": true}
//   {"jumpClock": 3600}                       {"screenshot": "file.png"}
//   {"dumpUi": "file.json"}                   {"expectText": {"path": "...", "contains": "..."}}
//   {"quit": true}
// Points are screen pixels with the origin at the bottom left, as Input and the UI dump's rectangles. Defaults: hold 1
// s, swipe 0.3 s, waitFor timeout 10 s; a hold or swipe lasts at most 3600 s. A clock jump moves only the wall clock,
// by at most 1e9 s either way. Any other key, a missing or mistyped value, a time that is not a finite number in range,
// or a step with two actions is an error.
//
// ParseScript never throws: a bad script comes back as one line naming the step (1-based) and what
// is wrong with it, e.g. `step 3 (hold): "seconds" must be a number above 0`.
#include <filesystem>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct ScriptStep {
  enum class Kind {
    Tap,
    TapAt,
    Hold,
    Swipe,
    Wait,
    WaitFor,
    Focus,
    Pause,
    JumpClock,
    Screenshot,
    DumpUi,
    ExpectText,
    Quit
  };

  Kind kind = Kind::Wait;
  int number = 0;        // position in the file, from 1
  std::string path;      // Tap, Hold, WaitFor, ExpectText: the object's path
  glm::vec2 from{0.0f};  // TapAt, Swipe
  glm::vec2 to{0.0f};    // Swipe
  double seconds = 0.0;  // Hold, Swipe, Wait; WaitFor's timeout; JumpClock's jump (may be negative)
  bool flag = false;     // Focus, Pause
  std::string file;      // Screenshot, DumpUi
  std::string text;      // ExpectText: the text the object's text must contain
};

// The action key of a kind ("tap", "waitFor", ...).
std::string_view KindName(ScriptStep::Kind kind);

struct ParsedScript {
  std::vector<ScriptStep> steps;
  std::string error;  // empty when the script is good
  bool Ok() const { return error.empty(); }
};

ParsedScript ParseScript(std::string_view json);

// Outside text for a one-line message: control characters become spaces.
std::string OneLine(std::string text);
// Reads and parses a file; an unreadable file is an error that names it.
ParsedScript LoadScript(const std::filesystem::path& file);

}  // namespace app
