/*
 * Turns input events that arrive between frames into a snapshot that stays fixed during the frame.
 * The feeding calls only record into the finger list and the physical and pending flags.
 * BeginFrame then publishes them as touches, held, down and up states, and clears what was
 * pending. The getters read the published side, so an event fed in mid-frame shows up after the
 * next BeginFrame; the mouse position and screen size are the exceptions and change at once.
 */
#include "platform/engine/Input.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/engine/World.h"

namespace platform::engine {
namespace {
bool ValidButton(int button) { return button >= 0 && button < 3; }
}  // namespace

// The reference points into the list that BeginFrame rebuilds, so copy the Touch to keep it beyond
// the frame.
const Touch& Input::GetTouch(int index) const {
  if (index < 0 || index >= TouchCount())
    throw std::out_of_range("GetTouch(" + std::to_string(index) + ") with " + std::to_string(TouchCount()) +
                            " touches");
  return touches_[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButton(int button) const { return ValidButton(button) && held_[button]; }
bool Input::GetMouseButtonDown(int button) const { return ValidButton(button) && down_[button]; }
bool Input::GetMouseButtonUp(int button) const { return ValidButton(button) && up_[button]; }

// TouchDown adds an entry only when this finds none, so an id has at most one live entry, though
// older ones may still be waiting to report their end. The pointer is valid until fingers_ next
// changes size.
Input::Finger* Input::Live(int fingerId) {
  // The newest entry of the finger that has not been told to end.
  for (auto it = fingers_.rbegin(); it != fingers_.rend(); ++it)
    if (it->id == fingerId && !it->endPending && !it->cancelPending && !it->finished) return &*it;
  return nullptr;
}

void Input::TouchDown(int fingerId, glm::vec2 position) {
  if (Finger* f = Live(fingerId)) {
    // A second down without an up: the platform lost the up; treat it as a move.
    f->position = position;
    return;
  }
  fingers_.push_back(Finger{fingerId, position, position});
}

void Input::TouchMove(int fingerId, glm::vec2 position) {
  if (Finger* f = Live(fingerId)) f->position = position;
}

void Input::TouchUp(int fingerId, glm::vec2 position) {
  if (Finger* f = Live(fingerId)) {
    f->position = position;
    // Only marks the end. The entry stays until BeginFrame has reported it, and from here on Live
    // skips it, so a new press of the same id gets its own entry.
    f->endPending = true;
  }
}

void Input::TouchCancel(int fingerId) {
  if (Finger* f = Live(fingerId)) f->cancelPending = true;
}

void Input::MouseButton(int button, bool down) {
  if (!ValidButton(button)) return;
  if (down) {
    // Edges are recorded only when the physical state changes, so repeated downs do not count as
    // new presses. A press and release between two frames sets both pending flags and leaves the
    // button not held.
    if (!physical_[button]) pendingDown_[button] = true;
  } else if (physical_[button]) {
    pendingUp_[button] = true;
  }
  physical_[button] = down;
}

void Input::SetScreenSize(int width, int height) {
  screenWidth_ = std::max(1, width);
  screenHeight_ = std::max(1, height);
}

void Input::BeginFrame() {
  // Fingers whose end was reported last frame go first, which frees their id for a waiting entry.
  std::erase_if(fingers_, [](const Finger& f) { return f.finished; });
  touches_.clear();
  std::vector<int> seen;  // one entry per finger id per frame; a later entry of the same id waits
  for (Finger& f : fingers_) {
    // For down, up, down of one finger between two frames, the first entry reports Began, then
    // Ended a frame later, and the second entry reports Began in the third frame.
    if (std::find(seen.begin(), seen.end(), f.id) != seen.end()) continue;
    seen.push_back(f.id);
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    // Began comes before any pending end or cancel, which waits for the next frame. Movement
    // before this first report is absorbed: down at x = 10 and moved to 30 gives Began at 30 with
    // no delta.
    if (!f.reported) {
      f.reported = true;
      t.phase = TouchPhase::Began;
      t.deltaPosition = glm::vec2(0.0f);
    } else {
      t.deltaPosition = f.position - f.lastPosition;
      if (f.cancelPending) {
        t.phase = TouchPhase::Canceled;
        f.finished = true;
      } else if (f.endPending) {
        t.phase = TouchPhase::Ended;
        f.finished = true;
      } else {
        t.phase = t.deltaPosition == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
      }
    }
    f.beganPending = false;
    f.lastPosition = f.position;
    touches_.push_back(t);
  }
  for (int b = 0; b < 3; ++b) {
    down_[b] = pendingDown_[b];
    up_[b] = pendingUp_[b];
    held_[b] = physical_[b];
    pendingDown_[b] = pendingUp_[b] = false;
  }
  scroll_ = pendingScroll_;
  pendingScroll_ = glm::vec2(0.0f);
  for (KeyState& k : keys_) {
    k.down = k.pendingDown;
    k.up = k.pendingUp;
    k.held = k.physical;
    k.pendingDown = k.pendingUp = false;
  }
}

namespace {
std::size_t KeyIndex(KeyCode key) {
  const auto index = static_cast<std::size_t>(key);
  // A negative key becomes a huge unsigned value in the cast, so this one check rejects both ends
  // of the range.
  if (index >= static_cast<std::size_t>(kKeyCodeCount)) throw std::out_of_range("Input: no such key");
  return index;
}
}  // namespace

void Input::Key(KeyCode key, bool down) {
  KeyState& k = keys_[KeyIndex(key)];
  if (down == k.physical) return;  // a repeat or a release of a key that was never pressed
  k.physical = down;
  (down ? k.pendingDown : k.pendingUp) = true;
}

bool Input::GetKey(KeyCode key) const { return keys_[KeyIndex(key)].held; }
bool Input::GetKeyDown(KeyCode key) const { return keys_[KeyIndex(key)].down; }
bool Input::GetKeyUp(KeyCode key) const { return keys_[KeyIndex(key)].up; }

Input& GetInput() { return World::Current().GetInput(); }

}  // namespace platform::engine
