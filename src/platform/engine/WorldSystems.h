#pragma once
// Internal to the engine: the subsystems a World owns (see World.h), and the per-frame steps of the
// components that the world advances itself (Runtime.h tells where each runs).
#include <memory>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Editor.h"
#include "platform/engine/Input.h"
#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/RemoteSettings.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"

namespace platform::engine {

struct World::Systems {
  explicit Systems(World& world);
  ~Systems();

  Scene* ActiveScene() const { return scenes.ActiveScene(); }
  bool IsPlaying() const { return application.IsPlaying(); }
  void UnloadAllScenes() { scenes.UnloadAll(); }

  // Frame steps.
  void FixedStep(float dt);         // kinematic bodies
  void BeforeLateUpdate(float dt);  // animators
  void AfterLateUpdate(float dt);   // particles, audio sources

  Application application;
  Input input;
  Templates templates;
  Resources resources;
  ShaderGlobals shaderGlobals;
  RenderSettings renderSettings;
  Graphics graphics;
  Physics physics;
  AudioSystem audio;
  CommandRegistry commands;
  RemoteSettings remoteSettings;
  SceneManager scenes;

  // Components the world advances or looks up, in creation order.
  std::vector<Camera*> cameras;
  std::vector<MeshRenderer*> renderers;
  std::vector<Light*> lights;
  std::vector<Animator*> animators;
  std::vector<ParticleSystem*> particles;
  std::vector<AudioSource*> audioSources;
  std::vector<Rigidbody*> bodies;
};

}  // namespace platform::engine
