/*
 * Looks up editor commands by name and runs them, and walks object trees for the Validate and
 * DrawGizmos hooks. Game code is called through Guarded, so a throw becomes a failed result here.
 */
#include "platform/engine/Editor.h"

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace platform::engine {

bool CommandRegistry::Run(std::string_view name, Component& component) const {
  auto it = componentCommands_.find(name);
  if (it != componentCommands_.end()) {
    // Several component types can share a command name. Entries are tried in registration order,
    // and the first whose cast fits the component ends the search; a throw ends it too.
    for (const Entry& e : it->second) {
      bool matched = false;
      if (!Guarded("editor command", [&] { matched = e.run(component); })) return false;
      if (matched) return true;
    }
  }
  log::Error("no command \"{}\" for the component on \"{}\"", name, component.GetName());
  return false;
}

bool CommandRegistry::RunMenu(std::string_view path) const {
  auto it = menu_.find(path);
  if (it == menu_.end()) {
    log::Error("no menu command \"{}\"", path);
    return false;
  }
  return Guarded("menu command", it->second);
}

std::vector<std::string> CommandRegistry::MenuPaths() const {
  std::vector<std::string> out;
  // The map is ordered, so the paths come out sorted.
  for (const auto& [path, cmd] : menu_) out.push_back(path);
  return out;
}

void CommandRegistry::ValidateTree(GameObject& root) {
  // The guard sits around each component, so one that throws does not keep the rest from being
  // validated.
  for (Component* c : root.GetComponentsInChildren<Component>(true)) Guarded("Validate", [&] { c->Validate(); });
}

void CommandRegistry::DrawGizmosTree(GameObject& root, GizmoSink& sink) {
  for (Component* c : root.GetComponentsInChildren<Component>(false))
    Guarded("DrawGizmos", [&] { c->DrawGizmos(sink); });
}

CommandRegistry& GetCommands() { return World::Current().GetCommands(); }

}  // namespace platform::engine
