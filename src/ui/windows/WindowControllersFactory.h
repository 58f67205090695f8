#pragma once
// Creates window controllers through the Ui scene's container: Create<T>() builds a T with its
// constructor dependencies resolved and then runs its injection methods (a window controller creates its
// view and subscribes to its events there). The result is the caller's: it is never registered with the
// container, so the container never initialises or disposes it. A Ui-scene single of the window system.
#include <memory>

#include "platform/di/Container.h"

namespace game::ui {

class WindowControllersFactory {
 public:
  using Deps = platform::di::Deps<platform::di::Container&>;
  explicit WindowControllersFactory(platform::di::Container& container) : container_(container) {}

  template <class T>
  std::unique_ptr<T> Create() {
    return container_.Instantiate<T>();
  }

 private:
  platform::di::Container& container_;
};

}  // namespace game::ui
