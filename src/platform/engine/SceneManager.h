#pragma once
// Scenes as registered builders, loaded and unloaded over frames, each with its container context.
//
//   scenes.Register("Game", [](SceneSetup& s) {
//     GameObject& camera = GameObject::Create("Camera");        // goes into the scene being built
//     camera.AddComponent<CameraView>();
//     s.context.AddInstaller(std::make_unique<GameSceneInstaller>(s.scene));
//   });
//   scenes.Register("Ui", buildUi, {.parentScene = "Game"});     // Ui's context resolves from Game's
//
// Timing. Every load and unload runs in the frame's scene step (Runtime: after the platform events,
// before any game tick of the frame), never inside the call:
//   - LoadScene(name): single mode. At the next scene step every open scene is unloaded (contexts
//     ended, objects destroyed), then the scene is built and activated. Objects in the persistent
//     scene stay. (Deferred so that a scene's own start, which is where the game calls it, is never cut
//     short under its feet.)
//   - LoadSceneAsync(name, mode): the next scene step builds the scene (progress 0.9). If activation
//     is allowed then, it activates in that same step; otherwise it waits at 0.9, and activates in the
//     scene step of a frame after the one in which AllowSceneActivation was set. A load therefore takes
//     at least one frame, and a held load activates only after the code that allowed it has resumed.
//     Single mode unloads the other scenes at activation.
//   - UnloadSceneAsync(name): at the next scene step the scene's context ends (Dispose), then its
//     objects are destroyed with their callbacks.
// Activation of a scene, in this order: its context starts (installers bind; the scene's components
// are injected in hierarchy order, inactive ones included; non-lazy bindings are created; the scene is
// activated, so Awake and OnEnable run for its active objects; Initialize), SceneLoaded is raised, the
// operation completes. A context that fails to start (a configuration error) is logged; the scene then
// stays loaded but inactive, its operation is Failed and SceneFailed is raised (as for a builder that
// throws). Objects created while the context starts
// (template copies of bindings, pools' group objects) are placed into the scene.
//
// Contexts: a scene's context has as parent the context of the loaded scene named by
// SceneOptions::parentScene, else the project context (SetProjectContext). Container ticks run in
// TickContexts/LateTickContexts/FixedTickContexts: the project context first, then each scene's in load
// order, from the frame after its activation on.
//
// The active scene (where new root objects go) is the first activated scene; a single-mode load makes
// the new scene active; when the active scene unloads, the first remaining one takes over.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Context.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Scene.h"

namespace platform::engine {

class World;

enum class LoadSceneMode { Single, Additive };

// What a scene builder works with: the scene being built (new root objects go there) and its context
// (attach the scene's installers).
struct SceneSetup {
  Scene& scene;
  di::Context& context;
};
using SceneBuilder = std::function<void(SceneSetup&)>;

struct SceneOptions {
  std::string parentScene;  // empty: the project context
};

class SceneManager {
 public:
  explicit SceneManager(World& world);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  void Register(std::string name, SceneBuilder builder, SceneOptions options = {});
  bool IsRegistered(std::string_view name) const;

  // The process context: parent of the scene contexts, injector of the persistent scene, ticked first.
  void SetProjectContext(di::Context* context);
  di::Context* ProjectContext() const { return project_; }
  // Sets and starts the project context; objects its bindings create go to the persistent scene. A
  // configuration error propagates (the program cannot start).
  void StartProjectContext(di::Context& context);

  void LoadScene(std::string_view name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

  // Activated scenes in load order.
  std::vector<Scene*> LoadedScenes() const;
  int SceneCount() const { return static_cast<int>(LoadedScenes().size()); }
  // A loaded (activated) scene by name; nullptr when none.
  Scene* GetSceneByName(std::string_view name) const;
  Scene* ActiveScene() const;
  void SetActiveScene(Scene& scene);
  // The context of a loaded or built scene; nullptr when none.
  di::Context* ContextOf(const Scene& scene) const;

  Event<Scene&> SceneLoaded;
  Event<const std::string&> SceneUnloaded;
  // A scene whose builder threw or whose context failed to start (name, what went wrong: the
  // container's error names the type and the context), raised after its operation is Failed.
  Event<const std::string&, const std::string&> SceneFailed;

  // ---- driven by the frame (Runtime) and the world
  void Step();
  void TickContexts();
  void LateTickContexts();
  void FixedTickContexts();
  // Ends every scene at once, newest first (teardown).
  void UnloadAll();

 private:
  struct Entry;
  struct Op {
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool unload = false;
    std::shared_ptr<AsyncOperation> operation;
    Scene* built = nullptr;
  };
  struct Registration {
    SceneBuilder builder;
    SceneOptions options;
  };

  std::shared_ptr<AsyncOperation> Enqueue(std::string_view name, LoadSceneMode mode, bool unload);
  bool Build(Op& op);
  void Activate(Op& op);
  void Unload(Entry& entry);
  void UnloadAllExcept(Entry* keep);
  Entry* FindEntry(const Scene* scene) const;
  template <class M>
  void TickAll(M method);

  World& world_;
  std::unordered_map<std::string, Registration> registry_;
  std::vector<std::unique_ptr<Entry>> scenes_;  // built or activated, in load order
  std::deque<Op> ops_;                          // stable addresses: a step may enqueue more
  di::Context* project_ = nullptr;
  std::unique_ptr<IComponentInjector> projectInjector_;
  Scene* active_ = nullptr;
  bool stepping_ = false;
};

SceneManager& GetSceneManager();

}  // namespace platform::engine
