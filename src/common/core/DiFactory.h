#pragma once
// The common library's base of factories: it keeps the container that built it and lets a derived
// factory make objects whose injection methods the container then runs.
//
// The container calls the injection method Inject(container) when it builds (or injects) the factory.
// CreateInternal<T>() makes a T with its parameterless constructor and has the container inject it;
// Inject(object) injects an existing one. Using either before the factory was injected is a
// programming error (std::logic_error).
#include <memory>
#include <stdexcept>

#include "platform/di/Container.h"
#include "platform/di/Deps.h"

namespace game::common {

class DiFactory : public platform::di::IInjectable {
 public:
  void InjectDependencies(platform::di::Injector& injector) override {
    injector.Invoke(*this, static_cast<void (DiFactory::*)(platform::di::Container&)>(&DiFactory::Inject));
  }
  void Inject(platform::di::Container& injected) { container = &injected; }

 protected:
  template <class T>
  std::unique_ptr<T> CreateInternal() {
    auto object = std::make_unique<T>();
    Inject(*object);
    return object;
  }

  template <class T>
  void Inject(T& object) {
    if (!container) throw std::logic_error("DiFactory used before its container injected it");
    container->Inject(object);
  }

  platform::di::Container* container = nullptr;
};

}  // namespace game::common
