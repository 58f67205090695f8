#pragma once
// A value holder with change notification, for model state that views follow.
//
// What a caller may rely on:
//   - Setting the value to one equal to the held value does nothing; otherwise the new value is stored
//     and then every subscriber is called with it, in subscription order (a subscriber that reads
//     Value() sees the new value).
//   - OnValueChanged.Add calls the new subscriber at once with the current value, then keeps it. For a
//     nullable T (std::shared_ptr, std::optional) "equal" means both empty, or both present and equal by
//     the value's own ==, and a new subscriber is called at once only when a value is present. Other
//     types compare with ==.
//   - Removing a subscriber does not call it; one added twice is called twice and needs two removals.
//   - Subscribers run over a snapshot (platform::Event): each is a catch-and-log boundary, so a failing
//     subscriber is logged and the ones after it are still called.
//   - Dispose() drops every subscriber; the value stays readable and writable, and a subscriber added
//     later is called again at once and on later changes.
// Main thread only. Not copyable: subscribers hold on to the property.
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/core/Event.h"
#include "platform/di/Lifecycle.h"

namespace game::foundation {

namespace detail {
template <class T>
struct IsNullable : std::false_type {};
template <class U>
struct IsNullable<std::shared_ptr<U>> : std::true_type {};
template <class U>
struct IsNullable<std::optional<U>> : std::true_type {};
}  // namespace detail

template <class T>
class ObservableProperty : public platform::di::IDisposable {
 public:
  using Handler = std::function<void(const T&)>;
  static constexpr bool kNullable = detail::IsNullable<T>::value;

  // The subscribers' event: Add brings a new subscriber up to date at once.
  class ValueChangedEvent {
   public:
    platform::EventToken Add(Handler handler) {
      if (property_.HasValue()) handler(property_.value_);
      return event_.Add(std::move(handler));
    }
    template <class O, class M>
    platform::EventToken Add(O* owner, M method) {
      if (property_.HasValue()) std::invoke(method, owner, property_.value_);
      return event_.Add(owner, method);
    }
    void Remove(platform::EventToken token) { event_.Remove(token); }
    template <class O, class M>
    void Remove(O* owner, M method) {
      event_.Remove(owner, method);
    }

   private:
    friend class ObservableProperty;
    explicit ValueChangedEvent(const ObservableProperty& property) : property_(property) {}
    const ObservableProperty& property_;
    platform::Event<const T&> event_;
  };

  ObservableProperty() : value_{} {}
  explicit ObservableProperty(T initialValue) : value_(std::move(initialValue)) {}
  ObservableProperty(const ObservableProperty&) = delete;
  ObservableProperty& operator=(const ObservableProperty&) = delete;

  const T& Value() const { return value_; }
  void SetValue(T value) {
    if (Equal(value, value_)) return;
    value_ = std::move(value);
    const T changed = value_;  // every subscriber gets this value, even if one of them sets another
    OnValueChanged.event_.Raise(changed);
  }

  void Dispose() override { OnValueChanged.event_.Clear(); }

  ValueChangedEvent OnValueChanged{*this};

 private:
  bool HasValue() const {
    if constexpr (kNullable) {
      return static_cast<bool>(value_);
    } else {
      return true;
    }
  }

  static bool Equal(const T& a, const T& b) {
    if constexpr (kNullable) {
      if (!a || !b) return !a && !b;
      return *a == *b;
    } else {
      return a == b;
    }
  }

  T value_;
};

}  // namespace game::foundation
