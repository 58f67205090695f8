#pragma once
// Routines: per-component coroutines in the style of the engine the game was designed for.
//
//   Routine Blink(Light& light) {
//     for (;;) {
//       co_await WaitForSeconds{0.5f};
//       light.SetEnabled(!light.IsEnabled());
//     }
//   }
//   component.StartCoroutine(Blink(light));
//
// A Routine does nothing until it is handed to Component::StartCoroutine, which runs it at once up to
// its first wait. Waits:
//   - WaitForSeconds{s}: resumes in the first frame at which s seconds of game time have passed;
//   - WaitFrame{}: resumes in the next frame;
//   - WaitUntil{pred}: tests pred once per frame, from the next frame on, and resumes when it holds.
// A wait never resumes in the frame it began. Routines resume in the frame's routine phase, in the
// order they were started. They stop (their frame is destroyed, nothing further runs) when stopped by
// handle or all at once, when their component's object is no longer active in the hierarchy, or when
// the component dies. An exception inside a routine is logged and ends that routine.
#include <coroutine>
#include <cstdint>
#include <functional>

namespace platform::engine {

struct WaitForSeconds {
  float seconds = 0.0f;
};
struct WaitFrame {};
struct WaitUntil {
  std::function<bool()> predicate;
};

// Identifies one started routine; a default handle names none.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

class Routine {
 public:
  enum class WaitKind { None, Seconds, Frame, Until };

  struct promise_type {
    WaitKind wait = WaitKind::None;
    double resumeAt = 0.0;        // game time, for Seconds
    std::int64_t waitFrame = 0;   // frame the wait began
    std::function<bool()> until;  // for Until

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    struct Awaiter {
      promise_type* promise;
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    Awaiter await_transform(WaitForSeconds w);
    Awaiter await_transform(WaitFrame w);
    Awaiter await_transform(WaitUntil w);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine frame over (the scheduler owns it from then on).
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

}  // namespace platform::engine
