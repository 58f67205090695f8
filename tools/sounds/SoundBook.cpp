#include "SoundBook.h"

// Sections: instruments (reusable voices) · one-shot clips · loops (tile, music) · the list.
#include <algorithm>
#include <cmath>

namespace sounds {
namespace {

// ---- instruments ------------------------------------------------------------------------------------

// A metallic clink: inharmonic partials that die away fast, the high ones first.
void Clink(Buffer& b, double at, double baseHz, double level) {
  static constexpr double kRatios[] = {1.0, 2.76, 5.40, 8.93};
  for (int i = 0; i < 4; ++i) {
    const double hz = baseHz * kRatios[i];
    if (hz > kSampleRate * 0.45) continue;
    const double decay = 0.09 / (1.0 + i * 0.8);
    Mix(b, at, 0.5, [p = Phase(), hz, decay, level, i](double t) mutable {
      return static_cast<float>(level * std::sin(p.Next(hz)) * Percussive(t, 0.001, decay) / (1.0 + i * 0.6));
    });
  }
}

// A glassy bell: two-operator FM with a slowly closing index. High notes get a closer modulator and an
// index small enough that the strong sidebands stay below the Nyquist frequency.
void Bell(Buffer& b, double at, double hz, double level, double decay) {
  const double ratio = hz < 900.0 ? 3.5 : 1.4;
  const double depth = std::clamp((0.45 * kSampleRate - hz) / (hz * ratio) - 1.0, 0.0, 2.5);
  Mix(b, at, decay * 6.0, [carrier = Phase(), mod = Phase(), hz, ratio, depth, level, decay](double t) mutable {
    const double index = depth * std::exp(-t / (decay * 0.4));
    const double m = std::sin(mod.Next(hz * ratio));
    const double c = carrier.Next(hz);
    return static_cast<float>(level * std::sin(c + index * m) * Percussive(t, 0.002, decay));
  });
}

// A soft plucked note: a triangle-ish tone through a closing low-pass.
void Pluck(Buffer& b, double at, double hz, double level, double decay) {
  Mix(b, at, decay * 5.0, [p = Phase(), lp = LowPass(hz * 6), hz, level, decay](double t) mutable {
    lp.SetCutoff(hz * (1.5 + 6.0 * std::exp(-t / (decay * 0.5))));
    const double ph = p.Next(hz);
    const double tri = 2.0 / kPi * std::asin(std::sin(ph));
    const double x = 0.7 * tri + 0.3 * std::sin(2.0 * ph);
    return static_cast<float>(level * lp.Process(static_cast<float>(x)) * Percussive(t, 0.004, decay));
  });
}

// A wooden knock: a falling sine with a short noise transient.
void Knock(Buffer& b, double at, double hz, double level, std::uint32_t seed) {
  Mix(b, at, 0.12, [p = Phase(), n = Noise(seed), hp = HighPass(1500), hz, level](double t) mutable {
    const double f = hz * (1.0 + 0.6 * std::exp(-t / 0.01));
    const double tone = std::sin(p.Next(f)) * Percussive(t, 0.0008, 0.025);
    const double click = hp.Process(n.Next()) * Percussive(t, 0.0003, 0.004);
    return static_cast<float>(level * (tone + 0.5 * click));
  });
}

// A bubbly pop: a sine whose pitch jumps up.
void Pop(Buffer& b, double at, double fromHz, double toHz, double level) {
  Mix(b, at, 0.16, [p = Phase(), fromHz, toHz, level](double t) mutable {
    const double f = toHz + (fromHz - toHz) * std::exp(-t / 0.018);
    return static_cast<float>(level * std::sin(p.Next(f)) * Percussive(t, 0.002, 0.035));
  });
}

// A burst of band-limited noise (a popper's bang).
void Burst(Buffer& b, double at, double length, double cutoffHz, double level, std::uint32_t seed) {
  Mix(b, at, length * 4.0,
      [n = Noise(seed), lp = LowPass(cutoffHz), hp = HighPass(200), length, level](double t) mutable {
        return static_cast<float>(level * hp.Process(lp.Process(n.Next())) * Percussive(t, 0.002, length));
      });
}

// ---- one-shot clips ---------------------------------------------------------------------------------

// Button tap: a short bright blip with a tiny click.
Buffer ButtonClick() {
  Buffer b = MakeBuffer(0.09, false);
  Mix(b, 0.0, 0.09, [p = Phase()](double t) mutable {
    const double f = 900.0 + 700.0 * std::exp(-t / 0.012);
    return static_cast<float>(std::sin(p.Next(f)) * Percussive(t, 0.001, 0.018));
  });
  Knock(b, 0.0, 2400.0, 0.25, 11);
  return b;
}

// Income bonus added: a rising major arpeggio of bells with a sparkle on top.
Buffer IncomeBonus() {
  Buffer b = MakeBuffer(1.3, false);
  const double notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) Bell(b, 0.09 * i, NoteHz(notes[i]), 0.5, 0.22);
  for (int i = 0; i < 3; ++i) Bell(b, 0.38, NoteHz(notes[i] + 12), 0.22, 0.35);
  Noise jitter(7);
  for (int i = 0; i < 6; ++i) Clink(b, 0.4 + 0.06 * i, 2600.0 + jitter.Range(-200, 400), 0.12);
  return b;
}

// Coins landing on the counter: a cascade of clinks, as many as the coin icons.
Buffer Coins() {
  Buffer b = MakeBuffer(1.5, false);
  Noise jitter(21);
  for (int i = 0; i < 15; ++i) {
    const double at = 0.075 * i + jitter.Range(0.0, 0.015);
    Clink(b, at, 1900.0 + jitter.Range(-150.0, 250.0), 0.5);
    if (i % 3 == 0) Clink(b, at + 0.02, 2500.0 + jitter.Range(-100.0, 100.0), 0.25);
  }
  return b;
}

// Crystals landing: five glassy chimes climbing a pentatonic scale.
Buffer Ruby() {
  Buffer b = MakeBuffer(1.4, false);
  const double notes[] = {84, 86, 88, 91, 93};
  for (int i = 0; i < 5; ++i) {
    Bell(b, 0.14 * i, NoteHz(notes[i]), 0.45, 0.18);
    Bell(b, 0.14 * i + 0.01, NoteHz(notes[i] + 19), 0.12, 0.1);
  }
  return b;
}

// The wheel of fortune turning: ratchet ticks that slow down as the wheel does.
Buffer WheelSpin() {
  const double length = 4.0;
  Buffer b = MakeBuffer(length, false);
  double t = 0.0;
  std::uint32_t seed = 31;
  while (t < length - 0.2) {
    const double progress = t / length;
    Knock(b, t, 1700.0 - 500.0 * progress, 0.6, seed++);
    t += 0.035 + 0.3 * progress * progress * progress;
  }
  return b;
}

// Model finished: a popper's bang with crackles and a short chord; three variants played in turn.
Buffer Confetti(int variant) {
  Buffer b = MakeBuffer(1.2, false);
  Noise jitter(41 + variant);
  Burst(b, 0.0, 0.05, 3500.0 + 1000.0 * variant, 0.8, 51 + variant);
  for (int i = 0; i < 14; ++i) Knock(b, 0.05 + jitter.Range(0.0, 0.45), jitter.Range(2500.0, 4500.0), 0.18, 61 + i);
  const double roots[] = {72, 74, 77};
  const double chord[] = {0, 4, 7, 12};
  for (double step : chord) Pluck(b, 0.12, NoteHz(roots[variant] + step), 0.28, 0.3);
  return b;
}

// A tap on the scene earns tap income: a short pop, three pitches to pick from.
Buffer Tap(int variant) {
  Buffer b = MakeBuffer(0.16, false);
  const double base = 520.0 * std::pow(1.19, variant);
  Pop(b, 0.0, base, base * 1.9, 0.8);
  return b;
}

// ---- loops ------------------------------------------------------------------------------------------

// The held build button: blocks clicking into place at a steady pace; a seamless 0.6 s loop.
Buffer TileLoop() {
  Buffer b = MakeBuffer(0.6, true);
  const double pitches[] = {820.0, 700.0, 760.0, 660.0};
  for (int i = 0; i < 4; ++i) {
    Knock(b, 0.15 * i, pitches[i], 0.8, 71 + i);
    Clink(b, 0.15 * i + 0.005, 3100.0 - 150.0 * i, 0.08);
  }
  return b;
}

// The background music: 8 bars at 120 bpm in C major (C G Am F, two bars each) with pad, bass, a
// plucked arpeggio and soft drums. 16 s, looping without a seam.
Buffer Music() {
  const double beat = 0.5;
  Buffer b = MakeBuffer(16.0, true);
  const double chords[4][3] = {{60, 64, 67}, {59, 62, 67}, {57, 60, 64}, {57, 60, 65}};
  const double bass[4] = {36, 43, 45, 41};
  for (int c = 0; c < 4; ++c) {
    const double start = c * 8 * beat;
    // Pad: detuned sines with a slow swell.
    for (double note : chords[c]) {
      for (double detune : {-0.06, 0.06}) {
        Mix(b, start, 8 * beat + 0.8, [p = Phase(), hz = NoteHz(note + detune), len = 8 * beat](double t) mutable {
          return static_cast<float>(0.07 * std::sin(p.Next(hz)) * Adsr(t, len, 0.6, 0.5, 0.8, 0.8));
        });
      }
    }
    // Bass on every beat, octave jump on the off-beats of each second bar.
    for (int k = 0; k < 8; ++k) {
      const double hz = NoteHz(bass[c] + ((k % 4 == 3) ? 12 : 0));
      Mix(b, start + k * beat, beat, [p = Phase(), hz](double t) mutable {
        const double ph = p.Next(hz);
        return static_cast<float>(0.22 * (std::sin(ph) + 0.25 * std::sin(2 * ph)) * Adsr(t, 0.38, 0.01, 0.1, 0.6, 0.1));
      });
    }
    // Arpeggio on eighth notes: up the chord and its octave.
    const int pattern[8] = {0, 1, 2, 3, 4, 3, 2, 1};
    for (int k = 0; k < 16; ++k) {
      const int step = pattern[k % 8];
      const double note = chords[c][step % 3] + 12.0 * (1 + step / 3);
      Pluck(b, start + k * beat / 2, NoteHz(note), 0.12, 0.16);
    }
  }
  // Drums: kick on beats 1 and 3, soft hat on every eighth.
  for (int k = 0; k < 32; ++k) {
    const double at = k * beat;
    if (k % 2 == 0) {
      Mix(b, at, 0.3, [p = Phase()](double t) mutable {
        const double f = 50.0 + 90.0 * std::exp(-t / 0.03);
        return static_cast<float>(0.35 * std::sin(p.Next(f)) * Percussive(t, 0.002, 0.09));
      });
    }
  }
  for (int k = 0; k < 64; ++k) Burst(b, k * beat / 2, k % 2 ? 0.012 : 0.02, 9000.0, 0.05, 100 + k);
  return b;
}

}  // namespace

// ---- the list ---------------------------------------------------------------------------------------

std::vector<Clip> MakeAllClips() {
  std::vector<Clip> clips;
  auto add = [&](std::string name, Buffer buffer, float peak) {
    Normalize(buffer, peak);
    if (!buffer.loop) FadeEnds(buffer, 0.002);
    clips.push_back({std::move(name), std::move(buffer)});
  };
  add("button_click", ButtonClick(), 0.7f);
  add("income_bonus", IncomeBonus(), 0.8f);
  add("coins", Coins(), 0.8f);
  add("ruby", Ruby(), 0.9f);
  add("wheel_spin", WheelSpin(), 0.8f);
  for (int i = 0; i < 3; ++i) add("confetti_" + std::to_string(i + 1), Confetti(i), 0.8f);
  for (int i = 0; i < 3; ++i) add("tap_" + std::to_string(i + 1), Tap(i), 0.6f);
  add("tile_loop", TileLoop(), 0.6f);
  add("music", Music(), 0.6f);
  return clips;
}

}  // namespace sounds
