#pragma once
// InstallReffererBridge: asks the Android side for the store's install-referrer details and returns
// them as text. A component on a scene object that survives scene changes (it marks its object so when
// it wakes), named "InstallReffererBridge": the Android side answers by calling "AndroidCallback" (or
// "IosCallback") on that object by name.
//
// What a caller may rely on:
//   - GetAttributionDetails() makes a new pending result (replacing any earlier one), reads the current
//     activity, calls the bridge class's SetContext and GetAttributionDetails, and returns the pending
//     result. Exceptions of those calls reach the caller.
//   - AndroidCallback(message) / IosCallback(message) complete the pending result with the message;
//     without a pending result they do nothing. One result is pending at a time: a late answer
//     completes only the newest request.
//   - A request that is never answered stays pending; whoever awaits it is reclaimed with its owner.
// Main thread only.
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/tasks/Task.h"

namespace platform::sdk {
struct AndroidActivity;
}

namespace game::services {

class InstallReffererBridge : public platform::engine::Component {
 public:
  static constexpr const char* kObjectName = "InstallReffererBridge";

  static platform::tasks::Task<std::string> GetAttributionDetails();
  static void AndroidCallback(const std::string& message);
  static void IosCallback(const std::string& message);
  // Whether a request waits for its answer.
  static bool IsPending();

  bool OnMessage(std::string_view method, std::string_view argument) override;

 protected:
  void Awake() override;
};

}  // namespace game::services
