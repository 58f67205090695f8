/*
 * Emits particles from a shape, ages and moves them, and removes them when their lifetime is over.
 * Play resets the clock and the emission carry, Simulate advances everything by one step, and Emit
 * feeds EmitOne until the cap is reached. Two flags drive this: emitting_ ends when a non-looping
 * run reaches its duration, while playing_ lasts until the remaining particles are gone. Random
 * values come from one generator, so the order of draws decides what a given seed produces.
 */
#include "platform/engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/WorldSystems.h"

namespace platform::engine {

ParticleSystem::ParticleSystem() { World::Current().InternalSystems().particles.push_back(this); }
ParticleSystem::~ParticleSystem() { std::erase(World::Current().InternalSystems().particles, this); }

const std::vector<ParticleSystem*>& ParticleSystem::All() { return World::Current().InternalSystems().particles; }

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() { Stop(); }

void ParticleSystem::Play() {
  // playing_ is still true while the last particles fade out, so a call in that phase is ignored
  // too.
  if (playing_) return;
  playing_ = true;
  emitting_ = true;
  time_ = 0.0f;
  emitCarry_ = 0.0f;
  // Bursts at time 0 go out at once.
  for (const ParticleBurst& b : bursts)
    if (b.time <= 0.0f) Emit(b.count);
}

void ParticleSystem::Stop() {
  playing_ = false;
  emitting_ = false;
  particles_.clear();
}

float ParticleSystem::Random(float a, float b) {
  // Seeding waits for the first draw so that a randomSeed set after construction counts. It
  // happens once: later changes to randomSeed have no effect, and a replay continues the sequence.
  if (!seeded_) {
    rng_.seed(randomSeed != 0 ? randomSeed : static_cast<std::uint32_t>(core::GetRandom().NextBits()));
    seeded_ = true;
  }
  // Equal limits use up no random number, so turning a fixed setting into a range shifts the later
  // draws of a seeded system.
  if (a == b) return a;
  std::uniform_real_distribution<float> d(std::min(a, b), std::max(a, b));
  return d(rng_);
}

void ParticleSystem::Emit(int count) {
  // Particles beyond the cap are dropped, not kept for later.
  for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  glm::vec3 position(0.0f);
  glm::vec3 direction(0.0f, 0.0f, 1.0f);
  switch (shape) {
    case ParticleShape::Cone: {
      const float spread = glm::radians(Random(0.0f, std::clamp(shapeAngle, 0.0f, 90.0f)));
      const float around = glm::radians(Random(0.0f, 360.0f));
      direction = {std::sin(spread) * std::cos(around), std::sin(spread) * std::sin(around), std::cos(spread)};
      // The square root spreads particles evenly over the disc: a draw of 0.25 gives half the
      // radius, which encloses a quarter of the area. Position and direction share one angle, so
      // the cone opens outward.
      const float r = shapeRadius * std::sqrt(Random(0.0f, 1.0f));
      position = {r * std::cos(around), r * std::sin(around), 0.0f};
      break;
    }
    case ParticleShape::Sphere: {
      // A uniform z with a uniform angle gives directions spread evenly over the sphere, without
      // crowding at the poles.
      const float z = Random(-1.0f, 1.0f);
      const float around = glm::radians(Random(0.0f, 360.0f));
      const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
      direction = {ring * std::cos(around), ring * std::sin(around), z};
      // Volume grows with the cube of the radius, so the cube root keeps the density even: a draw
      // of 0.125 gives half the radius.
      position = direction * shapeRadius * std::cbrt(Random(0.0f, 1.0f));
      break;
    }
    case ParticleShape::Box:
      position = {Random(-0.5f, 0.5f) * boxSize.x, Random(-0.5f, 0.5f) * boxSize.y, Random(-0.5f, 0.5f) * boxSize.z};
      break;
  }
  Particle p;
  const float speed = Random(startSpeedMin, startSpeedMax);
  p.position = position;
  p.velocity = direction * speed;
  // World particles are placed through the transform once, at birth; local ones stay in the
  // object's space.
  if (simulationSpace == SimulationSpace::World) {
    const Transform& t = GetTransform();
    p.position = t.TransformPoint(position);
    p.velocity = t.TransformDirection(direction) * speed;
  }
  p.startColor = Color::Lerp(startColorA, startColorB, Random(0.0f, 1.0f));
  p.color = p.startColor;
  p.startSize = p.size = Random(startSizeMin, startSizeMax);
  p.rotation = Random(startRotationMin, startRotationMax);
  p.angularVelocity = Random(angularVelocityMin, angularVelocityMax);
  // The lower limit keeps the division of age by lifetime in Simulate away from zero.
  p.lifetime = std::max(1e-3f, Random(startLifetimeMin, startLifetimeMax));
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (!playing_ || dt <= 0.0f) return;
  // Particles age and move.
  const glm::vec3 gravity = glm::vec3(0.0f, -9.81f, 0.0f) * gravityModifier;
  // Gravity points down in the world, so for local particles it is turned into the object's space.
  const glm::vec3 gravityHere =
      simulationSpace == SimulationSpace::World ? gravity : GetTransform().InverseTransformDirection(gravity);
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so the new speed already counts in this step: from rest
    // with dt 0.1 and modifier 1, y velocity becomes -0.981 and y moves by -0.0981.
    p.velocity += gravityHere * dt;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
    const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    // Colour and size are computed from the start values each time, so the curves do not compound
    // from step to step.
    p.color = colorOverLifetime ? p.startColor * colorOverLifetime->Evaluate(life) : p.startColor;
    p.size = sizeOverLifetime ? p.startSize * sizeOverLifetime->Evaluate(life) : p.startSize;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  // Emission.
  if (emitting_) {
    const float cycle = std::max(duration, 1e-3f);
    const float before = time_;
    time_ += dt;
    float end = time_;
    // The last step is cut at the duration: with duration 5, going from 4.9 to 5.1 emits for 0.1
    // seconds only.
    if (!looping && end >= cycle) {
      end = cycle;
      emitting_ = false;
    }
    // The fraction carries over between steps: at 10 per second and 60 steps per second each adds
    // about 0.167, so a particle appears roughly every sixth step.
    emitCarry_ += rateOverTime * (end - before);
    const int whole = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(whole);
    Emit(whole);
    // Bursts whose time falls in (before, end], cycle by cycle.
    for (const ParticleBurst& b : bursts) {
      if (b.time <= 0.0f && !looping) continue;  // sent by Play
      const float firstCycle = std::floor(before / cycle);
      // A long step can span several cycles, so each one is tried. With cycle 5 and a burst at 1,
      // a step from 4 to 12 fires at 6 and 11. The open lower end stops a burst on a step boundary
      // from firing twice.
      for (float c = firstCycle; c * cycle <= end; c += 1.0f) {
        const float at = c * cycle + b.time;
        if (at > before && at <= end && (b.time > 0.0f || c > 0.0f)) Emit(b.count);
      }
    }
  }
  // Clearing playing_ here lets a later Play start a new run.
  if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace platform::engine
