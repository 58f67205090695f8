#include "platform/engine/Runtime.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Guard.h"
#include "platform/core/WorkInFlight.h"
#include "platform/engine/WorldSystems.h"
#include "platform/tasks/Scheduler.h"

namespace platform::engine {

static_assert(Runtime::kFixedDeltaTime == Physics::kFixedDeltaTime);

Runtime::Runtime(World& world) : world_(world) {}

std::uint64_t Runtime::AddHook(FramePhase phase, Hook hook, std::string name) {
  const std::uint64_t id = nextHookId_++;
  hooks_.push_back({id, phase, std::move(hook), std::move(name)});
  return id;
}

void Runtime::RemoveHook(std::uint64_t id) {
  std::erase_if(hooks_, [&](const HookEntry& h) { return h.id == id; });
}

void Runtime::RunHooks(FramePhase phase) {
  // Over a snapshot: a hook may add or remove hooks.
  std::vector<HookEntry> snapshot;
  for (const auto& h : hooks_)
    if (h.phase == phase) snapshot.push_back(h);
  for (auto& h : snapshot) {
    const bool present = std::any_of(hooks_.begin(), hooks_.end(), [&](const HookEntry& e) { return e.id == h.id; });
    if (present) Guarded(h.name, h.hook);
  }
}

void Runtime::RunFrame(float dt) {
  auto& clock = core::GetClock();
  World::Systems& sys = *world_.systems_;

  // 1. Platform events, after the real work in flight has settled (headless runs).
  core::WorkInFlight::Settle();
  RunHooks(FramePhase::PlatformEvents);
  if (sys.application.IsPaused()) {
    if (clock.GetMode() == core::Clock::Mode::Simulated) clock.JumpWall(std::max(0.0f, dt));
    return;
  }
  clock.BeginFrame(dt);
  ++framesRun_;
  sys.input.BeginFrame();
  sys.scenes.Step();

  // 2. Input classification and UI pointer events.
  RunHooks(FramePhase::Pointer);

  // 3. Fixed steps.
  fixedAccumulator_ += std::min(clock.DeltaTime(), kMaxFrameStep);
  while (fixedAccumulator_ >= kFixedDeltaTime - 1e-7) {
    fixedAccumulator_ -= kFixedDeltaTime;
    sys.FixedStep(kFixedDeltaTime);
    sys.scenes.FixedTickContexts();
    RunHooks(FramePhase::FixedStep);
  }
  if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;

  // 4. Container ticks.
  sys.scenes.TickContexts();

  // 5. Start, then Update.
  world_.RunStarts();
  world_.RunUpdates();

  // 6. Tweens.
  RunHooks(FramePhase::Tweens);

  // 7. Due delays and posted continuations.
  tasks::CurrentScheduler().Step();
  RunHooks(FramePhase::Tasks);

  // 8. Routines.
  world_.RunRoutines();

  // 9. Late ticks and late updates.
  sys.scenes.LateTickContexts();
  sys.BeforeLateUpdate(clock.DeltaTime());
  world_.RunLateUpdates();
  sys.AfterLateUpdate(clock.DeltaTime());
  RunHooks(FramePhase::Late);

  // 10. Deferred destruction.
  world_.RunDestroys();
  RunHooks(FramePhase::Destruction);

  // 11. Layout and render.
  RunHooks(FramePhase::Render);
}

void Runtime::RunFor(double seconds, float dt) {
  auto& clock = core::GetClock();
  const double end = clock.TimeSinceStart() + seconds - 1e-9;
  int guard = 0;
  while (clock.TimeSinceStart() < end && !world_.GetApplication().QuitRequested()) {
    const double before = clock.TimeSinceStart();
    RunFrame(dt);
    // A paused application advances no game time: stop rather than spin.
    if (clock.TimeSinceStart() == before && ++guard > 2) break;
  }
}

void Runtime::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  world_.BroadcastQuit();
  world_.GetApplication().Quitting.Raise();
  world_.systems_->scenes.UnloadAll();
}

}  // namespace platform::engine
