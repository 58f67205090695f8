/*
 * Builds the subsystems behind a World, advances the components the engine steps itself, and
 * forwards the World accessors to members reached through systems_. The two late-update hooks
 * share one helper that walks a component list: animators advance in the first, particles and then
 * audio sources in the second.
 */
#include "platform/engine/WorldSystems.h"

#include "platform/core/Guard.h"
#include "platform/engine/GameObject.h"

namespace platform::engine {

// Members are built in declaration order, so scenes comes after the other subsystems whatever the
// order here.
World::Systems::Systems(World& world) : application(world), templates(world), resources(world), scenes(world) {}
World::Systems::~Systems() = default;

namespace {
// Calls step(c) for every active and enabled component of the list, over a snapshot of handles (a step
// may create or destroy components).
template <class T, class F>
void ForEachLive(const std::vector<T*>& list, F step) {
  if (list.empty()) return;
  // A component created during the pass waits for the next one. One destroyed or disabled by an
  // earlier step is skipped, because both tests run just before each step.
  std::vector<Ref<T>> snapshot(list.begin(), list.end());
  for (const auto& ref : snapshot)
    if (T* c = ref.Get(); c && c->IsActiveAndEnabled()) Guarded("engine component step", [&] { step(*c); });
}
}  // namespace

void World::Systems::FixedStep(float) { physics.Step(); }

void World::Systems::BeforeLateUpdate(float dt) {
  ForEachLive(animators, [dt](Animator& a) { a.Advance(dt); });
}

void World::Systems::AfterLateUpdate(float dt) {
  ForEachLive(particles, [dt](ParticleSystem& p) { p.Simulate(dt); });
  ForEachLive(audioSources, [dt](AudioSource& s) { s.Advance(dt); });
}

SceneManager& World::Scenes() { return systems_->scenes; }
Templates& World::GetTemplates() { return systems_->templates; }
Resources& World::GetResources() { return systems_->resources; }
Input& World::GetInput() { return systems_->input; }
Application& World::GetApplication() { return systems_->application; }
ShaderGlobals& World::GetShaderGlobals() { return systems_->shaderGlobals; }
RenderSettings& World::GetRenderSettings() { return systems_->renderSettings; }
Graphics& World::GetGraphics() { return systems_->graphics; }
Physics& World::GetPhysics() { return systems_->physics; }
AudioSystem& World::GetAudio() { return systems_->audio; }
CommandRegistry& World::GetCommands() { return systems_->commands; }
RemoteSettings& World::GetRemoteSettings() { return systems_->remoteSettings; }

SceneManager& GetSceneManager() { return World::Current().Scenes(); }

}  // namespace platform::engine
