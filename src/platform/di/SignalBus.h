#pragma once
// The signal bus: typed notifications between subsystems that hold no reference to each other.
//
// Signal types are declared once, in order (DeclareSignal<S>(), normally right after InstallSignalBus in
// the project installer). Using a type that was never declared - Fire, Subscribe, Unsubscribe or
// TryUnsubscribe - is a programming error and throws di::Error naming the type; declaring a type twice
// throws too. Firing a declared signal that nobody listens to does nothing.
//
// Fire(signal) is synchronous: the subscribers of that type are called on the firing thread, in
// subscription order, over a snapshot. A handler may unsubscribe itself or others (a removed handler
// not yet called is skipped), subscribe new ones (not called in this firing) or fire other signals
// (handled at once, nested). Each handler is a catch-and-log boundary: a throwing handler is logged and
// the rest still run.
//
// Handlers take the payload (const S&) or nothing. A subscription is removed by owner+method identity
// (the most recent match, like platform::Event) or by the token Subscribe returned. Unsubscribe of a
// handler that is not subscribed throws di::Error; TryUnsubscribe returns false instead. Subscribing
// the same owner+method twice calls it twice.
//
// Main thread only (no locking).
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/di/Error.h"
#include "platform/di/TypeId.h"

namespace platform::di {

class Container;

struct SignalToken {
  TypeId type;
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

class SignalBus {
 public:
  SignalBus() = default;
  SignalBus(const SignalBus&) = delete;
  SignalBus& operator=(const SignalBus&) = delete;

  template <class S>
  void DeclareSignal() {
    Declare(TypeId::Of<S>());
  }
  template <class S>
  bool IsDeclared() const {
    return slots_.count(TypeId::Of<S>()) != 0;
  }
  // Declared signal types in declaration order.
  const std::vector<TypeId>& DeclaredSignals() const { return declared_; }

  template <class S>
  void Fire(const S& signal) {
    FireRaw(SlotOf(TypeId::Of<S>(), "Fire"), &signal);
  }

  template <class S>
  SignalToken Subscribe(std::function<void(const S&)> handler) {
    return Add(TypeId::Of<S>(), {}, [h = std::move(handler)](const void* p) { h(*static_cast<const S*>(p)); });
  }
  template <class S>
  SignalToken Subscribe(std::function<void()> handler) {
    return Add(TypeId::Of<S>(), {}, [h = std::move(handler)](const void*) { h(); });
  }
  template <class S, class T, class C>
  SignalToken Subscribe(T* owner, void (C::*method)(const S&)) {
    C* target = owner;
    return Add(TypeId::Of<S>(), KeyOf(target, method),
               [target, method](const void* p) { (target->*method)(*static_cast<const S*>(p)); });
  }
  template <class S, class T, class C>
  SignalToken Subscribe(T* owner, void (C::*method)()) {
    C* target = owner;
    return Add(TypeId::Of<S>(), KeyOf(target, method), [target, method](const void*) { (target->*method)(); });
  }

  template <class S, class T, class C>
  void Unsubscribe(T* owner, void (C::*method)(const S&)) {
    Remove(TypeId::Of<S>(), KeyOf(static_cast<C*>(owner), method), true);
  }
  template <class S, class T, class C>
  void Unsubscribe(T* owner, void (C::*method)()) {
    Remove(TypeId::Of<S>(), KeyOf(static_cast<C*>(owner), method), true);
  }
  template <class S, class T, class C>
  bool TryUnsubscribe(T* owner, void (C::*method)(const S&)) {
    return Remove(TypeId::Of<S>(), KeyOf(static_cast<C*>(owner), method), false);
  }
  template <class S, class T, class C>
  bool TryUnsubscribe(T* owner, void (C::*method)()) {
    return Remove(TypeId::Of<S>(), KeyOf(static_cast<C*>(owner), method), false);
  }
  void Unsubscribe(SignalToken token) { RemoveToken(token, true); }
  bool TryUnsubscribe(SignalToken token) { return RemoveToken(token, false); }

  template <class S>
  std::size_t SubscriberCount() const {
    return Count(TypeId::Of<S>());
  }

 private:
  // Owner + member-pointer bytes: the identity of a method subscription.
  struct Key {
    const void* owner = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    bool operator==(const Key&) const = default;
  };
  struct Subscription {
    std::uint64_t id;
    Key key;
    std::function<void(const void*)> call;
    bool removed = false;
  };
  struct Slot {
    TypeId type;
    std::string where;  // log prefix of a throwing handler
    std::vector<std::unique_ptr<Subscription>> subscriptions;
    int firing = 0;  // nested Fire depth: removals are compacted when it returns to 0
    bool dirty = false;
  };

  template <class T, class M>
  static Key KeyOf(T* owner, M method) {
    static_assert(sizeof(M) <= sizeof(Key::method), "member pointer too large");
    Key key;
    key.owner = static_cast<const void*>(owner);
    std::memcpy(key.method.data(), &method, sizeof(M));
    return key;
  }

  void Declare(TypeId type);
  Slot& SlotOf(TypeId type, const char* operation);
  const Slot* FindSlot(TypeId type) const;
  void FireRaw(Slot& slot, const void* signal);
  SignalToken Add(TypeId type, Key key, std::function<void(const void*)> call);
  bool Remove(TypeId type, const Key& key, bool required);
  bool RemoveToken(SignalToken token, bool required);
  bool Erase(Slot& slot, std::vector<std::unique_ptr<Subscription>>::iterator it);
  std::size_t Count(TypeId type) const;

  std::unordered_map<TypeId, std::unique_ptr<Slot>> slots_;
  std::vector<TypeId> declared_;
  std::uint64_t nextId_ = 1;
};

// Binds the bus as a single of the container and returns it, for declaring the signals:
//   auto& bus = di::InstallSignalBus(container);
//   bus.DeclareSignal<OnButtonViewClickSignal>(); ...
SignalBus& InstallSignalBus(Container& container);

}  // namespace platform::di
