/*
 * Plays touches on the UI by object path or screen point and describes the UI as JSON. A path is
 * resolved by Find, Target turns the object into a point on the screen, and Press, optional moves
 * or waiting, and Release feed the input while running the runtime's frames themselves. Each
 * gesture therefore blocks until its frames have run, and their handlers may change or destroy
 * objects, so points and paths are worked out beforehand. Failures come back as a result with a
 * message, before any touch is sent.
 */
#include "platform/widgets/Automation.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/di/TypeId.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Raycast.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"

namespace platform::widgets {
namespace {

using engine::GameObject;
using engine::Transform;

// "Name" or "Name[n]"; false for a malformed index.
bool SplitSegment(std::string_view segment, std::string_view& name, std::size_t& index) {
  index = 0;
  name = segment;
  // A segment without a closing bracket is a plain name with index 0, even if it contains an
  // opening one.
  if (segment.empty() || segment.back() != ']') return true;
  const std::size_t open = segment.rfind('[');
  if (open == std::string_view::npos) return false;
  const std::string_view digits = segment.substr(open + 1, segment.size() - open - 2);
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // The whole text between the brackets must be a number that fits: "Item[2]" gives "Item" and 2,
  // while "Item[]", "Item[2x]" and "Item[-1]" are refused.
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return false;
  name = segment.substr(0, open);
  return true;
}

GameObject* Nth(const std::vector<GameObject*>& candidates, std::string_view name, std::size_t index) {
  // The index goes down only on a name match, so it counts same-named objects, not positions:
  // index 1 for "B" in A, B, A, B picks the fourth.
  for (GameObject* go : candidates)
    if (go->GetName() == name && index-- == 0) return go;
  return nullptr;
}

std::vector<GameObject*> ChildObjects(const Transform& t) {
  std::vector<GameObject*> out;
  for (Transform* child : t.Children()) out.push_back(&child->GetGameObject());
  return out;
}

std::string ShortName(const engine::Component& c) {
  std::string name = di::Demangle(typeid(c));
  if (const std::size_t colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
  return name;
}

bool Below(const GameObject& object, const GameObject& ancestor) {
  return object.GetTransform().IsChildOf(ancestor.GetTransform());
}

// Describes one object and, recursively, its children that have a rectangle. Screen rectangles are
// read as they stand, so DumpUi brings the layout up to date first.
nlohmann::ordered_json Node(const GameObject& go) {
  nlohmann::ordered_json node;
  node["path"] = Automation::PathOf(go);
  node["name"] = go.GetName();
  node["active"] = go.ActiveInHierarchy();
  nlohmann::ordered_json components = nlohmann::ordered_json::array();
  // Starts at 1, leaving the first component out of the list.
  for (std::size_t i = 1; i < go.Components().size(); ++i) components.push_back(ShortName(*go.Components()[i]));
  node["components"] = std::move(components);
  if (const RectTransform* rt = AsRect(go.GetTransform())) {
    const engine::Rect r = rt->ScreenRect();
    node["rect"] = {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
  }
  if (const Text* text = go.GetComponent<Text>()) node["text"] = text->GetText();
  // Comes after Text on purpose of order: on an object with both components, the field's text
  // replaces the value under the same key.
  if (const InputField* field = go.GetComponent<InputField>()) node["text"] = field->GetText();
  if (const Selectable* selectable = go.GetComponent<Selectable>()) node["interactable"] = selectable->IsInteractable();
  if (const Toggle* toggle = go.GetComponent<Toggle>()) node["isOn"] = toggle->IsOn();
  nlohmann::ordered_json children = nlohmann::ordered_json::array();
  // An inactive object is still listed, but with an empty child list.
  if (go.ActiveInHierarchy())
    for (const Transform* child : go.GetTransform().Children())
      if (AsRect(*child)) children.push_back(Node(child->GetGameObject()));
  node["children"] = std::move(children);
  return node;
}

}  // namespace

// Walks down one segment at a time, matching first among the roots and then among the children of
// the last match. "/Menu/Item[1]" finds the root "Menu", then its second child named "Item". An
// empty path, a malformed index or a missing object gives null.
GameObject* Automation::Find(std::string_view path) {
  if (path.starts_with('/')) path.remove_prefix(1);
  if (path.empty()) return nullptr;
  GameObject* current = nullptr;
  std::vector<GameObject*> candidates = engine::detail::SearchRoots();
  while (true) {
    const std::size_t slash = path.find('/');
    std::string_view name;
    std::size_t index = 0;
    if (!SplitSegment(path.substr(0, slash), name, index)) return nullptr;
    current = Nth(candidates, name, index);
    if (!current || slash == std::string_view::npos) return current;
    path.remove_prefix(slash + 1);
    candidates = ChildObjects(current->GetTransform());
  }
}

// Climbs from the object to its root, so the segments are gathered in reverse. The index counts
// same-named siblings before the object, the way Nth does, and is left out when 0: three siblings
// "Item" become "Item", "Item[1]" and "Item[2]".
std::string Automation::PathOf(const GameObject& object) {
  std::vector<std::string> segments;
  for (const GameObject* go = &object; go;) {
    const Transform* parent = go->GetTransform().Parent();
    const std::vector<GameObject*> siblings = parent ? ChildObjects(*parent) : engine::detail::SearchRoots();
    std::size_t index = 0;
    for (const GameObject* s : siblings) {
      if (s == go) break;
      if (s->GetName() == go->GetName()) ++index;
    }
    segments.push_back(index > 0 ? go->GetName() + "[" + std::to_string(index) + "]" : go->GetName());
    go = parent ? &parent->GetGameObject() : nullptr;
  }
  std::string path;
  for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += *it;
  }
  return path;
}

std::optional<glm::vec2> Automation::ScreenCentre(const GameObject& object) {
  const RectTransform* rt = AsRect(object.GetTransform());
  if (!rt) return std::nullopt;
  return rt->ScreenRect().Center();
}

AutomationResult Automation::Target(std::string_view path, glm::vec2& point, GameObject*& object) const {
  // Handed back to the caller so that the gesture can go on with the object without a second
  // search.
  object = Find(path);
  if (!object) return {false, "no object at \"" + std::string(path) + "\"", {}, false};
  return Target(*object, point);
}

AutomationResult Automation::Target(GameObject& object, glm::vec2& point) const {
  const std::string path = PathOf(object);
  if (!object.ActiveInHierarchy()) return {false, "\"" + path + "\" is not active", {}, false};
  if (!AsRect(object.GetTransform())) return {false, "\"" + path + "\" is not a UI object", {}, false};
  // Layout changes may still be pending, and the centre must come from the current rectangle.
  Canvas::ForceUpdateCanvases();
  // The rectangle check above guarantees a value here.
  point = *ScreenCentre(object);
  const engine::Input& input = engine::GetInput();
  // Comparisons with NaN are false, so without the finite checks such a point would count as on
  // the screen. Points exactly on the edge are accepted.
  if (!std::isfinite(point.x) || !std::isfinite(point.y) || point.x < 0.0f || point.y < 0.0f ||
      point.x > static_cast<float>(input.ScreenWidth()) || point.y > static_cast<float>(input.ScreenHeight()))
    return {false, "\"" + path + "\" is off the screen", {}, false};
  return {};
}

AutomationResult Automation::Press(glm::vec2 point, GameObject* target) {
  if (!EventSystem::Current()) return {false, "no EventSystem: nothing would receive the touch", {}, false};
  Canvas::ForceUpdateCanvases();
  AutomationResult result;
  // Cast before the frame runs, since handlers of the touch may move, hide or destroy what was
  // hit.
  const RaycastResult hit = Raycast(point);
  if (GameObject* go = hit.gameObject.Get()) result.hitPath = PathOf(*go);
  // Hitting a child of the target counts, such as the label of a button. A miss is only reported:
  // the touch is still sent. Without a target this is true.
  result.onTarget = !target || (hit.gameObject && Below(*hit.gameObject, *target));
  engine::GetInput().TouchDown(fingerId_, point);
  // The press gets a frame of its own, so the frame sees the finger down before a move or release
  // follows.
  runtime_.RunFrame(frameDelta_);
  return result;
}

void Automation::Release(glm::vec2 point) {
  engine::GetInput().TouchUp(fingerId_, point);
  runtime_.RunFrame(frameDelta_);
}

AutomationResult Automation::Tap(std::string_view path) {
  glm::vec2 point;
  GameObject* object = nullptr;
  if (AutomationResult r = Target(path, point, object); !r) return r;
  return Tap(*object);
}

AutomationResult Automation::Tap(GameObject& object) {
  glm::vec2 point;
  if (AutomationResult r = Target(object, point); !r) return r;
  AutomationResult result = Press(point, &object);
  if (!result) return result;
  // Uses only the stored point, because the press frame may already have destroyed the object.
  Release(point);
  return result;
}

AutomationResult Automation::TapAt(glm::vec2 point) {
  AutomationResult result = Press(point, nullptr);
  if (!result) return result;
  Release(point);
  return result;
}

AutomationResult Automation::Hold(std::string_view path, float seconds) {
  glm::vec2 point;
  GameObject* object = nullptr;
  if (AutomationResult r = Target(path, point, object); !r) return r;
  return Hold(*object, seconds);
}

AutomationResult Automation::Hold(GameObject& object, float seconds) {
  glm::vec2 point;
  if (AutomationResult r = Target(object, point); !r) return r;
  AutomationResult result = Press(point, &object);
  if (!result) return result;
  // These frames pass between the press frame and the release frame, so the finger is down for
  // somewhat longer than the given seconds.
  runtime_.RunFor(seconds, frameDelta_);
  Release(point);
  return result;
}

AutomationResult Automation::HoldAt(glm::vec2 point, float seconds) {
  AutomationResult result = Press(point, nullptr);
  if (!result) return result;
  runtime_.RunFor(seconds, frameDelta_);
  Release(point);
  return result;
}

AutomationResult Automation::Swipe(glm::vec2 from, glm::vec2 to, float seconds) {
  return DoSwipe(from, to, seconds, nullptr);
}

AutomationResult Automation::DoSwipe(glm::vec2 from, glm::vec2 to, float seconds, GameObject* target) {
  AutomationResult result = Press(from, target);
  if (!result) return result;
  // One move per frame, rounded up: 1 second at a frame delta of 0.3 gives 4 steps. The lower
  // bound on the delta prevents a division by zero, and a duration of 0 still gives one step,
  // straight to the end.
  const int steps = std::max(1, static_cast<int>(std::ceil(seconds / std::max(frameDelta_, 1e-4f))));
  for (int i = 1; i <= steps; ++i) {
    // Computed from the start point each time, so rounding does not add up and the last step has
    // factor 1.
    engine::GetInput().TouchMove(fingerId_, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    runtime_.RunFrame(frameDelta_);
  }
  Release(to);
  return result;
}

AutomationResult Automation::Swipe(std::string_view fromPath, std::string_view toPath, float seconds) {
  glm::vec2 from, to;
  GameObject *a = nullptr, *b = nullptr;
  if (AutomationResult r = Target(fromPath, from, a); !r) return r;
  // Both ends are resolved before the touch goes down, so a bad destination sends nothing. The end
  // point stays fixed even if the destination moves during the swipe, and onTarget refers to the
  // starting object.
  if (AutomationResult r = Target(toPath, to, b); !r) return r;
  return DoSwipe(from, to, seconds, a);
}

std::string Automation::DumpUi() {
  Canvas::ForceUpdateCanvases();
  const engine::Input& input = engine::GetInput();
  nlohmann::ordered_json root;
  root["screen"] = {{"width", input.ScreenWidth()}, {"height", input.ScreenHeight()}};
  nlohmann::ordered_json canvases = nlohmann::ordered_json::array();
  // Starts from root canvases only; nested ones appear as children in their parent's tree.
  for (const Canvas* canvas : Canvas::RootCanvases()) canvases.push_back(Node(canvas->GetGameObject()));
  root["canvases"] = std::move(canvases);
  return root.dump(2);
}

}  // namespace platform::widgets
