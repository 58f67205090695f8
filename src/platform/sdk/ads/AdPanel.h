#pragma once
// The full-screen panel of the simulated ad SDK (AdsSdk.h): a root canvas above every other, with a
// backdrop that takes every touch, a card naming the kind of advertisement with a countdown and its
// progress bar, an "AD" label and a close button.
//
// Objects (for UI automation): "AdsSdkPanel" (the canvas), "AdsSdkPanel/Close" (the close button),
// "AdsSdkPanel/Card/Countdown" (the countdown text).
// Create builds it in the persistent scene; Show(remaining, total, completed) draws the countdown; the
// close button calls the given action (the SDK then destroys the panel). Main thread only.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::widgets {
class RectTransform;
class Text;
}  // namespace platform::widgets

namespace platform::sdk {

enum class AdKind;

class AdPanel : public engine::Component {
 public:
  static constexpr int kSortingOrder = 32000;

  static AdPanel& Create(AdKind kind, std::function<void()> onClose);

  void Show(double remainingSeconds, double totalSeconds, bool completed);

 private:
  void Build(AdKind kind);
  void OnCloseClicked();

  AdKind kind_{};
  std::function<void()> onClose_;
  engine::Ref<widgets::Text> countdown_;
  engine::Ref<widgets::Text> hint_;
  engine::Ref<widgets::RectTransform> fill_;
};

}  // namespace platform::sdk
