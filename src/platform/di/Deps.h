#pragma once
// How a class tells the container what it needs (C++ has no reflection).
//
// Constructor dependencies, named once, next to the constructor:
//
//   class LevelController {
//    public:
//     using Deps = di::Deps<DataController&, EconomyController*, std::vector<IUnlockService*>>;
//     LevelController(DataController& data, EconomyController* economy, std::vector<IUnlockService*> all);
//   };
//
// A class without Deps is built with its default constructor. A derived class inherits its base's Deps
// unless it declares its own. The kinds of dependency (for Deps and for injection-method parameters):
//   U& / const U&               required; a missing binding is a di::Error
//   U*                          optional; nullptr when nothing is bound
//   std::vector<U*>             every binding of U, in binding order (this context first, then parents)
//   Container&                  the container that builds the object
//   di::Id<"name", U&> / <.., U*>  the binding of U with that id (converts to U& / U*)
//   U (by value)                only from extra arguments (WithArguments, Instantiate, Factory::Create)
// Extra arguments are matched by exact type before the container is asked (see Container.h).
//
// Interfaces for BindInterfacesAndSelfTo<T>() / BindInterfacesTo<T>(): the lifecycle interfaces
// (Lifecycle.h) that T derives from are found by the compiler; any other interface T wants to be bound
// under is listed once in the class:
//
//   class EconomyController : public di::IInitializable, public di::ITickable, public IEconomy {
//    public:
//     using Interfaces = di::List<IEconomy>;
//   };
//
// Injection methods (Construct/Inject of scene components, settings assets and some plain classes) run
// after construction, for classes that derive from IInjectable. The override names each method once;
// its parameters are resolved from their types. Call the base class's override first, so a base's
// methods run before the derived class's:
//
//   void InjectDependencies(di::Injector& injector) override {
//     BaseView::InjectDependencies(injector);
//     injector.Invoke(*this, &HudView::Construct);
//     raycastLock_ = &injector.Resolve<Canvas>("UIRaycastLock");   // an id-tagged field
//   }
#include <algorithm>
#include <cstddef>
#include <string_view>

namespace platform::di {

class Injector;

template <class... D>
struct Deps {};

template <class... T>
struct List {};

// A string usable as a template argument: di::Id<"UIRaycastLock", Canvas&>.
template <std::size_t N>
struct FixedString {
  char text[N]{};
  constexpr FixedString(const char (&s)[N]) { std::copy_n(s, N, text); }
  constexpr std::string_view View() const { return {text, N - 1}; }
};

template <FixedString Name, class T>
struct Id;

template <FixedString Name, class U>
struct Id<Name, U&> {
  U& value;
  static constexpr std::string_view kId = Name.View();
  operator U&() const { return value; }
  U* operator->() const { return &value; }
  U& operator*() const { return value; }
};

template <FixedString Name, class U>
struct Id<Name, U*> {
  U* value;
  static constexpr std::string_view kId = Name.View();
  operator U*() const { return value; }
  U* operator->() const { return value; }
  explicit operator bool() const { return value != nullptr; }
};

// Objects with injection methods. Injector is only valid during the call.
class IInjectable {
 public:
  virtual ~IInjectable() = default;
  virtual void InjectDependencies(Injector& injector) = 0;
};

}  // namespace platform::di
