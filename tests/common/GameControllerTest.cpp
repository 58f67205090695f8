/*
 * Starts a project context with three installers in a temporary data folder, changes the wallet
 * and reads the save file back to see which application events cause a save. Losing focus and
 * destroying the controller's object must write the balance; gaining focus must not. The steps
 * build on one another, because the balance adds up and one file serves all the checks.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/BaseUserProfileModel.h"
#include "common/CommonInstaller.h"
#include "common/Currencies.h"
#include "common/DataContainer.h"
#include "common/GameController.h"
#include "common/SaveSystemInstaller.h"
#include "common/UserProfileInstaller.h"
#include "platform/core/DataFolder.h"
#include "platform/di/Context.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineFixture.h"
#include "support/TestEnvironment.h"

namespace {

using namespace game::common;

class GameControllerTest : public enginetest::EngineTest {
 protected:
  // The wallet's file as it is on disk, once the save container's writer is done.
  std::string WalletFile(platform::di::Context& project) const {
    project.GetContainer().Resolve<DataContainer>().WaitForWrites();
    // A file that cannot be read counts as empty text, so a search for a balance finds nothing
    // instead of throwing.
    return platform::core::ReadTextFile(dir.Path() / "Saves" / "UserInventory.sav").value_or("");
  }

  testsupport::TempDataFolder dir;
  SaveSystemInstaller saveSystem;
  UserProfileInstaller userProfile;
  CommonInstaller common;
};

TEST_F(GameControllerTest, SavesOnFocusLossAndWhenDestroyedNotOnFocusGain) {
  OpenScene();
  platform::di::Context project("Project");
  project.AddInstaller(saveSystem);
  project.AddInstaller(userProfile);
  project.AddInstaller(common);
  project.Start();
  GameController& controller = project.GetContainer().Resolve<GameController>();
  EXPECT_EQ(controller.GetGameObject().GetName(), "GameController") << "a component on a new object";
  auto& profile = project.GetContainer().Resolve<BaseUserProfileModel>();
  auto& app = world.GetApplication();

  ASSERT_TRUE(profile.TryUpdateWallet(Currencies::COINS, 75));
  app.EnterBackground();
  EXPECT_NE(WalletFile(project).find("75.0"), std::string::npos) << WalletFile(project);

  // 75 + 25 gives a balance of 100.0 that is only in memory until the next save, so finding it on
  // disk shows that a save ran.
  ASSERT_TRUE(profile.TryUpdateWallet(Currencies::COINS, 25));
  app.ReturnToForeground();
  EXPECT_EQ(WalletFile(project).find("100.0"), std::string::npos) << "a focus gain saves nothing";

  platform::engine::DestroyImmediate(&controller.GetGameObject());
  EXPECT_NE(WalletFile(project).find("100.0"), std::string::npos) << WalletFile(project);
  project.End();
}

}  // namespace
