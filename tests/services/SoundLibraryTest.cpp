/*
 * Checks that the sound index registers the clips the game names, with their true lengths, and
 * that bad index data is turned away. The first test loads the shipped content and measures each
 * WAV file from its own header, independently of the length in the index. The second writes small
 * index files into a temporary folder and counts the clips registered and the errors logged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"
#include "services/audio/SoundIds.h"
#include "services/audio/SoundLibrary.h"
#include "support/TestEnvironment.h"

namespace {

using game::services::SoundLibrary;
using platform::engine::AudioClip;
namespace SoundIds = game::services::SoundIds;

// Seconds of sound in a 16-bit mono PCM WAV file, or -1 when it is not one.
double WavSeconds(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Expects the plain 44-byte header with the data chunk right after the format chunk. A file with
  // another chunk in between gives -1.
  char header[44];
  if (!in.read(header, sizeof header)) return -1;
  auto u16 = [&](int at) {
    // Numbers are stored low byte first. The casts to unsigned char matter where char is signed: a
    // byte of 0xFF would otherwise become -1 and set all the higher bits.
    return static_cast<std::uint16_t>(static_cast<unsigned char>(header[at]) |
                                      static_cast<unsigned char>(header[at + 1]) << 8);
  };
  auto u32 = [&](int at) {
    return static_cast<std::uint32_t>(u16(at) | static_cast<std::uint32_t>(u16(at + 2)) << 16);
  };
  // Offset 20 holds the format, where 1 is PCM, offset 22 the channel count and offset 34 the bits
  // per sample.
  if (std::string(header, 4) != "RIFF" || std::string(header + 8, 8) != "WAVEfmt " || u16(20) != 1 || u16(22) != 1 ||
      u16(34) != 16 || std::string(header + 36, 4) != "data")
    return -1;
  // Data bytes over two bytes per sample over the sample rate: 88200 bytes at 44100 Hz make 1
  // second.
  return static_cast<double>(u32(40)) / 2.0 / u32(24);
}

class SoundLibraryTest : public ::testing::Test {
 protected:
  platform::tasks::ScopedScheduler scheduler;
  platform::engine::World world;
  platform::engine::Resources& resources = world.GetResources();
};

TEST_F(SoundLibraryTest, EveryClipTheGameNamesShipsWithItsTrueLength) {
  std::vector<std::string> names{SoundIds::ButtonClick, SoundIds::IncomeBonus, SoundIds::Coins, SoundIds::Ruby,
                                 SoundIds::WheelSpin,   SoundIds::TileLoop,    SoundIds::Music};
  names.insert(names.end(), SoundIds::Confetti.begin(), SoundIds::Confetti.end());
  names.insert(names.end(), SoundIds::Tap.begin(), SoundIds::Tap.end());

  // The count must match exactly, so a clip in the index that is not in this list fails the test
  // just as a missing one does.
  EXPECT_EQ(SoundLibrary::RegisterSoundClips(resources, testsupport::ContentDir()), static_cast<int>(names.size()));
  for (const std::string& name : names) {
    std::shared_ptr<AudioClip> clip = resources.Load<AudioClip>(name);
    ASSERT_TRUE(clip) << name;
    // A file that is not the expected kind of WAV measures -1, which is far from any real length
    // and fails here.
    EXPECT_NEAR(WavSeconds(clip->file), clip->length, 1e-3) << name;
  }
}

TEST_F(SoundLibraryTest, BadEntriesAreSkippedAndABadIndexRegistersNothing) {
  testsupport::TempDir content;
  std::filesystem::create_directories(content.Path() / "sounds");
  auto writeIndex = [&](const std::string& text) { std::ofstream(content.Path() / SoundLibrary::IndexPath) << text; };

  // Of the eight entries only "good" and "loop" may pass. The other six each log one error: an
  // empty name, a repeated name, a zero length, a negative length, a path that leaves the folder
  // and a path into a subfolder.
  writeIndex(R"({"clips": [
    {"name": "good", "file": "good.wav", "length": 0.5, "loop": false},
    {"name": "", "file": "nameless.wav", "length": 0.5},
    {"name": "good", "file": "again.wav", "length": 0.5},
    {"name": "silent", "file": "silent.wav", "length": 0},
    {"name": "negative", "file": "negative.wav", "length": -1},
    {"name": "escape", "file": "../../etc/passwd", "length": 1},
    {"name": "nested", "file": "more/nested.wav", "length": 1},
    {"name": "loop", "file": "loop.wav", "length": 2, "loop": true}]})");
  platform::log::LogCapture capture;
  EXPECT_EQ(SoundLibrary::RegisterSoundClips(resources, content.Path()), 2);
  EXPECT_EQ(capture.Count(platform::log::Level::Error), 6);
  ASSERT_TRUE(resources.Load<AudioClip>("good"));
  // The first entry of a repeated name wins, so the path is good.wav and not again.wav.
  EXPECT_EQ(resources.Load<AudioClip>("good")->file, (content.Path() / "sounds" / "good.wav").string());
  EXPECT_FLOAT_EQ(resources.Load<AudioClip>("loop")->length, 2.0f);

  // Cut-off JSON, a list in place of the object, and a name of the wrong type. Unlike the bad
  // entries above, a wrong type rejects the index as a whole.
  for (const char* bad : {"{\"clips\": [", "[]", "{\"clips\": [{\"name\": 3}]}"}) {
    writeIndex(bad);
    // Drops the messages of the round before, so each bad text has to log its own error.
    capture.Clear();
    EXPECT_EQ(SoundLibrary::RegisterSoundClips(resources, content.Path()), 0) << bad;
    EXPECT_TRUE(capture.Contains("bad index", platform::log::Level::Error)) << bad;
  }
  EXPECT_EQ(SoundLibrary::RegisterSoundClips(resources, content.Path() / "missing"), 0);
}

}  // namespace
