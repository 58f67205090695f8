/*
 * Looks up bindings and turns them into objects for the templates in the header. AddBinding
 * records each binding in declaration order and indexes it by contract type; ResolveRaw and
 * ResolveAllRaw use that index, walk up the parents and hand every match to ObjectOf, which
 * creates or reuses the object. Creation re-enters ResolveRaw for the dependencies, with building_
 * as the stack of bindings in progress. CloseBindings ends the binding phase, and DestroyOwned
 * ends the container, after which ObjectOf throws.
 */
#include "platform/di/Container.h"

#include <algorithm>

namespace platform::di {

namespace {

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

std::string Describe(TypeId type, std::string_view id) {
  std::string text = type.Name();
  if (!id.empty()) text += " with id \"" + std::string(id) + "\"";
  return text;
}

std::string SearchedContexts(const Container* c) {
  std::string text;
  for (; c; c = c->Parent()) {
    if (!text.empty()) text += ", ";
    text += Quoted(c->Name());
  }
  return text;
}

// An unconditional binding also matches a named consumer, so beside a WhenInjectedInto binding for
// that same class the count is 2 and a single resolve is ambiguous. A null consumer (a direct
// Container::Resolve) never matches a conditional binding.
bool Matches(const detail::Binding& b, std::string_view id, const std::type_info* consumer) {
  if (b.id != id) return false;
  if (b.whenInjectedInto && !(consumer && *b.whenInjectedInto == *consumer)) return false;
  return true;
}

}  // namespace

// ---- detail -----------------------------------------------------------------------------------------
namespace detail {

void Arguments::CheckAllUsed(const std::type_info& target, const std::string& context) const {
  for (const auto& s : slots_) {
    if (!s.used)
      throw Error("extra argument of type " + s.type.Name() + " was not used by " + Demangle(target) + " in context " +
                  Quoted(context) + " (arguments match by exact type)");
  }
}

int Binding::ContractIndex(TypeId type) const {
  for (std::size_t i = 0; i < contracts.size(); ++i)
    if (contracts[i].type == type) return static_cast<int>(i);
  return -1;
}

}  // namespace detail

// ---- Container --------------------------------------------------------------------------------------
Container::Container(std::string name, Container* parent) : name_(std::move(name)), parent_(parent) {}

Container::~Container() { DestroyOwned(); }

detail::Binding& Container::AddBinding(std::vector<TypeId> contracts) {
  if (closed_)
    throw Error("Bind of " + contracts.front().Name() + " after context " + Quoted(name_) +
                " started: bind in an installer");
  auto binding = std::make_unique<detail::Binding>();
  // Interface lists can repeat a type. Contracts A, A, B are stored as A, B; indexing A twice
  // would make one binding look like two matches. The cast stays null until SetConcrete fills it.
  for (TypeId t : contracts)
    if (binding->ContractIndex(t) < 0) binding->contracts.push_back({t, nullptr});
  detail::Binding& b = *binding;
  bindings_.push_back(std::move(binding));
  for (std::size_t i = 0; i < b.contracts.size(); ++i)
    index_[b.contracts[i].type].emplace_back(&b, static_cast<int>(i));
  return b;
}

// With multiple inheritance a base subobject can have a different address from the whole object,
// so the void pointer must go through the cast recorded for that contract.
void* Container::Cast(const detail::Binding& binding, int contract, void* concrete) {
  return binding.contracts[static_cast<std::size_t>(contract)].cast(concrete);
}

void* Container::ResolveRaw(TypeId type, std::string_view id, const std::type_info* consumer, bool optional) {
  for (Container* c = this; c; c = c->parent_) {
    auto it = c->index_.find(type);
    if (it == c->index_.end()) continue;
    std::pair<detail::Binding*, int> found{nullptr, -1};
    int count = 0;
    for (const auto& entry : it->second) {
      if (!Matches(*entry.first, id, consumer)) continue;
      if (!found.first) found = entry;
      ++count;
    }
    if (count == 1) {
      // The container that holds the binding builds the object, so its dependencies are looked up
      // from there upwards, not from the child that asked, and ownership stays there too.
      void* object = c->ObjectOf(*found.first);
      return Cast(*found.first, found.second, object);
    }
    if (count > 1)
      throw Error(std::to_string(count) + " bindings of " + Describe(type, id) + " match in context " +
                  Quoted(c->name_) + (consumer ? " for " + Demangle(*consumer) : std::string()) +
                  ": inject a list (std::vector<T*>) or tell them apart by id or WhenInjectedInto");
  }
  // Optional covers only the absence of a match; ambiguity and creation failures still throw.
  if (optional) return nullptr;
  throw Error("no binding of " + Describe(type, id) + " in context " + Quoted(name_) + " (searched " +
              SearchedContexts(this) + ")" + (consumer ? ", needed by " + Demangle(*consumer) : std::string()));
}

std::vector<void*> Container::ResolveAllRaw(TypeId type, std::string_view id, const std::type_info* consumer) {
  std::vector<void*> out;
  for (Container* c = this; c; c = c->parent_) {
    auto it = c->index_.find(type);
    if (it == c->index_.end()) continue;
    // A copy: a constructor that takes the Container& may add bindings while installing.
    auto entries = it->second;
    for (const auto& entry : entries)
      if (Matches(*entry.first, id, consumer))
        out.push_back(Cast(*entry.first, entry.second, c->ObjectOf(*entry.first)));
  }
  return out;
}

void* Container::ObjectOf(detail::Binding& b) {
  if (ended_) throw Error("context " + Quoted(name_) + " has ended: cannot provide " + b.contracts.front().type.Name());
  if (b.scope == detail::Scope::Single && b.single) return b.single;
  if (!b.create)
    throw Error("binding of " + b.contracts.front().type.Name() + " in context " + Quoted(name_) +
                " has no source: add To<Impl>(), FromInstance() or FromMethod()");
  // If A needs B and B needs A, building_ holds A, B when A is requested again, and the message
  // reads A -> B -> A.
  if (std::find(building_.begin(), building_.end(), &b) != building_.end()) {
    std::string chain;
    for (const detail::Binding* p : building_) chain += p->concrete.Name() + " -> ";
    chain += b.concrete.Name();
    throw Error("circular dependency in context " + Quoted(name_) + ": " + chain);
  }
  building_.push_back(&b);
  void* object = nullptr;
  try {
    object = b.create(*this, b);
  } catch (...) {
    // Without this pop, a later attempt after a failed creation would be reported as circular.
    building_.pop_back();
    throw;
  }
  building_.pop_back();
  // Stored before afterCreate runs, so a hook that resolves this single gets this object instead
  // of creating another.
  if (b.scope == detail::Scope::Single) b.single = object;
  if (b.afterCreate) b.afterCreate(*this, b, object);
  return object;
}

void Container::ResolveEveryBinding() {
  for (std::size_t i = 0; i < bindings_.size(); ++i) StartObject(*bindings_[i]);
}

void* Container::StartObject(detail::Binding& b) {
  if (b.scope == detail::Scope::Single) return ObjectOf(b);
  // Keeps one transient object for the container's own use, so repeated calls return it while
  // consumers still get new ones.
  if (!b.startObject) b.startObject = ObjectOf(b);
  return b.startObject;
}

void Container::CloseBindings() {
  closed_ = true;
  for (const auto& b : bindings_) {
    if (!b->create)
      throw Error("binding of " + b->contracts.front().type.Name() + " in context " + Quoted(name_) +
                  " has no source: add To<Impl>(), FromInstance() or FromMethod()");
    // Checked here because the binder calls may come in any order; only To sets constructs.
    if (b->arguments && !b->constructs)
      throw Error("binding of " + b->contracts.front().type.Name() + " in context " + Quoted(name_) +
                  ": WithArguments needs an object the container constructs (not FromInstance/FromMethod)");
  }
}

void Container::DestroyOwned() {
  ended_ = true;
  for (auto& b : bindings_) {
    b->single = nullptr;
    b->startObject = nullptr;
  }
  // One at a time from the back: a destructor may still reach objects created before it.
  while (!owned_.empty()) {
    // Moved out and popped first, so the destructor runs when owned_ no longer lists the object.
    auto last = std::move(owned_.back());
    owned_.pop_back();
    last.reset();
  }
}

}  // namespace platform::di
