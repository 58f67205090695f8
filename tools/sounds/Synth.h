#pragma once
// A tiny additive synthesiser for the game's clips: a mono float buffer, voices mixed into it by a
// per-sample function of the voice's own time, envelopes, oscillators, deterministic noise and a few
// filters. Looping buffers wrap every voice around their end, so a tail that runs past the end sounds at
// the start and the loop joins without a seam. Everything is deterministic (fixed noise seeds).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sounds {

inline constexpr int kSampleRate = 22050;
inline constexpr double kPi = 3.14159265358979323846;

struct Buffer {
  std::vector<float> samples;
  bool loop = false;
  double Seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

Buffer MakeBuffer(double seconds, bool loop);

// Adds voice(t) for t = 0 .. duration (seconds since the voice began), called in time order, from
// `start` seconds into the buffer. Samples past the end wrap for a looping buffer, else are dropped.
void Mix(Buffer& buffer, double start, double duration, const std::function<float(double t)>& voice);

// Scales the buffer so its largest magnitude is `peak`.
void Normalize(Buffer& buffer, float peak);

// Fades the first and last `seconds` linearly (one-shots only, against clicks at the ends).
void FadeEnds(Buffer& buffer, double seconds);

// Envelopes.
double Percussive(double t, double attack, double decay);  // linear rise, exponential fall
double Adsr(double t, double length, double attack, double decay, double sustain, double release);

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(double midi);

// A phase accumulator: Next(hz) advances by one sample and returns the phase in radians.
class Phase {
 public:
  double Next(double hz);

 private:
  double phase_ = 0.0;
};

// White noise in [-1, 1] from a seeded xorshift generator.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
  float Next();
  // Uniform in [lo, hi).
  double Range(double lo, double hi);

 private:
  std::uint32_t state_;
};

// One-pole low-pass and high-pass filters with a cut-off in Hz.
class LowPass {
 public:
  explicit LowPass(double cutoffHz);
  float Process(float x);
  void SetCutoff(double cutoffHz);

 private:
  double a_ = 0.0;
  double y_ = 0.0;
};

class HighPass {
 public:
  explicit HighPass(double cutoffHz) : low_(cutoffHz) {}
  float Process(float x) { return x - low_.Process(x); }

 private:
  LowPass low_;
};

// Writes a 16-bit mono PCM WAV file; false when the file cannot be written.
bool WriteWav(const std::string& path, const Buffer& buffer);

}  // namespace sounds
