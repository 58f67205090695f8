/*
 * Keeps one slot of subscriptions per declared signal type and calls them through type-erased
 * functions. Firing, subscribing and removing look the slot up first and throw if the type was not
 * declared. Removal depends on whether the slot is firing: it erases at once when idle, and
 * otherwise marks the entry for the firing loop to skip and clear later.
 */
#include "platform/di/SignalBus.h"

#include <algorithm>

#include "platform/core/Guard.h"
#include "platform/di/Container.h"

namespace platform::di {

void SignalBus::Declare(TypeId type) {
  if (slots_.count(type)) throw Error("signal " + type.Name() + " is declared twice");
  auto slot = std::make_unique<Slot>();
  slot->type = type;
  slot->where = "handler of signal " + type.Name();
  slots_.emplace(type, std::move(slot));
  declared_.push_back(type);
}

SignalBus::Slot& SignalBus::SlotOf(TypeId type, const char* operation) {
  auto it = slots_.find(type);
  if (it == slots_.end())
    throw Error(std::string(operation) + " of signal " + type.Name() + ", which was never declared (DeclareSignal)");
  return *it->second;
}

// Returns null where SlotOf throws, so Count reports 0 for an undeclared type.
const SignalBus::Slot* SignalBus::FindSlot(TypeId type) const {
  auto it = slots_.find(type);
  return it == slots_.end() ? nullptr : it->second.get();
}

void SignalBus::FireRaw(Slot& slot, const void* signal) {
  // Handlers subscribed during this firing land beyond `count`; removed ones are only marked until the
  // outermost firing of this type returns, so indexes stay valid.
  const std::size_t count = slot.subscriptions.size();
  ++slot.firing;
  for (std::size_t i = 0; i < count; ++i) {
    // A handler that subscribes may reallocate the vector, but the Subscription itself stays put
    // on the heap, so this pointer holds during the call.
    Subscription* s = slot.subscriptions[i].get();
    if (s->removed) continue;
    platform::Guarded(slot.where, [&] { s->call(signal); });
  }
  // If a handler fires the same type again, the depth goes 1, 2, 1, 0, and only the last step
  // compacts.
  if (--slot.firing == 0 && slot.dirty) {
    std::erase_if(slot.subscriptions, [](const auto& s) { return s->removed; });
    slot.dirty = false;
  }
}

SignalToken SignalBus::Add(TypeId type, Key key, std::function<void(const void*)> call) {
  Slot& slot = SlotOf(type, "Subscribe");
  auto s = std::make_unique<Subscription>();
  // Ids start at 1 and are shared by all types, which leaves 0 to mean an empty token.
  s->id = nextId_++;
  s->key = key;
  s->call = std::move(call);
  SignalToken token{type, s->id};
  slot.subscriptions.push_back(std::move(s));
  return token;
}

bool SignalBus::Erase(Slot& slot, std::vector<std::unique_ptr<Subscription>>::iterator it) {
  if (slot.firing > 0) {
    (*it)->removed = true;
    slot.dirty = true;
  } else {
    slot.subscriptions.erase(it);
  }
  return true;
}

bool SignalBus::Remove(TypeId type, const Key& key, bool required) {
  Slot& slot = SlotOf(type, required ? "Unsubscribe" : "TryUnsubscribe");
  auto& list = slot.subscriptions;
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    // A reverse iterator's base lies one past its element, hence the next. With three entries and
    // a match at index 2, rbegin's base is 3 and the next one's is 2.
    if (!(*it)->removed && (*it)->key == key) return Erase(slot, std::next(it).base());
  }
  if (required) throw Error("Unsubscribe of a handler that is not subscribed to signal " + type.Name());
  return false;
}

bool SignalBus::RemoveToken(SignalToken token, bool required) {
  if (!token) {
    if (required) throw Error("Unsubscribe with an empty signal token");
    return false;
  }
  Slot& slot = SlotOf(token.type, required ? "Unsubscribe" : "TryUnsubscribe");
  auto& list = slot.subscriptions;
  // An entry already marked during a firing does not match, so removing it twice counts as not
  // subscribed.
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& s) { return !s->removed && s->id == token.id; });
  if (it != list.end()) return Erase(slot, it);
  if (required) throw Error("Unsubscribe of a handler that is not subscribed to signal " + token.type.Name());
  return false;
}

std::size_t SignalBus::Count(TypeId type) const {
  const Slot* slot = FindSlot(type);
  if (!slot) return 0;
  return static_cast<std::size_t>(
      std::count_if(slot->subscriptions.begin(), slot->subscriptions.end(), [](const auto& s) { return !s->removed; }));
}

SignalBus& InstallSignalBus(Container& container) {
  container.Bind<SignalBus>().AsSingle();
  return container.Resolve<SignalBus>();
}

}  // namespace platform::di
