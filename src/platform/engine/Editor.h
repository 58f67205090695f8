#pragma once
// Editor hooks as callable commands, for the authoring tools (tools/) and debug builds.
//
// GizmoSink: where Component::DrawGizmos draws: wire boxes, lines, spheres, each in the current
// colour. GizmoRecorder keeps them as a list (tools print or check them).
// CommandRegistry: commands by name. Component commands ("Execute", "Generate", "Render", "Clear",
// "Sorting.Sort", "UpdateLength", ...) are registered per component type and run on one component;
// menu commands ("Quellon/Tech Art/Texture Renderer Props", ...) are global. Running an unknown
// command, or a component command on a component of another type, returns false (logged). Every run is
// a catch-and-log boundary: a command that throws fails, logged. The game registers its commands where
// the components live (Sorting::RegisterCommands adds "Sorting.Sort"); a tool registers what it runs. Validation helpers run Validate on every component of an object tree.
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/engine/Color.h"

namespace platform::engine {

class Component;
class GameObject;

class GizmoSink {
 public:
  virtual ~GizmoSink() = default;
  virtual void SetColor(const Color& color) = 0;
  virtual void DrawLine(glm::vec3 from, glm::vec3 to) = 0;
  virtual void DrawWireCube(glm::vec3 center, glm::vec3 size) = 0;
  virtual void DrawWireSphere(glm::vec3 center, float radius) = 0;
  virtual void DrawSphere(glm::vec3 center, float radius) = 0;
};

class GizmoRecorder final : public GizmoSink {
 public:
  struct Shape {
    enum class Kind { Line, WireCube, WireSphere, Sphere } kind;
    Color color;
    glm::vec3 a{0.0f};  // from / centre
    glm::vec3 b{0.0f};  // to / size
    float radius = 0.0f;
  };
  void SetColor(const Color& color) override { color_ = color; }
  void DrawLine(glm::vec3 from, glm::vec3 to) override { shapes.push_back({Shape::Kind::Line, color_, from, to, 0}); }
  void DrawWireCube(glm::vec3 c, glm::vec3 size) override {
    shapes.push_back({Shape::Kind::WireCube, color_, c, size, 0});
  }
  void DrawWireSphere(glm::vec3 c, float r) override { shapes.push_back({Shape::Kind::WireSphere, color_, c, {}, r}); }
  void DrawSphere(glm::vec3 c, float r) override { shapes.push_back({Shape::Kind::Sphere, color_, c, {}, r}); }
  std::vector<Shape> shapes;

 private:
  Color color_ = Color::White();
};

class CommandRegistry {
 public:
  using ComponentCommand = std::function<void(Component&)>;
  using MenuCommand = std::function<void()>;

  // Registers `command` for components of exactly type T (and types derived from it).
  template <class T>
  void Register(std::string name, std::function<void(T&)> command) {
    componentCommands_[std::move(name)].push_back({typeid(T), [command = std::move(command)](Component& c) -> bool {
                                                     auto* t = dynamic_cast<T*>(&c);
                                                     if (!t) return false;
                                                     command(*t);
                                                     return true;
                                                   }});
  }
  void RegisterMenu(std::string path, MenuCommand command) { menu_[std::move(path)] = std::move(command); }

  bool Run(std::string_view name, Component& component) const;
  bool RunMenu(std::string_view path) const;
  std::vector<std::string> MenuPaths() const;

  // Runs Validate on every component of the object and its children (inactive included).
  static void ValidateTree(GameObject& root);
  // Runs DrawGizmos of every active component of the tree into the sink.
  static void DrawGizmosTree(GameObject& root, GizmoSink& sink);

 private:
  struct Entry {
    std::type_index type;
    std::function<bool(Component&)> run;
  };
  std::map<std::string, std::vector<Entry>, std::less<>> componentCommands_;
  std::map<std::string, MenuCommand, std::less<>> menu_;
};

CommandRegistry& GetCommands();

}  // namespace platform::engine
