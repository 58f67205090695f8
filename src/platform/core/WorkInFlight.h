#pragma once
// Real work in flight: work the game started that answers in wall time (a worker thread, a file read
// on a worker, an HTTP request, an SDK's readiness check), each item with its own deadline.
//
// Headless runs repeat themselves because simulated time does not pass while the game awaits such
// work: the headless frame loop calls Settle() before every frame, before the clock advances, and
// Settle waits for the work the game started. Every module that starts real work registers it here,
// so whatever is built on it is covered without knowing about it: RunOnWorker (platform/tasks),
// HttpClient (every request), the backend SDK's readiness check and its remote-configuration read.
//
//   auto item = WorkInFlight::Begin("reading the model file", std::chrono::seconds(10));
//   ... on any thread, once the answer is there:
//   item.Finish([answer] { hand the answer to the game, e.g. complete a TaskCompletionSource });
//
// The process is in one of two modes:
//   - Free (the desktop game, and tests unless they choose): Finish(answer) runs `answer` at once on
//     the finishing thread, as if nothing were registered. Nothing ever waits.
//   - Settled (headless runs): Finish keeps the answer. Settle(), on the main thread, blocks until
//     every item has finished or passed its deadline, then runs the kept answers on the calling
//     thread in the order their items began, and repeats while those answers began more work. So an
//     answer lands at the same simulated moment, frame and order in every run however long the real
//     work took, up to its deadline. Simulated latencies (delays on the game clock) are not real
//     work and still pass as simulated time.
// An item still running at its deadline is logged once (with its name) and no longer waited for:
// simulated time goes on, and its answer, if it ever comes, is run by a later Settle.
//
// What a caller may rely on:
//   - Begin, Finish and InFlight are thread-safe; Settle and SetMode belong to the main thread. An
//     answer runs exactly once or never (never when the mode is set back to Free while it is kept: the
//     run is over and nothing waits for it).
//   - An Item is a shared handle: copies finish the same item, the first Finish counts and later ones
//     are ignored. When the last copy goes away unfinished, the item ends without an answer (a worker
//     that was stopped), so a forgotten item never holds Settle past its end.
//   - Deadlines are clamped to [0, 24 h]; a default Item() stands for no work and Finish on it runs
//     the answer at once.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform::core {

class WorkInFlight {
 public:
  enum class Mode { Free, Settled };

  class Item {
   public:
    Item() = default;
    void Finish(std::function<void()> answer = {}) const;
    explicit operator bool() const { return static_cast<bool>(handle_); }

   private:
    friend class WorkInFlight;
    struct Handle;
    explicit Item(std::shared_ptr<Handle> handle) : handle_(std::move(handle)) {}
    std::shared_ptr<Handle> handle_;
  };

  // What one Settle() did: answers run, and items it stopped waiting for because their deadline passed.
  struct SettleReport {
    int answered = 0;
    int overdue = 0;
  };

  static Item Begin(std::string what, std::chrono::milliseconds deadline);

  static void SetMode(Mode mode);
  static Mode GetMode();
  static SettleReport Settle();

  // Items begun and not finished yet, overdue ones included.
  static std::size_t InFlight();
};

// Sets a mode for its lifetime and restores the previous one (the program's headless run, tests).
class ScopedWorkMode {
 public:
  explicit ScopedWorkMode(WorkInFlight::Mode mode) : previous_(WorkInFlight::GetMode()) { WorkInFlight::SetMode(mode); }
  ~ScopedWorkMode() { WorkInFlight::SetMode(previous_); }
  ScopedWorkMode(const ScopedWorkMode&) = delete;
  ScopedWorkMode& operator=(const ScopedWorkMode&) = delete;

 private:
  WorkInFlight::Mode previous_;
};

}  // namespace platform::core
