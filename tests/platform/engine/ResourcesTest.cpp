/*
 * Checks the resource table of a world: entries are registered by name as JSON files, ready
 * objects or factories, and then loaded by type and name. The JSON files are written into a
 * temporary directory that serves as the content root. Failed loads must return null and log
 * enough to find the cause.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"
#include "platform/core/Log.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Resources.h"
#include "platform/json/Members.h"
#include "support/TestEnvironment.h"

namespace enginetest {
namespace {

struct MovementSettings {
  float maxSpeed = 1.0f;
  int steps = 0;
  AnimationCurve speedCurve;
  // Ties the JSON names to the members; a reading error is reported under these names, as in
  // /maxSpeed below.
  static void Describe(platform::json::Members<MovementSettings>& m) {
    m.Field("maxSpeed", &MovementSettings::maxSpeed);
    m.Field("steps", &MovementSettings::steps);
    m.Field("speedCurve", &MovementSettings::speedCurve);
  }
};

class ResourcesTest : public EngineTest {
 protected:
  // Creates the folders on the way. The stream is a temporary that closes at the end of its
  // statement, so the text is in the file before a test loads it.
  void Write(const std::string& relative, const std::string& text) {
    const auto path = dir.Path() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  testsupport::TempDir dir;
};

TEST_F(ResourcesTest, SettingsAssetsLoadFromContentOnceAndByCode) {
  Resources& res = world.GetResources();
  res.SetContentRoot(dir.Path());
  Write("Settings/MovementSettings.json",
        R"({"maxSpeed": 4.5, "steps": 3, "speedCurve": {"keys": [{"time": 0, "value": 2}]}})");
  res.AddJson<MovementSettings>("MovementSettings", "Settings/MovementSettings.json");
  auto settings = res.Load<MovementSettings>("MovementSettings");
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->maxSpeed, 4.5f);
  EXPECT_EQ(settings->steps, 3);
  // The curve has a single key at time 0, so a time far beyond it still gives that key's value, 2.
  EXPECT_EQ(settings->speedCurve.Evaluate(10.0f), 2.0f);
  EXPECT_EQ(res.Load<MovementSettings>("MovementSettings"), settings);  // the same object

  res.Add<AudioClip>("tap", std::make_shared<AudioClip>("tap", 0.25f));
  EXPECT_EQ(res.Load<AudioClip>("tap")->length, 0.25f);
  res.AddFactory<Sprite>("coin", [] { return std::make_shared<Sprite>(Sprite{"coin", {64, 64}}); });
  EXPECT_EQ(res.Load<Sprite>("coin")->size, glm::vec2(64, 64));
  EXPECT_FALSE(res.Contains<Sprite>("tap"));  // kinds are kept apart

  world.GetTemplates().Register("MonoEventsBroadcaster", [](GameObject&) {});
  EXPECT_TRUE(res.LoadTemplate("MonoEventsBroadcaster"));
}

TEST_F(ResourcesTest, MissingAndBrokenResourcesNameWhatIsWrong) {
  platform::log::LogCapture capture;
  Resources& res = world.GetResources();
  res.SetContentRoot(dir.Path());
  // This name was never registered, so the log can only give the name itself.
  EXPECT_EQ(res.Load<MovementSettings>("PlayerInputSettings"), nullptr);
  EXPECT_TRUE(capture.Contains("\"PlayerInputSettings\""));

  // Registering does not need the file to exist; the missing file shows at Load, and the log names
  // it.
  res.AddJson<MovementSettings>("Gone", "Settings/Gone.json");
  EXPECT_EQ(res.Load<MovementSettings>("Gone"), nullptr);
  EXPECT_TRUE(capture.Contains("Gone.json"));

  // Valid JSON with a value of the wrong type: the log must give both the file and the place
  // inside it.
  Write("Settings/Bad.json", R"({"maxSpeed": "fast"})");
  res.AddJson<MovementSettings>("Bad", "Settings/Bad.json");
  EXPECT_EQ(res.Load<MovementSettings>("Bad"), nullptr);
  EXPECT_TRUE(capture.Contains("Bad.json"));
  EXPECT_TRUE(capture.Contains("/maxSpeed"));

  // The text breaks off after the colon, so this fails in parsing, before any field is read, and
  // the log must tell the line.
  Write("Settings/Broken.json", R"({"maxSpeed": )");
  res.AddJson<MovementSettings>("Broken", "Settings/Broken.json");
  EXPECT_EQ(res.Load<MovementSettings>("Broken"), nullptr);
  EXPECT_TRUE(capture.Contains("line"));
}

}  // namespace
}  // namespace enginetest
