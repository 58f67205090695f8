/*
 * Runs the review request and launch as coroutines that give up one frame at a time until the
 * store's operation is done. The public calls bind the private coroutines to lifetime_, because
 * these use members again after waiting. A launch goes through RunRequest, which hands it the
 * token in playReviewInfo.
 */
#include "services/review/NativeRateUsManager.h"

#include "platform/core/Log.h"
#include "platform/tasks/Delay.h"

namespace game::services {

namespace log = platform::log;
namespace sdk = platform::sdk;
using platform::tasks::Task;

void NativeRateUsManager::Initialize() { reviewManager = store_.CreateManager(); }

Task<bool> NativeRateUsManager::Request() { return RunRequest().BindTo(lifetime_.Ref()); }

Task<bool> NativeRateUsManager::LaunchReview() { return RunLaunch().BindTo(lifetime_.Ref()); }

Task<bool> NativeRateUsManager::RunRequest() {
  if (!reviewManager) {
    log::Error("Rate-Us: the review manager is not created yet");
    co_return false;
  }
  sdk::ReviewInfoOperation request = reviewManager->RequestReviewFlow();
  log::Info("Rate-Us requestFlowOperation");
  while (!request.IsDone()) co_await platform::tasks::NextFrame();
  log::Info("Rate-Us requestFlowOperation done");
  if (request.Error() != sdk::ReviewErrorCode::NoError) {
    log::Warning("Rate-Us requestFlowOperation error {}", sdk::ToString(request.Error()));
    co_return false;
  }
  log::Info("Rate-Us requestFlowOperation no error");
  // Reached only on success, so a failed request leaves an earlier token in place.
  playReviewInfo = request.Result();
  co_return true;
}

Task<bool> NativeRateUsManager::RunLaunch() {
  // A true result also proves that reviewManager is set, so it is used below without another
  // check.
  if (!co_await RunRequest()) co_return false;
  log::Info("Rate-Us launchFlowOperation");
  sdk::ReviewOperation flow = reviewManager->LaunchReviewFlow(playReviewInfo.value_or(sdk::ReviewInfo{}));
  while (!flow.IsDone()) co_await platform::tasks::NextFrame();
  log::Info("Rate-Us launchFlowOperation done");
  // Reset before the error test, so the token is dropped whether the flow succeeded or not.
  playReviewInfo.reset();
  if (flow.Error() != sdk::ReviewErrorCode::NoError) {
    log::Warning("Rate-Us requestFlowOperation error {}", sdk::ToString(flow.Error()));
    co_return false;
  }
  log::Info("Rate-Us launchFlowOperation no error");
  co_return true;
}

}  // namespace game::services
