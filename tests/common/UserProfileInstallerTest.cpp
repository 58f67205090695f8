/*
 * Runs the save system and user profile installers in a project context over a temporary data
 * folder and checks what reaches the disk. Starting the project must already produce the profile's
 * save files, a second project over the same folder must read the saved balance back, and the
 * reverse installer order must fail.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/BaseUserProfileModel.h"
#include "common/Currencies.h"
#include "common/DataContainer.h"
#include "common/SaveSystemInstaller.h"
#include "common/UserProfileInstaller.h"
#include "platform/core/DataFolder.h"
#include "platform/di/Context.h"
#include "support/TestEnvironment.h"

namespace fs = std::filesystem;
using namespace game::common;

namespace {
class UserProfileInstallerTest : public ::testing::Test {
 protected:
  testsupport::TempDataFolder dir;
  SaveSystemInstaller saveSystem;
  UserProfileInstaller userProfile;
};
}  // namespace

TEST_F(UserProfileInstallerTest, ProjectContextLoadsTheProfileRecordsWhileInstalling) {
  platform::di::Context project("Project");
  project.AddInstaller(saveSystem);
  project.AddInstaller(userProfile);
  project.Start();
  // Writes may still be pending after Start, so the files are looked for only once these are done.
  project.GetContainer().Resolve<DataContainer>().WaitForWrites();

  EXPECT_TRUE(fs::is_regular_file(dir.Path() / "Saves" / "UserInventory.sav"));
  EXPECT_TRUE(fs::is_regular_file(dir.Path() / "Saves" / "UserData.sav"));

  auto& container = project.GetContainer().Resolve<DataContainer>();
  auto& profile = project.GetContainer().Resolve<BaseUserProfileModel>();
  EXPECT_EQ(&project.GetContainer().Resolve<DataContainer>(), &container);
  ASSERT_TRUE(profile.TryUpdateWallet(Currencies::COINS, 75));
  container.Save();
  project.End();

  // A second project over the same folder plays a restart: its container is new, so the 75 coins
  // can only come from the save.
  platform::di::Context next("Project");
  next.AddInstaller(saveSystem);
  next.AddInstaller(userProfile);
  next.Start();
  EXPECT_EQ(next.GetContainer().Resolve<BaseUserProfileModel>().GetCurrencyCount(Currencies::COINS), 75.0);
}

TEST_F(UserProfileInstallerTest, NeedsTheSaveSystemInstalledFirst) {
  platform::di::Context project("Project");
  project.AddInstaller(userProfile);
  project.AddInstaller(saveSystem);
  EXPECT_ANY_THROW(project.Start());
  // The failed start must leave nothing on disk, not even an empty folder.
  EXPECT_FALSE(fs::exists(dir.Path() / "Saves"));
}
