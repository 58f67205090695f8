#pragma once
// Asks the store's in-app review for its review card, in two steps: a review token, then the review
// flow with that token; both poll the store's operation once per frame and report success as a bool.
// Whether the player actually rated is never reported and plays no part.
//
// What a caller may rely on:
//   - Initialize() creates the review manager; Dispose() does nothing.
//   - Request(): logs "Rate-Us requestFlowOperation", waits a frame at a time until the store answers,
//     logs "Rate-Us requestFlowOperation done", then on an error logs
//     "Rate-Us requestFlowOperation error <name>" (the store's error code by name) and gives false;
//     otherwise logs "Rate-Us requestFlowOperation no error", keeps the token and gives true.
//   - LaunchReview(): Request(), and on success logs "Rate-Us launchFlowOperation", starts the flow with
//     the token, waits a frame at a time, logs "Rate-Us launchFlowOperation done" and lets go of the
//     token; an error logs "Rate-Us requestFlowOperation error <name>" and gives false, otherwise
//     "Rate-Us launchFlowOperation no error" and true. A failed request starts no flow. Every launch
//     requests a new token; each line is logged once however many frames a step takes.
//   - Store errors end a step with false, never with an exception; an exception of the store's calls
//     faults the returned task. Before Initialize both give false (logged). A flow still running when
//     the manager is disposed ends canceled for its awaiters and never resumes on it.
// A single of the Ui scene's context. Main thread only.
#include <memory>
#include <optional>

#include "platform/core/Lifetime.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"
#include "platform/sdk/review/StoreReview.h"
#include "platform/tasks/Task.h"

namespace game::services {

class NativeRateUsManager : public platform::di::IInitializable, public platform::di::IDisposable {
 public:
  using Deps = platform::di::Deps<platform::sdk::StoreReview&>;
  explicit NativeRateUsManager(platform::sdk::StoreReview& store) : store_(store) {}

  void Initialize() override;
  void Dispose() override {}

  platform::tasks::Task<bool> Request();
  platform::tasks::Task<bool> LaunchReview();

  // The token of the last successful request, until a launch ends.
  const std::optional<platform::sdk::ReviewInfo>& PlayReviewInfo() const { return playReviewInfo; }

 private:
  platform::tasks::Task<bool> RunRequest();
  platform::tasks::Task<bool> RunLaunch();

  platform::sdk::StoreReview& store_;
  std::optional<platform::sdk::ReviewManager> reviewManager;
  std::optional<platform::sdk::ReviewInfo> playReviewInfo;
  platform::core::Lifetime lifetime_;
};

}  // namespace game::services
