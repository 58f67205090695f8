#pragma once
// The simulated Android side of the install referrer: the bridge class
// "com.quellon.installrefferer.Bridge" that asks the store for the install-referrer details, and the
// app's current activity that it needs as its context.
//
// The real class answers later by calling a named method on a named scene object. The stand-in does the
// same: GetAttributionDetails() posts settings.answer, after settings.delayMs of game time, to the
// scene object named settings.callbackObject as the message "AndroidCallback" (GameObject::SendMessage),
// on the main thread. An object that is not there when the answer is due gets nothing (a warning is
// logged), as on the device.
//
// What a caller may rely on:
//   - SetContext(activity) must come before GetAttributionDetails; without a context
//     GetAttributionDetails throws std::logic_error (the Java side would fail the same way).
//   - Modes: Answer (the default; answers "no referrer" unless the settings give a text), NeverAnswer
//     (the request is taken and never answered) and Throw (GetAttributionDetails throws
//     std::runtime_error, as a failing Java call does).
//   - Each request is answered once; a second request gets its own answer.
//   - Every call is recorded ("SetContext(<activity>)", "GetAttributionDetails", "Answered",
//     "AnswerNotDelivered"). Answers still due when the stand-in is destroyed are never sent.
// The process uses one stand-in (GetInstallReferrer); SetInstallReferrer replaces it (the program's
// settings, tests). Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"

namespace platform::sdk {

// The app's activity as the engine's Android player class hands it out.
struct AndroidActivity {
  std::string name;
};
const AndroidActivity& CurrentActivity();

struct InstallReferrerSettings {
  enum class Mode { Answer, NeverAnswer, Throw };
  Mode mode = Mode::Answer;
  std::string answer = "no referrer";
  std::int64_t delayMs = 500;
  std::string callbackObject = "InstallReffererBridge";
};

class InstallReferrer {
 public:
  static constexpr const char* kClassName = "com.quellon.installrefferer.Bridge";
  static constexpr const char* kCallbackMethod = "AndroidCallback";

  explicit InstallReferrer(InstallReferrerSettings settings = {}) : settings_(std::move(settings)) {}
  ~InstallReferrer();
  InstallReferrer(const InstallReferrer&) = delete;
  InstallReferrer& operator=(const InstallReferrer&) = delete;

  void SetContext(const AndroidActivity* activity);
  void GetAttributionDetails();

  InstallReferrerSettings& Settings() { return settings_; }
  std::vector<std::string> RecordedCalls() const { return calls_; }

 private:
  void Deliver(const std::string& answer, const std::string& objectName);

  InstallReferrerSettings settings_;
  const AndroidActivity* context_ = nullptr;
  std::vector<std::string> calls_;
  core::Lifetime lifetime_;
};

InstallReferrer& GetInstallReferrer();
void SetInstallReferrer(std::unique_ptr<InstallReferrer> referrer);

}  // namespace platform::sdk
