#pragma once
// A simple CPU particle emitter for confetti and bursts; the renderer draws Particles(): in the 3D
// scene, or, for a system on an object under a UI canvas, with the UI at its place in the canvas's
// order (widgets/DrawList.h; its positions and sizes are then canvas units).
//
// Play() starts emitting; on a system that is already playing it does nothing (no restart), so Play
// and Stop may be called every frame. Stop() ends emission at once and clears the live particles
// (confetti stops on the spot); IsPlaying() is then false. A non-looping system stops emitting after
// `duration` and stays playing until its last particle died. Deactivating the object stops the system;
// activating an object whose system has playOnAwake starts it.
//
// Each frame (after LateUpdate) an active, enabled, playing system advances by the frame time:
// continuous emission at rateOverTime per second, bursts at their times within each cycle of
// `duration`, gravity times gravityModifier, colour and size over lifetime. Shapes emit from the
// transform: Cone along local +Z within `shapeAngle` degrees, Sphere in all directions from within
// `shapeRadius`, Box from within `boxSize` along +Z. In World simulation space particles keep their
// world positions when the object moves; in Local space they move with it (the renderer applies the
// transform). Emission stops at maxParticles. The random source is seeded from randomSeed (0: from the
// process random), so a seeded system is deterministic.
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <random>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Gradient.h"

namespace platform::engine {

struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  Color startColor = Color::White();
  Color color = Color::White();
  float startSize = 1.0f;
  float size = 1.0f;
  float rotation = 0.0f;  // degrees
  float angularVelocity = 0.0f;
  float age = 0.0f;
  float lifetime = 1.0f;
};

struct ParticleBurst {
  float time = 0.0f;
  int count = 10;
};

enum class ParticleShape { Cone, Sphere, Box };
enum class SimulationSpace { Local, World };

class ParticleSystem : public Component {
 public:
  ParticleSystem();
  ~ParticleSystem() override;
  // Every particle system of the world, in creation order (the renderer draws the playing ones).
  static const std::vector<ParticleSystem*>& All();

  // ---- settings (designer data)
  float duration = 5.0f;
  bool looping = true;
  bool playOnAwake = true;
  float startLifetimeMin = 5.0f, startLifetimeMax = 5.0f;
  float startSpeedMin = 5.0f, startSpeedMax = 5.0f;
  float startSizeMin = 1.0f, startSizeMax = 1.0f;
  float startRotationMin = 0.0f, startRotationMax = 0.0f;
  float angularVelocityMin = 0.0f, angularVelocityMax = 0.0f;
  Color startColorA = Color::White(), startColorB = Color::White();  // random between the two
  float gravityModifier = 0.0f;
  int maxParticles = 1000;
  SimulationSpace simulationSpace = SimulationSpace::Local;
  float rateOverTime = 10.0f;
  std::vector<ParticleBurst> bursts;
  ParticleShape shape = ParticleShape::Cone;
  float shapeAngle = 25.0f;
  float shapeRadius = 1.0f;
  glm::vec3 boxSize{1.0f};
  std::optional<Gradient> colorOverLifetime;
  std::optional<AnimationCurve> sizeOverLifetime;
  std::uint32_t randomSeed = 0;

  // ---- control
  void Play();
  void Stop();
  void Clear() { particles_.clear(); }
  void Emit(int count);
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return emitting_; }
  float Time() const { return time_; }

  // Advances by dt seconds (the frame calls it; tests and tools may too).
  void Simulate(float dt);

  const std::vector<Particle>& Particles() const { return particles_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float Random(float a, float b);
  void EmitOne();

  std::vector<Particle> particles_;
  std::mt19937 rng_;
  bool seeded_ = false;
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0.0f;
  float emitCarry_ = 0.0f;
};

}  // namespace platform::engine
