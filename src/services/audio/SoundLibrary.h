#pragma once
// The game's sound clips as named engine resources, from the content index "sounds/sounds.json":
//   {"clips": [{"name": "coins", "file": "coins.wav", "length": 1.5, "loop": false}, ...]}
// (written by tools/sounds together with the WAV files).
//
// RegisterSoundClips reads the index under `contentRoot` and adds every clip as an
// engine::AudioClip resource under its name, with its length and the full path of its file. The index is
// outside input: when it cannot be read or parsed an error is logged and nothing is registered; an entry
// with an empty or repeated name, a length that is not a positive finite number, or a file that is not a
// bare file name (no folders, no "..") is logged and skipped. Returns the number of clips registered.
// Main thread.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/json/Members.h"

namespace platform::engine {
class Resources;
}

namespace game::services {

struct SoundClipEntry {
  std::string name;
  std::string file;
  float length = 0.0f;
  bool loop = false;

  static void Describe(platform::json::Members<SoundClipEntry>& m) {
    m.Field("name", &SoundClipEntry::name);
    m.Field("file", &SoundClipEntry::file);
    m.Field("length", &SoundClipEntry::length);
    m.Field("loop", &SoundClipEntry::loop);
  }
};

struct SoundIndex {
  std::vector<SoundClipEntry> clips;

  static void Describe(platform::json::Members<SoundIndex>& m) { m.Field("clips", &SoundIndex::clips); }
};

class SoundLibrary {
 public:
  static constexpr const char* IndexPath = "sounds/sounds.json";

  static int RegisterSoundClips(platform::engine::Resources& resources, const std::filesystem::path& contentRoot);
};

}  // namespace game::services
