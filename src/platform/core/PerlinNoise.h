#pragma once
// 2D Perlin noise as the engine offers it: a smooth, deterministic value of roughly 0..1 for every
// point of the plane. Close points give close values; whole-number points give 0.5.
//
// What a caller may rely on: the result is always within [0, 1], the same point always gives the same
// value, and the pattern repeats every 256 units on each axis. Coordinates that are not finite give 0.5.
namespace platform::core {

float PerlinNoise(float x, float y);

}  // namespace platform::core
