/*
 * Accepts a request for referrer details and answers it later with a message to a scene object.
 * GetAttributionDetails needs a context from SetContext, then hands a callback to the main-thread
 * queue or to a game-time delay, and that callback ends in Deliver. The callback is tied to
 * lifetime_, so it does nothing once the instance is gone.
 */
#include "platform/sdk/referrer/InstallReferrer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Scheduler.h"

namespace platform::sdk {

namespace {

std::unique_ptr<InstallReferrer>& ProcessReferrer() {
  static std::unique_ptr<InstallReferrer> referrer;
  return referrer;
}

// Both parameters are taken by value so that they live in the coroutine frame across the wait; a
// reference could dangle by the time it resumes.
tasks::Task<void> AfterDelay(std::int64_t ms, std::function<void()> then) {
  co_await tasks::Delay(ms);
  then();
}

}  // namespace

const AndroidActivity& CurrentActivity() {
  static const AndroidActivity activity{"com.morvell.builder.MainActivity"};
  return activity;
}

InstallReferrer::~InstallReferrer() { lifetime_.End(); }

void InstallReferrer::SetContext(const AndroidActivity* activity) {
  calls_.push_back("SetContext(" + (activity ? activity->name : std::string("null")) + ")");
  // Only the pointer is kept, so the activity must outlive its use here; null clears the context
  // and makes the next request throw.
  context_ = activity;
}

void InstallReferrer::GetAttributionDetails() {
  calls_.push_back("GetAttributionDetails");
  if (!context_) throw std::logic_error(std::string(kClassName) + ".GetAttributionDetails: no context was set");
  switch (settings_.mode) {
    case InstallReferrerSettings::Mode::Throw:
      throw std::runtime_error(std::string(kClassName) + ".GetAttributionDetails failed");
    case InstallReferrerSettings::Mode::NeverAnswer:
      return;
    case InstallReferrerSettings::Mode::Answer:
      break;
  }
  // Answer and object name are copied at request time, so later edits through Settings() affect
  // only later requests. The raw this is used only after the lifetime check.
  auto deliver = [this, answer = settings_.answer, objectName = settings_.callbackObject, alive = lifetime_.Ref()] {
    if (alive.Alive()) Deliver(answer, objectName);
  };
  // Negative delays count as zero: -5 takes the PostToMain path, 500 the AfterDelay path.
  const std::int64_t delay = std::max<std::int64_t>(settings_.delayMs, 0);
  if (delay == 0) {
    tasks::PostToMain(std::move(deliver));
  } else {
    AfterDelay(delay, std::move(deliver)).BindTo(lifetime_.Ref()).Forget();
  }
}

void InstallReferrer::Deliver(const std::string& answer, const std::string& objectName) {
  // The target is looked up at delivery, so an object created after the request can still receive
  // the answer.
  engine::GameObject* target = engine::World::HasCurrent() ? engine::FindGameObject(objectName) : nullptr;
  if (!target || !target->SendMessage(kCallbackMethod, answer)) {
    calls_.push_back("AnswerNotDelivered");
    log::Warning("Install referrer: no object \"{}\" takes {}", objectName, kCallbackMethod);
    return;
  }
  calls_.push_back("Answered");
}

InstallReferrer& GetInstallReferrer() {
  auto& referrer = ProcessReferrer();
  // Also makes a fresh default instance after SetInstallReferrer was given null.
  if (!referrer) referrer = std::make_unique<InstallReferrer>();
  return *referrer;
}

// The previous instance is destroyed here, which drops its outstanding answers and invalidates
// references obtained earlier from GetInstallReferrer.
void SetInstallReferrer(std::unique_ptr<InstallReferrer> referrer) { ProcessReferrer() = std::move(referrer); }

}  // namespace platform::sdk
