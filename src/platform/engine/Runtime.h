#pragma once
// The frame loop driver: runs one frame of the world in a fixed order and offers hook points to the
// modules that sit above the engine (UI pointer events, tweens, layout and render, the window).
//
// One frame, RunFrame(dt), in this order:
//    1. platform events. First, where answers of real work are settled (headless runs), the real
//       work the game started settles (platform/core/WorkInFlight.h): simulated time does not pass
//       while it runs, and its answers land here, in the order the work began. Then the
//       PlatformEvents hooks (the window pumps SDL events; the headless runner plays its script;
//       both feed Input and raise focus, pause and quit on Application).
//       While the application is paused the frame ends here: game ticks stop; in simulated mode the
//       wall clock still advances by dt, as time passes for an app in the background.
//       Then the frame begins: the clock advances (simulated: by dt; real: measured), Input turns what
//       was fed into this frame's touches and buttons, and scene loads, unloads and activations run
//       (SceneManager::Step).
//    2. input classification and UI pointer events: Pointer hooks;
//    3. fixed steps: for every 0.02 s of game time gathered (at most 1/3 s per frame): kinematic bodies
//       move (Physics), then the containers' FixedTick, then FixedStep hooks;
//    4. container ticks: the project context, then each scene's in load order;
//    5. Start of newly active components, then component Update;
//    6. tweens: Tweens hooks;
//    7. due delays and posted continuations: the task scheduler's Step, then Tasks hooks;
//    8. routines and repeating calls;
//    9. late ticks and late updates: the containers' LateTick, animators, component LateUpdate, then
//       particles and audio sources advance, then Late hooks;
//   10. deferred destruction (Destroy, Destroy after t), then Destruction hooks;
//   11. layout and render: Render hooks.
// Hooks run in the order they were added, each a catch-and-log boundary. Keep this order.
//
// Shutdown(): OnApplicationQuit to the components, Application::Quitting, then every scene is
// unloaded (contexts disposed, objects destroyed). The program then ends its project context and
// destroys the world.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform::engine {

class World;

enum class FramePhase { PlatformEvents, Pointer, FixedStep, Tweens, Tasks, Late, Destruction, Render };

class Runtime {
 public:
  using Hook = std::function<void()>;
  static constexpr float kFixedDeltaTime = 0.02f;
  static constexpr float kMaxFrameStep = 1.0f / 3.0f;

  explicit Runtime(World& world);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Adds a hook; the id removes it again.
  std::uint64_t AddHook(FramePhase phase, Hook hook, std::string name = "frame hook");
  void RemoveHook(std::uint64_t id);

  void RunFrame(float dt = 1.0f / 60.0f);
  // Runs frames of dt until `seconds` of game time have passed (tests, headless runs).
  void RunFor(double seconds, float dt = 1.0f / 60.0f);
  void Shutdown();

  std::int64_t FramesRun() const { return framesRun_; }
  World& GetWorld() const { return world_; }

 private:
  struct HookEntry {
    std::uint64_t id;
    FramePhase phase;
    Hook hook;
    std::string name;
  };
  void RunHooks(FramePhase phase);

  World& world_;
  std::vector<HookEntry> hooks_;
  std::uint64_t nextHookId_ = 1;
  double fixedAccumulator_ = 0.0;
  std::int64_t framesRun_ = 0;
  bool shutDown_ = false;
};

}  // namespace platform::engine
