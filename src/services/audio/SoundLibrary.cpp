/*
 * Reads a JSON index and adds one audio clip resource for each entry that passes the checks. An
 * unreadable or malformed index ends the call with 0 before anything is added, while a bad entry
 * is logged and skipped so that the others still register.
 */
#include "services/audio/SoundLibrary.h"

#include <cmath>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Resources.h"
#include "platform/json/Readers.h"

namespace game::services {
namespace {

// Judges the text alone, without touching the disk: "../a.wav" fails on its slash, and "..", which
// has none, on the first test.
bool IsBareFileName(const std::string& file) {
  if (file.empty() || file == "." || file == "..") return false;
  return file.find('/') == std::string::npos && file.find('\\') == std::string::npos;
}

}  // namespace

int SoundLibrary::RegisterSoundClips(platform::engine::Resources& resources, const std::filesystem::path& contentRoot) {
  const std::filesystem::path indexFile = contentRoot / IndexPath;
  std::ifstream in(indexFile, std::ios::binary);
  if (!in) {
    platform::log::Error("sounds: cannot read the index {}", indexFile.string());
    return 0;
  }
  std::stringstream text;
  text << in.rdbuf();
  SoundIndex index;
  if (const platform::json::Status status = platform::json::ReadExact(text.str(), index); !status) {
    platform::log::Error("sounds: bad index {}: {}", indexFile.string(), status.Error().ToString());
    return 0;
  }
  // File names are relative to the index's own folder, so "coins.wav" becomes
  // contentRoot/sounds/coins.wav.
  const std::filesystem::path folder = indexFile.parent_path();
  std::set<std::string> seen;
  int registered = 0;
  for (const SoundClipEntry& entry : index.clips) {
    // The name is marked as seen before the length and file are checked, so it stays taken even if
    // this entry is rejected below.
    if (entry.name.empty() || !seen.insert(entry.name).second) {
      platform::log::Error("sounds: clip without a name or named twice (\"{}\") in {}", entry.name, indexFile.string());
      continue;
    }
    if (!(std::isfinite(entry.length) && entry.length > 0.0f) || !IsBareFileName(entry.file)) {
      platform::log::Error("sounds: clip \"{}\" has a bad length or file name in {}", entry.name, indexFile.string());
      continue;
    }
    resources.Add<platform::engine::AudioClip>(
        entry.name,
        std::make_shared<platform::engine::AudioClip>(entry.name, entry.length, (folder / entry.file).string()));
    ++registered;
  }
  // Counts the entries added, not those listed: three entries with one repeated name give 2.
  return registered;
}

}  // namespace game::services
