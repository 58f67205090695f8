#pragma once
// The dependency-injection container of one context: bindings, resolution, building and injecting.
//
// Installers declare bindings; every binding keeps its declaration order, which is the order of
// non-lazy creation and of the lifecycle calls (Context.h). The container owns every object it builds
// (singles, transients handed to consumers, instances bound through unique_ptr) and destroys them in
// reverse creation order when its context ends; consumers hold references. Objects from Instantiate()
// and factories belong to the caller (std::unique_ptr) and never get lifecycle calls.
//
// Binding kinds (an installer's InstallBindings):
//   c.Bind<DataContainer>().AsSingle();                           self
//   c.Bind<IGdprChecker>().To<GdprChecker>().AsSingle().NonLazy();  to an implementation
//   c.Bind<SupportMessenger, di::IInitializable>().To<AndroidSupportMessenger>().AsSingle();
//   c.BindInterfacesAndSelfTo<AppController>().AsSingle().NonLazy();  self + interfaces (Deps.h)
//   c.BindInterfacesTo<QualityController>().AsSingle().NonLazy();      interfaces only
//   c.Bind<EventBuffer>().AsTransient();                          a new object for every consumer
//   c.Bind<LocationData>().FromInstance(*locationData);           not owned (the installer holds it)
//   c.Bind<Settings>().FromInstance(std::make_unique<Settings>()); owned by the context
//   c.Bind<GameRemoteConfig>().FromMethod([](Container& c) { ... return std::make_unique<...>(); }).AsSingle();
//   c.Bind<Canvas>().WithId("UIRaycastLock").FromInstance(*canvas);  id-tagged
//   c.Bind<IAnalyticsNetwork>().To<ProductNetwork>().AsSingle();  several: consumers take a list
//   c.Bind<FloorFactory>().AsSingle().WithArguments(floorTemplate, floorParent);  extra arguments
//   c.Bind<IClaimCommand>().To<ClaimAchievement>().AsSingle().WhenInjectedInto<AchievementItem>();
//   c.BindMemoryPool<FlyMoneyMemoryPool>(20);                     MemoryPool.h
// The default scope is transient (as for any binding that names no scope); an instance binding is
// always the same object, bound as it is: the container does not run its injection methods (the
// engine injects scene components; a FromMethod that copies an asset injects the copy itself with
// c.Inject). Bind<A, B>() binds one object under several contracts. FromMethod's function takes the Container& (or
// nothing) and returns a std::unique_ptr<U> (owned), a U* or a U& (not owned); a null result is a di::Error.
//
// Resolution: Resolve<T>(id) looks for bindings of T with exactly that id (empty = no id) in this
// container, then in the parents. The nearest container with a match decides: one match is the
// object; several are a di::Error (ask for a list). ResolveAll<T>() collects the matches of this
// container, then of each parent, in binding order. A WhenInjectedInto<C>() binding matches only while
// building or injecting an object whose exact class is C. The container itself resolves as Container&.
// Failures throw di::Error naming the type (demangled), the context and the consumer: a missing or
// ambiguous binding, a circular dependency, an extra argument no dependency used, a Bind after the
// context started.
//
// Extra arguments (WithArguments, Instantiate, Factory::Create) are offered to the constructor's and
// injection methods' dependencies first, each used once, matched by exact type: a U& dependency takes
// an argument of type U, U* (not null) or std::reference_wrapper<U>; a U* dependency takes U* or U; a
// by-value U takes U. Every argument must be used.
//
// Main thread only.
//
// Sections: detail::Arguments · detail::Binding · Injector · Binder · Container · implementations.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/di/Deps.h"
#include "platform/di/Error.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/TypeId.h"

namespace platform::di {

class Container;
class Context;
template <class Contracts>
class Binder;

// ---- detail::Arguments ------------------------------------------------------------------------------
namespace detail {

// The extra arguments of one construction: typed pointers to values that outlive it.
class Arguments {
 public:
  void Add(TypeId type, void* value) { slots_.push_back({type, value, false}); }

  // For U& and U* dependencies: the matching argument's object (which may be null when it was given as
  // a null pointer), or nothing when no unused argument matches.
  template <class U>
  std::optional<U*> TakeRef();
  // For by-value dependencies: the argument of exactly type U, or null.
  template <class U>
  const U* TakeValue();

  // Throws di::Error when an argument was not used by the object of type `target`.
  void CheckAllUsed(const std::type_info& target, const std::string& context) const;

 private:
  struct Slot {
    TypeId type;
    void* value;
    bool used;
  };
  std::vector<Slot> slots_;
};

// ---- detail::Binding --------------------------------------------------------------------------------
enum class Scope { Transient, Single };

struct Binding {
  struct Contract {
    TypeId type;
    void* (*cast)(void*) = nullptr;  // concrete object -> contract subobject
  };
  using CreateFn = std::function<void*(Container&, Binding&)>;  // returns the concrete object

  std::vector<Contract> contracts;
  TypeId concrete;
  std::string id;
  const std::type_info* whenInjectedInto = nullptr;
  Scope scope = Scope::Transient;
  bool nonLazy = false;
  bool constructs = false;  // built by the container (To / self), so extra arguments apply
  CreateFn create;
  std::function<void(Arguments&)> arguments;
  std::function<void(Container&, Binding&, void*)> afterCreate;
  void* single = nullptr;
  void* startObject = nullptr;  // the object a context created for non-lazy / lifecycle use

  int ContractIndex(TypeId type) const;
};

template <class X, class U>
void* CastTo(void* p) {
  return static_cast<void*>(static_cast<X*>(static_cast<U*>(p)));
}

template <class T>
concept HasDeps = requires {
  typename T::Deps;
};

template <class T>
concept Buildable = std::is_class_v<T> && !std::is_abstract_v<T> && (HasDeps<T> || std::is_default_constructible_v<T>);

}  // namespace detail

// ---- Injector ---------------------------------------------------------------------------------------
// Resolves the dependencies of one object being built or injected: its extra arguments first, then the
// container (with the object's class as the consumer for WhenInjectedInto). Valid during the call only.
class Injector {
 public:
  Injector(Container& container, const std::type_info& consumer, detail::Arguments* arguments)
      : container_(container), consumer_(consumer), arguments_(arguments) {}

  Container& GetContainer() const { return container_; }
  const std::type_info& Consumer() const { return consumer_; }

  template <class T>
  T& Resolve(std::string_view id = {});
  template <class T>
  T* TryResolve(std::string_view id = {});
  template <class T>
  std::vector<T*> ResolveAll(std::string_view id = {});
  // A by-value dependency: only from the extra arguments.
  template <class T>
  T Argument();

  // Calls obj.method(deps...), each parameter resolved by its type (Deps.h lists the kinds).
  template <class Obj, class C, class R, class... P>
  void Invoke(Obj& obj, R (C::*method)(P...));
  template <class Obj, class C, class R, class... P>
  void Invoke(Obj& obj, R (C::*method)(P...) noexcept);

 private:
  Container& container_;
  const std::type_info& consumer_;
  detail::Arguments* arguments_;
};

namespace detail {

// How one declared dependency is obtained.
template <class D>
struct Dep {  // by value: an extra argument
  using Result = D;
  static D Get(Injector& in) { return in.Argument<D>(); }
};
template <class U>
struct Dep<U&> {
  using Result = U&;
  static U& Get(Injector& in) { return in.Resolve<U>(); }
};
template <class U>
struct Dep<U*> {
  using Result = U*;
  static U* Get(Injector& in) { return in.TryResolve<U>(); }
};
template <class U>
struct Dep<std::vector<U*>> {
  using Result = std::vector<U*>;
  static std::vector<U*> Get(Injector& in) { return in.ResolveAll<U>(); }
};
template <class U>
struct Dep<const std::vector<U*>&> : Dep<std::vector<U*>> {};
template <FixedString N, class U>
struct Dep<Id<N, U&>> {
  using Result = Id<N, U&>;
  static Result Get(Injector& in) { return Result{in.Resolve<U>(N.View())}; }
};
template <FixedString N, class U>
struct Dep<Id<N, U*>> {
  using Result = Id<N, U*>;
  static Result Get(Injector& in) { return Result{in.TryResolve<U>(N.View())}; }
};

template <class T, class... D>
std::unique_ptr<T> ConstructWith(Injector& in, Deps<D...>*) {
  // Braced initialisation resolves the dependencies left to right, so lazy ones are created in order.
  std::tuple<typename Dep<D>::Result...> values{Dep<D>::Get(in)...};
  return std::apply([](auto&&... v) { return std::make_unique<T>(std::forward<decltype(v)>(v)...); },
                    std::move(values));
}

template <class T>
std::unique_ptr<T> Construct(Injector& in) {
  if constexpr (HasDeps<T>) {
    return ConstructWith<T>(in, static_cast<typename T::Deps*>(nullptr));
  } else {
    static_assert(std::is_default_constructible_v<T>,
                  "declare the constructor's dependencies: using Deps = di::Deps<...>;");
    return std::make_unique<T>();
  }
}

// Type lists for "with interfaces".
template <class... L>
struct ConcatT;
template <>
struct ConcatT<> {
  using type = List<>;
};
template <class... A>
struct ConcatT<List<A...>> {
  using type = List<A...>;
};
template <class... A, class... B, class... R>
struct ConcatT<List<A...>, List<B...>, R...> {
  using type = typename ConcatT<List<A..., B...>, R...>::type;
};
template <class... L>
using Concat = typename ConcatT<L...>::type;

template <bool B, class T>
using ListIf = std::conditional_t<B, List<T>, List<>>;

template <class T>
using LifecycleOf = Concat<ListIf<std::is_base_of_v<IInitializable, T>, IInitializable>,
                           ListIf<std::is_base_of_v<ITickable, T>, ITickable>,
                           ListIf<std::is_base_of_v<ILateTickable, T>, ILateTickable>,
                           ListIf<std::is_base_of_v<IFixedTickable, T>, IFixedTickable>,
                           ListIf<std::is_base_of_v<IDisposable, T>, IDisposable>>;

template <class T>
struct DeclaredInterfaces {
  using type = List<>;
};
template <class T>
requires requires { typename T::Interfaces; }
struct DeclaredInterfaces<T> {
  using type = typename T::Interfaces;
};

template <class T>
using InterfacesOf = Concat<LifecycleOf<T>, typename DeclaredInterfaces<T>::type>;

template <class L>
struct ListSize;
template <class... T>
struct ListSize<List<T...>> : std::integral_constant<std::size_t, sizeof...(T)> {};

}  // namespace detail

// ---- Binder -----------------------------------------------------------------------------------------
// The fluent set-up of one binding; every call changes the binding at once (its place in the order is
// fixed by Bind).
template <class... C>
class Binder<List<C...>> {
 public:
  Binder(Container& container, detail::Binding& binding) : container_(container), binding_(binding) {}

  template <class Impl>
  Binder& To();
  template <class U>
  Binder& FromInstance(U& instance);
  template <class U>
  Binder& FromInstance(std::unique_ptr<U> instance);
  template <class F>
  Binder& FromMethod(F method);

  Binder& AsSingle() {
    binding_.scope = detail::Scope::Single;
    return *this;
  }
  Binder& AsTransient() {
    binding_.scope = detail::Scope::Transient;
    return *this;
  }
  Binder& NonLazy() {
    binding_.nonLazy = true;
    return *this;
  }
  Binder& WithId(std::string id) {
    binding_.id = std::move(id);
    return *this;
  }
  template <class Consumer>
  Binder& WhenInjectedInto() {
    binding_.whenInjectedInto = &typeid(Consumer);
    return *this;
  }
  template <class... A>
  Binder& WithArguments(A&&... args);

 private:
  friend class Container;
  template <class U>
  void SetConcrete();

  Container& container_;
  detail::Binding& binding_;
};

// ---- Container --------------------------------------------------------------------------------------
class Container {
 public:
  explicit Container(std::string name = "Container", Container* parent = nullptr);
  ~Container();
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  const std::string& Name() const { return name_; }
  Container* Parent() const { return parent_; }

  template <class... C>
  Binder<List<C...>> Bind();
  template <class T>
  Binder<detail::Concat<List<T>, detail::InterfacesOf<T>>> BindInterfacesAndSelfTo();
  template <class T>
  Binder<detail::InterfacesOf<T>> BindInterfacesTo();
  // A pool bound as a non-lazy single, filled with initialSize items when it is created.
  template <class Pool>
  Binder<List<Pool>> BindMemoryPool(std::size_t initialSize);

  template <class T>
  T& Resolve(std::string_view id = {});
  template <class T>
  T* TryResolve(std::string_view id = {});
  template <class T>
  std::vector<T*> ResolveAll(std::string_view id = {});

  // Builds a T that needs no binding: constructor dependencies (args first), then injection methods.
  template <class T, class... A>
  std::unique_ptr<T> Instantiate(A&&... args);
  // Runs the injection methods of an existing object (nothing for a class that is not IInjectable).
  template <class T>
  void Inject(T& object);

  bool BindingsClosed() const { return closed_; }

  // Creates the object of every binding of this container that has none yet, in declaration order (a
  // single once; a transient one object, kept as for its lifecycle), so that a configuration error of
  // any binding, also of a lazy one nobody asked for yet, shows now as the di::Error naming it. For
  // start-up checks and tests; call it on a started context.
  void ResolveEveryBinding();

 private:
  friend class Injector;
  friend class Context;
  template <class Contracts>
  friend class Binder;

  detail::Binding& AddBinding(std::vector<TypeId> contracts);
  // One binding for all of `Contracts`, built as T when T can be built.
  template <class T, class Contracts>
  Binder<Contracts> BindContractsTo();
  void* ResolveRaw(TypeId type, std::string_view id, const std::type_info* consumer, bool optional);
  std::vector<void*> ResolveAllRaw(TypeId type, std::string_view id, const std::type_info* consumer);
  void* ObjectOf(detail::Binding& binding);
  void* StartObject(detail::Binding& binding);
  static void* Cast(const detail::Binding& binding, int contract, void* concrete);
  void CloseBindings();
  void DestroyOwned();

  template <class U>
  void Own(std::unique_ptr<U> object) {
    owned_.emplace_back(object.release(), [](void* p) { delete static_cast<U*>(p); });
  }
  template <class T>
  std::unique_ptr<T> Build(detail::Arguments& args);
  template <class T>
  static void* BuildOwned(Container& c, detail::Binding& b);

  std::string name_;
  Container* parent_;
  std::vector<std::unique_ptr<detail::Binding>> bindings_;
  std::unordered_map<TypeId, std::vector<std::pair<detail::Binding*, int>>> index_;
  std::vector<std::unique_ptr<void, void (*)(void*)>> owned_;
  std::vector<const detail::Binding*> building_;
  bool closed_ = false;
  bool ended_ = false;
};

// ---- implementations --------------------------------------------------------------------------------
namespace detail {

template <class U>
std::optional<U*> Arguments::TakeRef() {
  using V = std::remove_cv_t<U>;
  for (auto& s : slots_) {
    if (s.used) continue;
    if (s.type == TypeId::Of<V>()) {
      s.used = true;
      return static_cast<V*>(s.value);
    }
    if (s.type == TypeId::Of<V*>()) {
      s.used = true;
      return *static_cast<V**>(s.value);
    }
    if constexpr (std::is_const_v<U>) {
      if (s.type == TypeId::Of<const V*>()) {
        s.used = true;
        return *static_cast<const V**>(s.value);
      }
    }
    if (s.type == TypeId::Of<std::reference_wrapper<V>>()) {
      s.used = true;
      return &static_cast<std::reference_wrapper<V>*>(s.value)->get();
    }
  }
  return std::nullopt;
}

template <class U>
const U* Arguments::TakeValue() {
  for (auto& s : slots_) {
    if (!s.used && s.type == TypeId::Of<U>()) {
      s.used = true;
      return static_cast<const U*>(s.value);
    }
  }
  return nullptr;
}

}  // namespace detail

template <class T>
T& Injector::Resolve(std::string_view id) {
  if constexpr (std::is_same_v<std::remove_cv_t<T>, Container>) {
    return container_;
  } else {
    if (id.empty() && arguments_) {
      if (auto arg = arguments_->TakeRef<T>()) {
        if (!*arg)
          throw Error("null pointer given as the argument for " + TypeName<T>() + "& of " + Demangle(consumer_));
        return **arg;
      }
    }
    return *static_cast<T*>(container_.ResolveRaw(TypeId::Of<T>(), id, &consumer_, false));
  }
}

template <class T>
T* Injector::TryResolve(std::string_view id) {
  if (id.empty() && arguments_) {
    if (auto arg = arguments_->TakeRef<T>()) return *arg;
  }
  return static_cast<T*>(container_.ResolveRaw(TypeId::Of<T>(), id, &consumer_, true));
}

template <class T>
std::vector<T*> Injector::ResolveAll(std::string_view id) {
  std::vector<T*> out;
  for (void* p : container_.ResolveAllRaw(TypeId::Of<T>(), id, &consumer_)) out.push_back(static_cast<T*>(p));
  return out;
}

template <class T>
T Injector::Argument() {
  if (arguments_) {
    if (const T* v = arguments_->TakeValue<T>()) return *v;
  }
  throw Error("missing argument of type " + TypeName<T>() + " for " + Demangle(consumer_) + " in context \"" +
              container_.Name() + "\"");
}

template <class Obj, class C, class R, class... P>
void Injector::Invoke(Obj& obj, R (C::*method)(P...)) {
  static_assert(std::is_base_of_v<C, Obj>, "the method must belong to the object's class or a base");
  std::tuple<typename detail::Dep<P>::Result...> values{detail::Dep<P>::Get(*this)...};
  std::apply([&](auto&&... v) { (obj.*method)(std::forward<decltype(v)>(v)...); }, std::move(values));
}

template <class Obj, class C, class R, class... P>
void Injector::Invoke(Obj& obj, R (C::*method)(P...) noexcept) {
  static_assert(std::is_base_of_v<C, Obj>, "the method must belong to the object's class or a base");
  std::tuple<typename detail::Dep<P>::Result...> values{detail::Dep<P>::Get(*this)...};
  std::apply([&](auto&&... v) { (obj.*method)(std::forward<decltype(v)>(v)...); }, std::move(values));
}

template <class... C>
template <class U>
void Binder<List<C...>>::SetConcrete() {
  static_assert(((std::is_same_v<C, U> || std::is_base_of_v<C, U>)&&...),
                "the bound object must be of every contract type of the binding");
  binding_.concrete = TypeId::Of<U>();
  (void(binding_.contracts[binding_.ContractIndex(TypeId::Of<C>())].cast = &detail::CastTo<C, U>), ...);
}

template <class... C>
template <class Impl>
Binder<List<C...>>& Binder<List<C...>>::To() {
  static_assert(detail::Buildable<Impl>, "To<Impl>: Impl must be a concrete class with Deps or a default constructor");
  SetConcrete<Impl>();
  binding_.constructs = true;
  binding_.create = &Container::BuildOwned<Impl>;
  return *this;
}

template <class... C>
template <class U>
Binder<List<C...>>& Binder<List<C...>>::FromInstance(U& instance) {
  SetConcrete<U>();
  binding_.constructs = false;
  binding_.scope = detail::Scope::Single;
  void* p = static_cast<void*>(std::addressof(instance));
  binding_.create = [p](Container&, detail::Binding&) { return p; };
  return *this;
}

template <class... C>
template <class U>
Binder<List<C...>>& Binder<List<C...>>::FromInstance(std::unique_ptr<U> instance) {
  if (!instance) throw Error("FromInstance: null instance bound in context \"" + container_.Name() + "\"");
  SetConcrete<U>();
  binding_.constructs = false;
  binding_.scope = detail::Scope::Single;
  void* p = static_cast<void*>(instance.get());
  container_.Own(std::move(instance));
  binding_.create = [p](Container&, detail::Binding&) { return p; };
  return *this;
}

template <class... C>
template <class F>
Binder<List<C...>>& Binder<List<C...>>::FromMethod(F method) {
  auto fn = std::make_shared<F>(std::move(method));
  auto call = [fn](Container& c) -> decltype(auto) {
    if constexpr (std::is_invocable_v<F&, Container&>)
      return (*fn)(c);
    else
      return (*fn)();
  };
  using R = decltype(call(std::declval<Container&>()));
  binding_.constructs = false;
  if constexpr (std::is_lvalue_reference_v<R>) {
    using U = std::remove_reference_t<R>;
    SetConcrete<U>();
    binding_.create = [call](Container& c, detail::Binding&) -> void* {
      return static_cast<void*>(std::addressof(call(c)));
    };
  } else if constexpr (std::is_pointer_v<R>) {
    using U = std::remove_pointer_t<R>;
    SetConcrete<U>();
    binding_.create = [call](Container& c, detail::Binding&) -> void* {
      U* p = call(c);
      if (!p) throw Error("FromMethod of " + TypeName<U>() + " returned null in context \"" + c.Name() + "\"");
      return static_cast<void*>(p);
    };
  } else {
    static_assert(
        requires { typename R::element_type; }, "FromMethod: return std::unique_ptr<U>, U* or U&");
    using U = typename R::element_type;
    SetConcrete<U>();
    binding_.create = [call](Container& c, detail::Binding&) -> void* {
      std::unique_ptr<U> p = call(c);
      if (!p) throw Error("FromMethod of " + TypeName<U>() + " returned null in context \"" + c.Name() + "\"");
      void* raw = static_cast<void*>(p.get());
      c.Own(std::move(p));
      return raw;
    };
  }
  return *this;
}

template <class... C>
template <class... A>
Binder<List<C...>>& Binder<List<C...>>::WithArguments(A&&... args) {
  auto stored = std::make_shared<std::tuple<std::decay_t<A>...>>(std::forward<A>(args)...);
  binding_.arguments = [stored](detail::Arguments& out) {
    std::apply([&](auto&... v) { (out.Add(TypeId::Of<decltype(v)>(), static_cast<void*>(&v)), ...); }, *stored);
  };
  return *this;
}

template <class... C>
Binder<List<C...>> Container::Bind() {
  static_assert(sizeof...(C) > 0, "Bind needs at least one contract type");
  static_assert((!std::is_reference_v<C> && ...) && (!std::is_const_v<C> && ...),
                "contracts are plain types: Bind<IFoo>(), not Bind<IFoo&>()");
  Binder<List<C...>> binder(*this, AddBinding({TypeId::Of<C>()...}));
  if constexpr (sizeof...(C) == 1) {
    using T = std::tuple_element_t<0, std::tuple<C...>>;
    if constexpr (detail::Buildable<T>) binder.template To<T>();
  }
  return binder;
}

template <class T, class Contracts>
Binder<Contracts> Container::BindContractsTo() {
  return [this]<class... C>(List<C...>*) {
    Binder<List<C...>> binder(*this, AddBinding({TypeId::Of<C>()...}));
    if constexpr (detail::Buildable<T>) binder.template To<T>();
    return binder;
  }(static_cast<Contracts*>(nullptr));
}

template <class T>
Binder<detail::Concat<List<T>, detail::InterfacesOf<T>>> Container::BindInterfacesAndSelfTo() {
  return BindContractsTo<T, detail::Concat<List<T>, detail::InterfacesOf<T>>>();
}

template <class T>
Binder<detail::InterfacesOf<T>> Container::BindInterfacesTo() {
  static_assert(detail::ListSize<detail::InterfacesOf<T>>::value > 0,
                "BindInterfacesTo<T>: T implements no lifecycle interface and lists no Interfaces");
  return BindContractsTo<T, detail::InterfacesOf<T>>();
}

template <class Pool>
Binder<List<Pool>> Container::BindMemoryPool(std::size_t initialSize) {
  auto binder = Bind<Pool>();
  binder.AsSingle().NonLazy();
  binder.binding_.afterCreate = [initialSize](Container&, detail::Binding& b, void* concrete) {
    static_cast<Pool*>(Cast(b, 0, concrete))->Prewarm(initialSize);
  };
  return binder;
}

template <class T>
T& Container::Resolve(std::string_view id) {
  if constexpr (std::is_same_v<std::remove_cv_t<T>, Container>) {
    return *this;
  } else {
    return *static_cast<T*>(ResolveRaw(TypeId::Of<T>(), id, nullptr, false));
  }
}

template <class T>
T* Container::TryResolve(std::string_view id) {
  return static_cast<T*>(ResolveRaw(TypeId::Of<T>(), id, nullptr, true));
}

template <class T>
std::vector<T*> Container::ResolveAll(std::string_view id) {
  std::vector<T*> out;
  for (void* p : ResolveAllRaw(TypeId::Of<T>(), id, nullptr)) out.push_back(static_cast<T*>(p));
  return out;
}

template <class T>
std::unique_ptr<T> Container::Build(detail::Arguments& args) {
  Injector in(*this, typeid(T), &args);
  std::unique_ptr<T> object = detail::Construct<T>(in);
  if constexpr (std::is_base_of_v<IInjectable, T>) static_cast<IInjectable&>(*object).InjectDependencies(in);
  args.CheckAllUsed(typeid(T), name_);
  return object;
}

template <class T>
void* Container::BuildOwned(Container& c, detail::Binding& b) {
  detail::Arguments args;
  if (b.arguments) b.arguments(args);
  std::unique_ptr<T> object = c.Build<T>(args);
  void* raw = static_cast<void*>(object.get());
  c.Own(std::move(object));
  return raw;
}

template <class T, class... A>
std::unique_ptr<T> Container::Instantiate(A&&... args) {
  static_assert(detail::Buildable<T>, "Instantiate<T>: T must be a concrete class with Deps or a default constructor");
  detail::Arguments arguments;
  (arguments.Add(TypeId::Of<std::decay_t<A>>(), const_cast<void*>(static_cast<const void*>(std::addressof(args)))),
   ...);
  return Build<T>(arguments);
}

template <class T>
void Container::Inject(T& object) {
  if constexpr (std::is_base_of_v<IInjectable, T>) {
    IInjectable& injectable = object;
    Injector in(*this, typeid(injectable), nullptr);
    injectable.InjectDependencies(in);
  }
}

}  // namespace platform::di
