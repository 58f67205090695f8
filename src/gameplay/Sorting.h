#pragma once
// Sorting: an authoring component that renames the direct children of `parent` from names ending in a
// grid coordinate and orders them by it: by z, then y, then x (equal keys keep their order).
//
// A child name's part after the last "_" (the whole name without one) must read "x,y,z", optionally
// followed by "." and an integer that is added to z: "Brick_3,5,7" sorts as (3, 5, 7) and is renamed
// "3,5,7"; "Brick_3,5,7.2" ends as "3,5,9". Each coordinate is read as a number and truncated.
//
// What a caller may rely on: Sort() answers false, with the reason in `error`, at the first name that
// does not follow the format (renames already made stay); a child whose rebuilt name "x,y,z" differs
// from its name keeps its place. Validate() points `parent` at the component's own transform.
//
// RegisterCommands adds the editor command "Sorting.Sort" (engine/Editor.h) to a registry: it runs Sort
// on the component; a sort that fails makes the command fail, logged with its reason.
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace platform::engine {
class CommandRegistry;
class Transform;
}  // namespace platform::engine

namespace game::gameplay {

struct Indexes {
  int x = 0;
  int y = 0;
  int z = 0;
};

class Sorting final : public platform::engine::Component {
 public:
  platform::engine::Transform* parent = nullptr;
  std::vector<platform::engine::Transform*> childList;
  std::vector<std::string> names;
  std::vector<std::string> sortNames;
  std::vector<Indexes> indexList;

  static constexpr const char* kSortCommand = "Sorting.Sort";

  bool Sort(std::string* error = nullptr);
  void Validate() override;

  static void RegisterCommands(platform::engine::CommandRegistry& commands);
};

}  // namespace game::gameplay
