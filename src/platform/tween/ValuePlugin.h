#pragma once
// Internal to the tween module: the plugin of a value read and written through a getter and a setter
// (floats, vectors, colours: any V with V + V, V - V and V * float).
#include <functional>
#include <utility>

#include "platform/tween/TweenNode.h"

namespace platform::tween::detail {

template <class V>
class ValuePlugin final : public Plugin {
 public:
  ValuePlugin(std::function<V()> getter, std::function<void(V)> setter, V end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  void Start(bool relative) override {
    start_ = getter_();
    change_ = relative ? end_ : end_ - start_;
  }
  void Apply(float position) override { setter_(start_ + change_ * position); }

 private:
  std::function<V()> getter_;
  std::function<void(V)> setter_;
  V end_;
  V start_{};
  V change_{};
};

}  // namespace platform::tween::detail
