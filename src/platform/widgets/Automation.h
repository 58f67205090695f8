#pragma once
// UI automation: find UI objects by path, tap, hold and swipe them through the real input, and dump
// the visible UI tree as JSON. Tests use it in-process; the program's --script and --dump-ui use it.
//
//   widgets::Automation ui(runtime);
//   if (auto r = ui.Tap("Canvas/PlayScreen/BuildButton[2]"); !r) fail(r.error);
//   ui.Hold("Canvas/PlayScreen/BuildButton", 2.0f);
//   std::string json = widgets::Automation::DumpUi();
//
// Paths: object names from a root object down, joined by "/" ("Canvas/PlayScreen/BuildButton"); a
// leading "/" is allowed. "Name[n]" is the n-th (0-based) object of that name among its siblings, or
// among the roots of the loaded scenes (in load order, then the persistent scene); "Name" alone is
// "Name[0]". PathOf gives the path that finds an object again ("[n]" only where n > 0). Names that
// contain "/" or "[" cannot be addressed. Find also finds inactive objects.
//
// Gestures feed Input (finger FingerId(), default 0) and run frames of FrameDelta() seconds on the
// runtime, so the real pointer rules decide what happens:
//   - Tap: finger down at the centre of the object's screen rectangle, one frame, up, one frame.
//   - Hold: down, frames for `seconds` of game time, up, one frame.
//   - Swipe: down at `from`, one frame, then a move per frame along the line for `seconds`, up at
//     `to`, one frame.
// A gesture is refused (ok false, error set, nothing fed) when there is no EventSystem, or the object
// is missing, not active in the hierarchy, not a UI rectangle, or its centre is off the screen. A
// performed gesture reports what the press landed on (the topmost raycast hit): onTarget is false when
// that was neither the object nor something below it (another object covers it), which scripts treat
// as a failure.
//
// DumpUi: {"screen": {"width", "height"}, "canvases": [node...]}, a node being {"path", "name",
// "active" (in the hierarchy), "components" (short class names), "rect" (screen x, y, width, height,
// origin bottom-left), "text" (Text or InputField), "interactable" (selectables), "isOn" (toggles),
// "children"}; the canvases are the active root canvases in draw order, and an inactive object is
// listed without its children.
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform::engine {
class GameObject;
class Runtime;
}  // namespace platform::engine

namespace platform::widgets {

struct AutomationResult {
  bool ok = true;
  std::string error;     // why nothing was done
  std::string hitPath;   // where the press landed ("" on nothing)
  bool onTarget = true;  // the press landed on the target or below it
  explicit operator bool() const { return ok; }
};

class Automation {
 public:
  explicit Automation(engine::Runtime& runtime) : runtime_(runtime) {}

  static engine::GameObject* Find(std::string_view path);
  static std::string PathOf(const engine::GameObject& object);
  // The centre of the object's screen rectangle, or nothing for an object that is not UI.
  static std::optional<glm::vec2> ScreenCentre(const engine::GameObject& object);

  AutomationResult Tap(std::string_view path);
  AutomationResult Tap(engine::GameObject& object);
  AutomationResult TapAt(glm::vec2 point);
  AutomationResult Hold(std::string_view path, float seconds);
  AutomationResult Hold(engine::GameObject& object, float seconds);
  AutomationResult HoldAt(glm::vec2 point, float seconds);
  AutomationResult Swipe(glm::vec2 from, glm::vec2 to, float seconds = 0.3f);
  AutomationResult Swipe(std::string_view fromPath, std::string_view toPath, float seconds = 0.3f);

  static std::string DumpUi();

  int FingerId() const { return fingerId_; }
  void SetFingerId(int id) { fingerId_ = id; }
  float FrameDelta() const { return frameDelta_; }
  void SetFrameDelta(float seconds) { frameDelta_ = seconds; }

 private:
  AutomationResult Target(std::string_view path, glm::vec2& point, engine::GameObject*& object) const;
  AutomationResult Target(engine::GameObject& object, glm::vec2& point) const;
  AutomationResult Press(glm::vec2 point, engine::GameObject* target);
  void Release(glm::vec2 point);
  AutomationResult DoSwipe(glm::vec2 from, glm::vec2 to, float seconds, engine::GameObject* target);

  engine::Runtime& runtime_;
  int fingerId_ = 0;
  float frameDelta_ = 1.0f / 60.0f;
};

}  // namespace platform::widgets
