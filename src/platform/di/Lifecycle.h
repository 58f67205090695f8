#pragma once
// The lifecycle interfaces a context drives.
//
// An object takes part in a lifecycle only when its binding lists the interface as a contract:
// BindInterfacesAndSelfTo<T>() and BindInterfacesTo<T>() do so for every one of these that T derives
// from, and Bind<IInitializable, ...>() names it explicitly. A plain Bind<T>() gets no calls even when
// T implements them, and nothing made by Instantiate() or a factory is ever called by the context.
// Every call is a catch-and-log boundary (platform::Guarded). Order: see Context.h.
namespace platform::di {

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

class ILateTickable {
 public:
  virtual ~ILateTickable() = default;
  virtual void LateTick() = 0;
};

class IFixedTickable {
 public:
  virtual ~IFixedTickable() = default;
  virtual void FixedTick() = 0;
};

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace platform::di
