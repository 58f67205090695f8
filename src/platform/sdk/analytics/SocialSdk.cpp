/*
 * Runs an initialisation that ends later on the main thread and gates app events on its outcome.
 * Init captures the outcome, then waits through AfterDelay or posts at once; FinishInit sets
 * initialized_ and calls back. LogAppEvent reads that flag and the auto-log switch on each call.
 */
#include "platform/sdk/analytics/SocialSdk.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Scheduler.h"

namespace platform::sdk {

namespace {

// `then` is taken by value so that the coroutine owns it across the wait.
tasks::Task<void> AfterDelay(std::int64_t ms, std::function<void()> then) {
  co_await tasks::Delay(ms);
  then();
}

}  // namespace

SocialSdk::~SocialSdk() { lifetime_.End(); }

void SocialSdk::Init(std::function<void()> completion) {
  recorder_.RecordCall("Init");
  // Read now, so SetInitSucceeds during the delay affects only later Init calls.
  const bool succeeds = settings_.initSucceeds;
  auto finish = [this, succeeds, completion = std::move(completion), alive = lifetime_.Ref()] {
    if (alive.Alive()) FinishInit(succeeds, completion);
  };
  const std::int64_t delay = std::max<std::int64_t>(settings_.initDelayMs, 0);
  // A zero or negative delay is still posted, so the completion cannot run before Init returns.
  if (delay == 0) {
    tasks::PostToMain(std::move(finish));
  } else {
    AfterDelay(delay, std::move(finish)).BindTo(lifetime_.Ref()).Forget();
  }
}

// initialized_ is set before the completion runs, since the completion asks for it. A failed
// attempt leaves an earlier success standing.
void SocialSdk::FinishInit(bool succeeds, const std::function<void()>& completion) {
  recorder_.RecordCall(succeeds ? "InitCompleted(initialised)" : "InitCompleted(failed)");
  if (succeeds) initialized_ = true;
  if (completion) completion();
}

void SocialSdk::ActivateApp() {
  recorder_.RecordCall("ActivateApp");
  if (!initialized_) log::Warning("Social SDK: ActivateApp before the SDK is initialised is ignored");
}

void SocialSdk::LogAppEvent(std::string_view name, std::optional<float> valueToSum, const core::ParamMap& parameters) {
  recorder_.RecordCall("LogAppEvent(" + std::string(name) +
                       ", value=" + (valueToSum ? core::ParamMap::TextOf(*valueToSum) : std::string("none")) + ")");
  if (!initialized_ || !autoLogAppEvents_) return;
  recorder_.RecordSent(name, parameters);
}

void SocialSdk::SetAutoLogAppEventsEnabled(bool enabled) {
  recorder_.RecordCall(enabled ? "SetAutoLogAppEventsEnabled(true)" : "SetAutoLogAppEventsEnabled(false)");
  autoLogAppEvents_ = enabled;
}

void SocialSdk::SetAdvertiserIdCollectionEnabled(bool enabled) {
  recorder_.RecordCall(enabled ? "SetAdvertiserIdCollectionEnabled(true)" : "SetAdvertiserIdCollectionEnabled(false)");
  advertiserIdCollection_ = enabled;
}

}  // namespace platform::sdk
