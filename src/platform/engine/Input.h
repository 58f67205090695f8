#pragma once
// Touch and mouse input as the game reads it each frame, and the feed that fills it.
//
// Reading (during a frame): the touches of this frame in platform order (the order the fingers went
// down), each with finger id, position in pixels with the origin at the bottom left, the movement since
// the previous frame and a phase: Began 0, Moved 1, Stationary 2, Ended 3, Canceled 4. A finger is
// reported Began in exactly one frame and Ended or Canceled in exactly one later frame, even when it
// went down and up between two frames (then Began in one frame and Ended in the next), so no tap is
// lost. Mouse buttons (0 left, 1 right, 2 middle): down and up are true in the frame the press or
// release arrived (both when a click fits between two frames), held while pressed. The wheel is the
// scroll since the previous frame. Keys (the few the game reads, KeyCode): down and up in the frame the
// press or release arrived, held while pressed, as for the mouse buttons. Screen size in pixels.
//
// Feeding (the desktop window, the headless script, tests): Touch*/Mouse* calls between frames, in the
// order the events happened, positions already in bottom-left pixels; BeginFrame (the frame driver)
// turns them into the frame's state. The desktop maps either SDL touches or the left mouse button to
// finger 0, never both; that choice is the window's. GetTouch with an index out of range throws
// std::out_of_range (a programming error).
#include <array>
#include <glm/glm.hpp>
#include <vector>

namespace platform::engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// The keys the game reads (developer tools only: a phone has no keyboard).
enum class KeyCode { F12 = 0 };
inline constexpr int kKeyCodeCount = 1;

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // ---- reading
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const;
  const std::vector<Touch>& Touches() const { return touches_; }

  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  glm::vec2 MousePosition() const { return mousePosition_; }
  glm::vec2 MouseScrollDelta() const { return scroll_; }

  bool GetKey(KeyCode key) const;
  bool GetKeyDown(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;

  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }

  // ---- feeding
  void TouchDown(int fingerId, glm::vec2 position);
  void TouchMove(int fingerId, glm::vec2 position);
  void TouchUp(int fingerId, glm::vec2 position);
  void TouchCancel(int fingerId);
  void MouseButton(int button, bool down);
  void MouseMove(glm::vec2 position) { mousePosition_ = position; }
  void MouseWheel(glm::vec2 delta) { pendingScroll_ += delta; }
  void Key(KeyCode key, bool down);
  void SetScreenSize(int width, int height);

  // ---- the frame driver
  void BeginFrame();

 private:
  struct Finger {
    int id;
    glm::vec2 position;
    glm::vec2 lastPosition;
    bool beganPending = true;
    bool endPending = false;
    bool cancelPending = false;
    bool reported = false;  // Began was reported
    bool finished = false;  // Ended/Canceled was reported: removed at the next frame
  };
  Finger* Live(int fingerId);

  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  std::array<bool, 3> held_{};
  std::array<bool, 3> physical_{};
  std::array<bool, 3> pendingDown_{};
  std::array<bool, 3> pendingUp_{};
  std::array<bool, 3> down_{};
  std::array<bool, 3> up_{};
  struct KeyState {
    bool physical = false, pendingDown = false, pendingUp = false;
    bool held = false, down = false, up = false;
  };
  std::array<KeyState, kKeyCodeCount> keys_{};
  glm::vec2 mousePosition_{0.0f};
  glm::vec2 scroll_{0.0f};
  glm::vec2 pendingScroll_{0.0f};
  int screenWidth_ = 540;
  int screenHeight_ = 960;
};

Input& GetInput();

}  // namespace platform::engine
