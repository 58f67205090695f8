/*
 * Builds sounds as float samples and stores them as WAV files. A buffer starts silent at a fixed
 * length, Mix adds voices to it, and levelling and fading follow before it is written. Mix calls a
 * voice once per sample in rising time, which the oscillator, noise and filter rely on: each keeps
 * state between calls, so every voice needs its own. Sums may pass 1 while mixing; WriteWav clips
 * what is still outside, so Normalize belongs before it.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace sounds {

Buffer MakeBuffer(double seconds, bool loop) {
  Buffer b;
  b.samples.assign(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0f);
  b.loop = loop;
  return b;
}

void Mix(Buffer& buffer, double start, double duration, const std::function<float(double t)>& voice) {
  const auto n = static_cast<long>(buffer.samples.size());
  if (n == 0) return;
  const long first = std::lround(start * kSampleRate);
  const long count = std::lround(duration * kSampleRate);
  for (long i = 0; i < count; ++i) {
    long index = first + i;
    // Evaluated even for samples that are then dropped, so the voice's phase and filters stay in
    // step with its time.
    const float value = voice(static_cast<double>(i) / kSampleRate);
    if (buffer.loop) {
      // A tail past the end of a loop wraps to its start, which hides the seam: of 13230 samples,
      // index 13500 lands on 270.
      index %= n;
      if (index < 0) index += n;
    } else if (index < 0 || index >= n) {
      continue;
    }
    buffer.samples[static_cast<std::size_t>(index)] += value;
  }
}

void Normalize(Buffer& buffer, float peak) {
  float largest = 0.0f;
  for (float s : buffer.samples) largest = std::max(largest, std::abs(s));
  // Silence has no peak to scale by and would divide by zero.
  if (largest <= 0.0f) return;
  const float scale = peak / largest;
  for (float& s : buffer.samples) s *= scale;
}

void FadeEnds(Buffer& buffer, double seconds) {
  const auto n = buffer.samples.size();
  // Half the buffer at most, so the two fades never overlap.
  const auto fade = std::min(n / 2, static_cast<std::size_t>(seconds * kSampleRate));
  for (std::size_t i = 0; i < fade; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(fade);
    buffer.samples[i] *= g;
    buffer.samples[n - 1 - i] *= g;
  }
}

double Percussive(double t, double attack, double decay) {
  if (t < 0.0) return 0.0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// `length` is when the release begins, not the end: with length 0.38 and release 0.1 the level
// reaches zero at 0.48.
double Adsr(double t, double length, double attack, double decay, double sustain, double release) {
  if (t < 0.0) return 0.0;
  double level;
  if (t < attack)
    level = t / attack;
  else if (t < attack + decay)
    level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
  else
    level = sustain;
  if (t > length) level *= std::max(0.0, 1.0 - (t - length) / release);
  return level;
}

double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

double Phase::Next(double hz) {
  const double current = phase_;
  phase_ += 2.0 * kPi * hz / kSampleRate;
  // One subtraction is enough while hz stays at or below the sample rate.
  if (phase_ > 2.0 * kPi) phase_ -= 2.0 * kPi;
  return current;
}

// A xorshift step; a state of zero would stay zero for ever, so the seed must not be zero.
float Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ / 4294967295.0 * 2.0 - 1.0);
}

double Noise::Range(double lo, double hi) { return lo + (Next() * 0.5 + 0.5) * (hi - lo); }

LowPass::LowPass(double cutoffHz) { SetCutoff(cutoffHz); }

void LowPass::SetCutoff(double cutoffHz) {
  const double x = std::exp(-2.0 * kPi * std::clamp(cutoffHz, 1.0, kSampleRate / 2.0) / kSampleRate);
  a_ = 1.0 - x;
}

float LowPass::Process(float x) {
  y_ += a_ * (x - y_);
  return static_cast<float>(y_);
}

namespace {
void Put16(std::ofstream& out, std::uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  out.write(b, 2);
}
void Put32(std::ofstream& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}
}  // namespace

bool WriteWav(const std::string& path, const Buffer& buffer) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const auto dataBytes = static_cast<std::uint32_t>(buffer.samples.size() * 2);
  out.write("RIFF", 4);
  // Counts the bytes after this field: 4 for "WAVE", 24 for the format chunk and 8 for the data
  // header.
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, kSampleRate);
  Put32(out, kSampleRate * 2);
  Put16(out, 2);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, dataBytes);
  for (float s : buffer.samples) {
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  return static_cast<bool>(out);
}

}  // namespace sounds
