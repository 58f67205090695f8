/*
 * Runs the rating prompt in a small scene built in code, clicks its buttons and checks three
 * results: whether the popup shows, which addresses were opened and whether the rating was saved.
 * RateUsRun stands for one launch of the program: its constructor starts the project context and
 * loads the scene, its destructor shuts both down and writes the save data. A second run over the
 * same folder therefore acts as a restart. The fixture owns the folder and the configuration, so
 * both outlive the runs made from them. Address opening is set to record, so a test reads the list
 * of addresses instead of starting a browser.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/DataContainer.h"
#include "common/SaveTypes.h"
#include "common/UserData.h"
#include "common_modules/rateus/ExampleRateUs.h"
#include "common_modules/rateus/RateUsConfig.h"
#include "common_modules/rateus/RateUsData.h"
#include "common_modules/rateus/RateUsInstallers.h"
#include "common_modules/rateus/RateUsPopup.h"
#include "common_modules/rateus/RateUsPopupView.h"
#include "common_modules/rateus/RateUsService.h"
#include "platform/core/Log.h"
#include "platform/core/UrlOpener.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "support/TestEnvironment.h"

namespace {

using namespace game::common_modules::rateus;
using game::common::DataContainer;
using platform::core::UrlOpener;
using platform::engine::GameObject;
namespace widgets = platform::widgets;

// One run of a scene with the three installers over a save folder that outlives it.
class RateUsRun {
 public:
  // The saveable and the installer have to be in place before the project context starts, and the
  // context before the scene loads, because the scene's installers work with the data container
  // bound there. `config` is captured by reference and must outlive the run; `starImages` below 5
  // leaves the last star buttons without an image.
  RateUsRun(const std::filesystem::path& saves, RateUsConfig& config, int starImages = 5)
      : data_(saves, game::common::SaveTypes()) {
    data_.RegisterSaveable(std::make_unique<game::common::UserData>());
    project_.AddInstaller(bindData_);
    world_.Scenes().StartProjectContext(project_);
    world_.Scenes().Register("RateUs", [this, &config, starImages](platform::engine::SceneSetup& s) {
      GameObject& popup = widgets::CreateUiObject("Popup", nullptr).GetGameObject();
      // PopupShown reads this flag, so a run starts with the popup hidden until the prompt shows
      // it.
      popup.SetActive(false);
      view = &popup.AddComponent<RateUsPopupView>();
      view->fullStarSprite = "star";
      view->unfullStarSprite = "star_empty";
      for (int i = 0; i < 5; ++i) {
        auto& star = widgets::CreateUiObject("Star" + std::to_string(i), &popup.GetTransform()).GetGameObject();
        // The first `starImages` stars get an image while all five get a button: with 3, buttons 3
        // and 4 can be clicked but have no sprite to change.
        if (i < starImages) view->starsImage.emplace_back(&star.AddComponent<widgets::Image>());
        view->starsButton.emplace_back(&star.AddComponent<widgets::Button>());
      }
      view->rateButton =
          &widgets::CreateUiObject("Rate", &popup.GetTransform()).GetGameObject().AddComponent<widgets::Button>();
      view->laterButton =
          &widgets::CreateUiObject("Later", &popup.GetTransform()).GetGameObject().AddComponent<widgets::Button>();
      GameObject& scene = widgets::CreateUiObject("Demo", nullptr).GetGameObject();
      demo = &scene.AddComponent<ExampleRateSceneView>();
      demo->showRateButton =
          &widgets::CreateUiObject("Show", &scene.GetTransform()).GetGameObject().AddComponent<widgets::Button>();
      demo->upConditionalButton =
          &widgets::CreateUiObject("Up", &scene.GetTransform()).GetGameObject().AddComponent<widgets::Button>();
      s.context.AddInstaller(std::make_unique<RateSettingsInstaller>(config));
      s.context.AddInstaller(std::make_unique<RateUsInstaller>(s.scene));
      s.context.AddInstaller(std::make_unique<ExampleRateUsInstaller>(s.scene));
    });
    // The builder above fills `view` and `demo`, so neither may be used before the load and this
    // first frame are done.
    world_.Scenes().LoadSceneAsync("RateUs", platform::engine::LoadSceneMode::Additive);
    runtime_.RunFrame();
  }
  // Saving comes last, after the scene and the project context have ended, so the file holds the
  // final state. A later run over the same folder depends on this write.
  ~RateUsRun() {
    runtime_.Shutdown();
    project_.End();
    data_.Save();
  }

  void Click(platform::engine::Ref<widgets::Button>& button) { button->onClick.Raise(); }
  // The index counts from zero, so Star(2) gives a rating of three stars.
  void Star(int index) { Click(view->starsButton[static_cast<std::size_t>(index)]); }
  bool PopupShown() const { return view->GetGameObject().ActiveSelf(); }
  bool Rated() const { return data_.GetData<RateUsData>().WasRated(); }
  // One entry per star image, not per button, so the list is shorter than five when the run was
  // made with fewer images.
  std::vector<std::string> Stars() const {
    std::vector<std::string> sprites;
    for (const auto& image : view->starsImage) sprites.push_back(image->Sprite() == "star" ? "*" : ".");
    return sprites;
  }

  RateUsPopupView* view = nullptr;
  ExampleRateSceneView* demo = nullptr;

 private:
  // Keeps a reference to the container and binds that same object, so Rated reads the data the
  // service wrote.
  struct BindData : platform::di::Installer {
    explicit BindData(DataContainer& d) : data(d) {}
    void InstallBindings(platform::di::Container& c) override { c.Bind<DataContainer>().FromInstance(data); }
    DataContainer& data;
  };
  // Members are destroyed in reverse order: the scheduler and tween manager come first here so
  // that they outlive the world, and the data and its installer outlive the project context that
  // uses them.
  platform::tasks::ScopedScheduler scheduler_;
  platform::tween::ScopedTweenManager tweens_;
  DataContainer data_;
  BindData bindData_{data_};
  platform::engine::World world_;
  platform::engine::Runtime runtime_{world_};
  platform::di::Context project_{"Project"};
};

class RateUsTest : public ::testing::Test {
 protected:
  // The opener's mode and list are static and shared by the whole process, so the list is emptied
  // before each test; otherwise an address opened by an earlier test would still be in it.
  RateUsTest() {
    UrlOpener::SetMode(UrlOpener::Mode::Record);
    UrlOpener::ClearOpened();
    config.Value = 3;
    config.RateUrl = "https://store.example.com/app";
  }
  testsupport::TempDir dir;
  RateUsConfig config;
};

TEST_F(RateUsTest, ThePromptWaitsForTheThresholdAndALowRatingOnlyClosesIt) {
  RateUsRun run(dir.Path(), config);
  run.Click(run.demo->upConditionalButton);
  run.Click(run.demo->upConditionalButton);
  run.Click(run.demo->showRateButton);
  EXPECT_FALSE(run.PopupShown()) << "level 2 is below 3";

  // The third click brings the level to 3, which equals config.Value: the threshold itself is
  // enough.
  run.Click(run.demo->upConditionalButton);
  run.Click(run.demo->showRateButton);
  ASSERT_TRUE(run.PopupShown());
  EXPECT_EQ(run.Stars(), (std::vector<std::string>{".", ".", ".", ".", "."}));

  // Three stars count as a low rating: the popup closes, nothing is opened and the player is not
  // marked as rated, so the prompt can come back. Four stars, in the next test, are enough.
  run.Star(2);
  EXPECT_EQ(run.Stars(), (std::vector<std::string>{"*", "*", "*", ".", "."}));
  run.Click(run.view->rateButton);
  EXPECT_FALSE(run.PopupShown());
  EXPECT_FALSE(run.Rated());
  EXPECT_TRUE(UrlOpener::Opened().empty());

  run.Click(run.demo->showRateButton);
  ASSERT_TRUE(run.PopupShown()) << "asked again";
  EXPECT_EQ(run.Stars(), (std::vector<std::string>{"*", "*", "*", ".", "."})) << "the last choice is kept";
  run.Click(run.view->laterButton);
  EXPECT_FALSE(run.PopupShown());
  EXPECT_FALSE(run.Rated());
}

TEST_F(RateUsTest, FourStarsRateForGoodAcrossARestart) {
  {
    RateUsRun run(dir.Path(), config);
    for (int i = 0; i < 3; ++i) run.Click(run.demo->upConditionalButton);
    run.Click(run.demo->showRateButton);
    run.Star(3);
    run.Click(run.view->rateButton);
    EXPECT_FALSE(run.PopupShown());
    EXPECT_TRUE(run.Rated());
    EXPECT_EQ(UrlOpener::Opened(), std::vector<std::string>{"https://store.example.com/app"});
    // The level still meets the threshold, so it is the stored rating that keeps the popup hidden.
    run.Click(run.demo->showRateButton);
    EXPECT_FALSE(run.PopupShown());
  }
  // The first run has left its block and saved by now; built any earlier, this one would not find
  // the rating.
  RateUsRun again(dir.Path(), config);
  EXPECT_TRUE(again.Rated()) << "read back from RateUsData.sav";
  again.Click(again.demo->showRateButton);
  EXPECT_FALSE(again.PopupShown());
}

TEST_F(RateUsTest, AStorePageThatIsNotAWebOrMailAddressIsNotOpened) {
  config.RateUrl = "file:///etc/passwd";
  // The level starts at 0, so a threshold of 0 lets the prompt show without any clicks on the
  // level button.
  config.Value = 0;
  RateUsRun run(dir.Path(), config, 3);  // fewer star images than buttons
  run.Click(run.demo->showRateButton);
  // The fifth button has no image here: the rating becomes 5 while the three images there are all
  // turn full.
  run.Star(4);
  EXPECT_EQ(run.Stars(), (std::vector<std::string>{"*", "*", "*"}));
  platform::log::LogCapture log;
  run.Click(run.view->rateButton);
  EXPECT_TRUE(UrlOpener::Opened().empty());
  EXPECT_TRUE(log.Contains("was not opened", platform::log::Level::Error));
  EXPECT_TRUE(run.Rated()) << "the player still rated";
  run.view->ChangeStar(7);
  run.view->ChangeStar(-1);
  EXPECT_EQ(run.view->CurrentRate(), 5) << "stars that are not there change nothing";
}

TEST(IosRateUs, RatesAtOnceWithoutAPopup) {
  IosRateUs ios;
  int rated = 0;
  ios.OnRateApp.Add([&] { ++rated; });
  ios.MarkRated();
  EXPECT_EQ(rated, 1);
}

}  // namespace
