#pragma once
// Makes the floor views of the location screen: Create() instantiates the floor template under the
// floors' parent, injected from the container that built the factory (so every model button gets its
// DataController), and returns the copy's FloorView. The copies belong to the scene. Built on the
// common library's DiFactory; the Ui scene binds it as a single with the template and the parent.
// Main thread.
#include "common/core/DiFactory.h"
#include "platform/di/Deps.h"
#include "platform/engine/Template.h"

namespace platform::engine {
class Transform;
}

namespace game::gameplay {

class FloorView;

class FloorFactory final : public common::DiFactory {
 public:
  using Deps = platform::di::Deps<platform::di::Container&, platform::engine::Transform&, platform::engine::Template>;
  FloorFactory(platform::di::Container& container, platform::engine::Transform& floorParent,
               platform::engine::Template floorTemplate);

  FloorView& Create();

 private:
  platform::di::Container& container_;
  platform::engine::Transform& floorParent_;
  platform::engine::Template floorTemplate_;
};

}  // namespace game::gameplay
