/*
 * Checks that the vibration switch is on by default, is kept in the preferences across restarts,
 * and decides together with a per-call flag whether a pulse reaches the haptics SDK. Each call of
 * the fixture's Start plays one launch: it reads the preferences from the same file again and
 * builds a new context, while the haptics object stays the same and records the pulses.
 */
#include <gtest/gtest.h>

#include <memory>

#include "common/core/VibrationController.h"
#include "common/core/VibrationInstaller.h"
#include "platform/core/Preferences.h"
#include "platform/di/Context.h"
#include "support/TestEnvironment.h"

namespace {

using game::common::VibrationController;
using platform::sdk::HapticTypes;

// One start of the game: a project context with the haptics SDK and the library's installer, over
// preferences read from the data folder.
class VibrationControllerTest : public ::testing::Test {
 protected:
  // The preferences are global to the process, so they are taken down here to keep one test's
  // switch out of the next.
  void TearDown() override { platform::core::SetPreferences(nullptr); }

  VibrationController& Start() {
    // The preferences must be in place before the context starts, since the controller takes the
    // switch from them. A new object over the same path sees just what an earlier run wrote to
    // disk.
    platform::core::SetPreferences(std::make_unique<platform::core::Preferences>(data.Path() / "preferences.json"));
    context = std::make_unique<platform::di::Context>("Project");
    context->AddInstaller(std::make_unique<SdkInstaller>(haptics));
    context->AddInstaller(installer);
    context->Start();
    return context->GetContainer().Resolve<VibrationController>();
  }

  struct SdkInstaller : platform::di::Installer {
    explicit SdkInstaller(platform::sdk::Haptics& h) : haptics(h) {}
    void InstallBindings(platform::di::Container& c) override {
      c.Bind<platform::sdk::Haptics>().FromInstance(haptics);
    }
    platform::sdk::Haptics& haptics;
  };

  testsupport::TempDir data;
  // Bound by reference and declared before the context, so it outlives the container that refers
  // to it.
  platform::sdk::Haptics haptics;
  game::common::VibrationInstaller installer;
  std::unique_ptr<platform::di::Context> context;
};

TEST_F(VibrationControllerTest, OnAtFirstStartAndTheSwitchSurvivesARestart) {
  VibrationController& first = Start();
  EXPECT_TRUE(first.IsVibrationEnabled());
  first.SetIsVibrationEnabled(false);
  // The default of -1 tells a missing key from a stored 0.
  EXPECT_EQ(platform::core::GetPreferences().GetInt(VibrationController::isVibrationEnabledKey, -1), 0);

  context.reset();
  EXPECT_FALSE(Start().IsVibrationEnabled());
  Start().SetIsVibrationEnabled(true);
  context.reset();
  EXPECT_TRUE(Start().IsVibrationEnabled());
}

TEST_F(VibrationControllerTest, AStoredValueOtherThanOneReadsOff) {
  {
    // The block writes the file and drops its own preferences object before Start reads the path.
    platform::core::Preferences stored(data.Path() / "preferences.json");
    stored.SetInt(VibrationController::isVibrationEnabledKey, 2);
    ASSERT_TRUE(stored.Save());
  }
  EXPECT_FALSE(Start().IsVibrationEnabled());
}

TEST_F(VibrationControllerTest, PlaysOnlyWhenSwitchedOnAndEnabledOnAndroid) {
  struct Case {
    bool switchOn;
    bool enabledOnAndroid;
    bool plays;
  };
  const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
  VibrationController& controller = Start();
  for (const Case& c : cases) {
    haptics.ClearPulses();
    controller.SetIsVibrationEnabled(c.switchOn);
    controller.PlayVibration(HapticTypes::Success, c.enabledOnAndroid);
    EXPECT_EQ(haptics.Pulses().size(), c.plays ? 1u : 0u) << c.switchOn << " " << c.enabledOnAndroid;
  }
  controller.SetIsVibrationEnabled(true);
  haptics.ClearPulses();
  // Without the second argument the call counts as enabled, so the switch alone decides.
  controller.PlayVibration(HapticTypes::Warning);
  ASSERT_EQ(haptics.Pulses().size(), 1u);
  EXPECT_EQ(haptics.Pulses()[0].kind, HapticTypes::Warning);
}

}  // namespace
