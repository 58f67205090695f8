// The quests demo scene drawn by the desktop window: the banner over the scene, a window with its
// rows, every sprite found. Screenshots land in the test's content folder (MORVELL_SHOTS=<folder>
// keeps copies for a look).
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "common_modules/quests/AchievementsWindow.h"
#include "common_modules/quests/QuestSaveData.h"
#include "common_modules/quests/QuestsDemoScene.h"
#include "common_modules/quests/QuestsDemoStart.h"
#include "platform/di/Context.h"
#include "platform/render/Image.h"
#include "platform/widgets/Automation.h"
#include "platform/widgets/RectTransform.h"

namespace rendertest {
namespace {

namespace quests = game::common_modules::quests;
namespace widgets = platform::widgets;

// The demo's project context and save folder live as long as one test, so nothing saved carries
// over to the next. The demo starts only after the base set-up has attached the window.
class QuestsDemoRenderTest : public UiRenderTest {
 protected:
  void SetUp() override {
    UiRenderTest::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it is checked
    // again here. Otherwise the demo would start without a window to draw it.
    if (IsSkipped() || HasFatalFailure()) return;
    queststest::StartQuestsDemo(world, project, saves.Path() / "Saves");
    Frames(5);
  }
  void TearDown() override {
    // The window is null when set-up skipped or failed. The runtime shuts down before the project
    // context ends, and the base detaches the window last.
    if (window) runtime.Shutdown();
    project.End();
    UiRenderTest::TearDown();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.RunFrame(1.0f / 60.0f);
  }
  void Tap(const std::string& path) {
    const auto result = widgets::Automation(runtime).Tap(path);
    ASSERT_TRUE(result.ok && result.onTarget) << path << ": " << result.error << " " << result.hitPath;
  }
  // Hides the base fixture's Shot: no RunFrame here, so callers advance the game with Frames
  // first.
  Image Shot(const std::string& name) {
    const std::filesystem::path file = content.Path() / (name + ".png");
    EXPECT_TRUE(window->TakeScreenshot(file));
    Image image = LoadShot(file);
    KeepShot(image, file.filename());
    return image;
  }
  // The colour at the centre of an object, in the screenshot.
  Rgba At(const Image& shot, const std::string& path, glm::vec2 offset = {0, 0}) {
    widgets::RectTransform* rect = widgets::AsRect(widgets::Automation::Find(path)->GetTransform());
    // The offset is in pixels with y upwards: {0, -77} reads 77 pixels below the centre.
    const glm::vec2 c = rect->ScreenRect().Center() + offset;
    return Pixel(shot, static_cast<int>(c.x), static_cast<int>(c.y));
  }
  platform::di::Container& Scene() {
    return world.Scenes().ContextOf(*world.Scenes().GetSceneByName(quests::kQuestsDemoScene))->GetContainer();
  }

  testsupport::TempDir saves;
  platform::di::Context project{"Project"};
};

// Green must lead both other channels by more than 40: (60, 120, 70) passes, (90, 120, 70) does
// not.
bool Greenish(const Rgba& c) { return c[1] > c[0] + 40 && c[1] > c[2] + 40; }
bool Orangeish(const Rgba& c) { return c[0] > 200 && c[2] < 120; }

TEST_F(QuestsDemoRenderTest, TheBannerAndTheAchievementsWindowAreDrawn) {
  const std::string driver = "DriverCanvas/ExampleQuestContoller/";
  for (int i = 0; i < 3; ++i) Tap(driver + "+ TestType");
  // 30 steps of 1/60 s give the banner half a second of game time before the picture.
  Frames(30);
  const Image banner = Shot("quests-banner");
  EXPECT_TRUE(Orangeish(At(banner, "Canvas/QuestNotification", {100, -10}))) << "the banner in front of the scene";
  EXPECT_EQ(window->LastFrame().ui.missing, 0) << "every sprite comes from content";

  Tap(driver + "Achievements");
  Frames(40);
  const Image list = Shot("quests-achievements");
  const std::string row = "Canvas/AchievementsWindow/Root/Panel/Scroll/Viewport/Content/AchievementItem";
  EXPECT_TRUE(Greenish(At(list, row + "/Claim"))) << "the first row can be claimed";
  const Rgba disabled = At(list, row + "[1]/ClaimDisabled");
  // Compares green and blue with the pixel's own red, so any brightness of grey passes: (180, 200,
  // 190) is 20 away.
  EXPECT_LT(ChannelDistance(disabled, {disabled[0], disabled[0], disabled[0], 255}), 40) << "grey";
  const Rgba panel = At(list, "Canvas/AchievementsWindow/Root/Panel", {0, -77});
  EXPECT_GT(panel[0], 240) << "the white panel under the list";
  EXPECT_EQ(window->LastFrame().ui.missing, 0);
}

}  // namespace
}  // namespace rendertest
