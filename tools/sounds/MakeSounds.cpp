// make_sounds <folder>: writes every clip of the game as <name>.wav (16-bit mono, 22.05 kHz) into the
// folder, and the index sounds.json: {"clips": [{"name", "file", "length" (seconds), "loop"}, ...]}.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "SoundBook.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sounds <output folder>\n");
    // Status 2 marks a wrong call; 1 is kept for folders or files that could not be written.
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  // The error_code form reports failure without throwing, and a folder that already exists is no
  // error.
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "make_sounds: cannot create %s: %s\n", folder.c_str(), error.message().c_str());
    return 1;
  }
  // ordered_json keeps keys in the order they are added, so the index reads name, file, length,
  // loop.
  nlohmann::ordered_json index;
  index["clips"] = nlohmann::ordered_json::array();
  for (const sounds::Clip& clip : sounds::MakeAllClips()) {
    const std::string file = clip.name + ".wav";
    // The first failure ends the run before the index is written, so a new index never lists a
    // clip that failed.
    if (!sounds::WriteWav((folder / file).string(), clip.buffer)) {
      std::fprintf(stderr, "make_sounds: cannot write %s\n", (folder / file).c_str());
      return 1;
    }
    nlohmann::ordered_json entry;
    entry["name"] = clip.name;
    entry["file"] = file;
    // Rounds to four decimals: 0.123456 becomes 0.1235.
    entry["length"] = std::round(clip.buffer.Seconds() * 10000.0) / 10000.0;
    entry["loop"] = clip.buffer.loop;
    index["clips"].push_back(entry);
    std::printf("%-14s %6.3f s%s\n", clip.name.c_str(), clip.buffer.Seconds(), clip.buffer.loop ? "  loop" : "");
  }
  std::ofstream out(folder / "sounds.json", std::ios::trunc);
  out << index.dump(2) << "\n";
  if (!out) {
    std::fprintf(stderr, "make_sounds: cannot write the index\n");
    return 1;
  }
  return 0;
}
