// The consent screens on the desktop renderer: the first-run dialog over a (red) loading screen, and
// the privacy settings window with its confirmation.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/core/Http.h"
#include "platform/core/Preferences.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/render/Image.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/Automation.h"
#include "platform/widgets/RectTransform.h"
#include "services/ads/QuietAdsAdapter.h"
#include "services/analytics/IAnalytics.h"
#include "services/consent/ConsentInstaller.h"
#include "services/consent/GdprRoot.h"
#include "services/consent/IGdprChecker.h"

namespace rendertest {
namespace {

namespace widgets = platform::widgets;

// Accepts every analytics call and does nothing, so the consent module has a service to resolve
// and the tests send nothing.
class QuietAnalytics : public game::services::IAnalyticsService {
 public:
  void Init() override {}
  void Track(std::string_view, platform::core::ParamMap*) override {}
  void ShareData(bool) override {}
};

class ConsentRenderTest : public UiRenderTest {
 protected:
  // The tween hook has to be in the runtime before the window attaches; the popups need it to
  // animate in.
  void BeforeAttach() override {
    UiRenderTest::BeforeAttach();
    tweens = platform::tween::Install(runtime);
  }
  // Order matters here. The consent root is resolved from the container, so it is destroyed while
  // the context still lives, and one frame runs because Destroy takes effect only with the frame.
  // Then the context goes, and the tween hook is removed last of all from the runtime. The check
  // on context covers a test that ended before StartConsent.
  void TearDown() override {
    if (context) {
      platform::engine::Destroy(&context->GetContainer().Resolve<game::services::GdprRoot>().GetGameObject());
      runtime.RunFrame();
    }
    context.reset();
    RenderTest::TearDown();
    runtime.RemoveHook(tweens);
    events.reset();
    // The preferences are global and point into this test's directory, so they must not stay set
    // for the next test.
    platform::core::SetPreferences(nullptr);
  }

  // The consent module with a region answer that asks for the dialog, its check started.
  void StartConsent() {
    // A preferences file in the test's own directory holds no earlier answer, which makes this a
    // first run.
    platform::core::SetPreferences(std::make_unique<platform::core::Preferences>(content.Path() / "preferences.json"));
    auto http = std::make_unique<platform::core::FakeHttpClient>();
    game::services::ConsentInstaller::Overrides overrides;
    // Loads the settings from the game's content and then replaces only the region address, so the
    // dialog is built with the real links while the request goes to the fake client.
    overrides.links = game::services::GdprLinksSettings::Load(testsupport::ContentDir() /
                                                              game::services::GdprLinksSettings::kContentPath);
    overrides.links->ProdCheckServerURL = "https://consent.test/region";
    // The answer is stored under the same string the module will ask for. It has to be set before
    // the client is moved into the overrides.
    http->SetAnswer(overrides.links->ProdCheckServerURL,
                    platform::core::HttpResult::Answer(200, R"({"dialogType": "gdpr", "minAge": 16})"));
    overrides.http = std::move(http);
    context = std::make_unique<platform::di::Context>("Project");
    context->AddInstaller(std::make_unique<Services>(adapter, analytics));
    context->AddInstaller(std::make_unique<game::services::ConsentInstaller>(std::move(overrides)));
    context->Start();
    // The task is kept in the fixture, because the check goes on over later frames, after this
    // function has returned.
    check = context->GetContainer().Resolve<game::services::IGdprChecker>().CheckGdprPolicy();
  }
  // Runs 20 frames of 0.05 s, one second in all, and then a frame of zero length that draws the
  // requested picture with nothing moved on.
  platform::render::Image Shot(const char* name) {
    for (int i = 0; i < 20; ++i) runtime.RunFrame(0.05f);  // the popup has come in
    const std::filesystem::path file = content.Path() / name;
    window->RequestScreenshot(file);
    runtime.RunFrame(0.0f);
    EXPECT_EQ(window->LastFrame().ui.missing, 0);
    return LoadShot(file);
  }
  // A wrong path fails the test here and yields an empty rectangle, so the caller does not go
  // through a null pointer.
  static Rect ScreenRectOf(const std::string& path) {
    GameObject* object = widgets::Automation::Find(path);
    EXPECT_NE(object, nullptr) << path;
    return object ? widgets::AsRect(object->GetTransform())->ScreenRect() : Rect{};
  }
  Rgba At(const platform::render::Image& shot, glm::vec2 point) const {
    return Pixel(shot, static_cast<int>(point.x), static_cast<int>(point.y));
  }

  // Binds the fixture's own quiet services by reference. The container does not own them, so they
  // must outlive the context.
  class Services : public platform::di::Installer {
   public:
    Services(adstest::QuietAdsAdapter& adapter, QuietAnalytics& analytics) : adapter_(adapter), analytics_(analytics) {}
    void InstallBindings(platform::di::Container& c) override {
      c.Bind<game::services::IAdsAdapter>().FromInstance(adapter_);
      c.Bind<game::services::IAnalyticsService>().FromInstance(analytics_);
    }

   private:
    adstest::QuietAdsAdapter& adapter_;
    QuietAnalytics& analytics_;
  };

  // The handle of the tween hook, needed to remove it from the runtime in TearDown.
  std::uint64_t tweens = 0;
  adstest::QuietAdsAdapter adapter;
  QuietAnalytics analytics;
  // Declared after the two services it refers to, so it would be destroyed before them even
  // without the reset in TearDown.
  std::unique_ptr<platform::di::Context> context;
  std::optional<platform::tasks::Task<void>> check;
};

TEST_F(ConsentRenderTest, TheFirstRunDialogDimsTheLoadingScreenAndShowsItsSwitchesAndLockedConfirm) {
  AddCamera().backgroundColor = Color(1.0f, 0.0f, 0.0f);
  StartConsent();
  const auto shot = Shot("dialog.png");
  const std::string checkMarks = "GdprCanvas/GdprInterfaceView/Panel/CheckMarks";

  // A corner pixel lies outside the panel. Undimmed red would read 255 and an opaque cover about
  // 0, so a value between 60 and 140 shows a half-transparent layer over the scene.
  const Rgba dimmed = Pixel(shot, 2, 2);
  EXPECT_GT(dimmed[0], 60) << "the loading screen shows through, dimmed";
  EXPECT_LT(dimmed[0], 140);
  const Rect panel = ScreenRectOf("GdprCanvas/GdprInterfaceView/Panel");
  // 4 % below the panel's upper edge there is only its background, with no title or text.
  const Rgba white = At(shot, {panel.Center().x, panel.YMax() - panel.height * 0.04f});
  EXPECT_GT(std::min({white[0], white[1], white[2]}), 235) << "the white panel";

  // The advertising switch is on (green track), the policy switch off (grey), confirm locked (grey).
  const Rect ads = ScreenRectOf(checkMarks + "/AdsRow/Toggle");
  // The knob of a switch that is on stands at the right, so the track is read 18 % in from the
  // left. The policy switch is off and is read from the other end for the same reason.
  const Rgba on = At(shot, {ads.x + ads.width * 0.18f, ads.Center().y});
  EXPECT_GT(on[1], on[0] + 60) << "green";
  const Rect policy = ScreenRectOf(checkMarks + "/PolicyRow/Toggle");
  const Rgba off = At(shot, {policy.XMax() - policy.width * 0.18f, policy.Center().y});
  EXPECT_LT(std::abs(int(off[0]) - int(off[1])), 25) << "grey";
  const Rect confirm = ScreenRectOf(checkMarks + "/Confirm");
  // A quarter of the height up from the bottom is below the label, so the sample is the button's
  // own colour. Grey means that neighbouring channels are nearly equal, which is why both pairs
  // are compared.
  const Rgba locked = At(shot, {confirm.Center().x, confirm.y + confirm.height * 0.25f});
  EXPECT_LT(std::abs(int(locked[0]) - int(locked[1])), 25) << "grey while locked";
  EXPECT_LT(std::abs(int(locked[1]) - int(locked[2])), 25);
}

TEST_F(ConsentRenderTest, ThePrivacyWindowAndItsConfirmationDrawOverEverything) {
  AddCamera().backgroundColor = Color(0.2f, 0.6f, 0.3f);
  StartConsent();
  // One frame lets the started check bring up the dialog, so that there is a view to destroy on
  // the next line.
  runtime.RunFrame();
  // The first-run dialog shares the canvas with the privacy window and would otherwise be in the
  // picture as well.
  platform::engine::Destroy(widgets::Automation::Find("GdprCanvas/GdprInterfaceView"));
  // Holds the task of the open window until the test ends, while frames run and pictures are
  // taken.
  auto shown = context->GetContainer().Resolve<game::services::GdprRoot>().ShowPrivacySettings();
  const auto window = Shot("privacy.png");
  const Rect panel = ScreenRectOf("GdprCanvas/PrivacySettingsWindowView/Panel");
  const Rgba white = At(window, {panel.Center().x, panel.YMax() - panel.height * 0.04f});
  EXPECT_GT(std::min({white[0], white[1], white[2]}), 235) << "the white panel";
  const Rect save = ScreenRectOf("GdprCanvas/PrivacySettingsWindowView/Panel/Save");
  const Rgba green = At(window, {save.Center().x, save.y + save.height * 0.25f});
  EXPECT_GT(green[1], green[0] + 60) << "the green save button";

  // Switches the confirmation on directly instead of going through the window's controls, as only
  // its look is checked here.
  widgets::Automation::Find("GdprCanvas/PrivacySettingsWindowView/Panel/Confirmation")->SetActive(true);
  const auto confirmation = Shot("privacy-confirmation.png");
  const Rect confirm = ScreenRectOf("GdprCanvas/PrivacySettingsWindowView/Panel/Confirmation/Confirm");
  const Rgba red = At(confirmation, {confirm.Center().x, confirm.y + confirm.height * 0.25f});
  EXPECT_GT(red[0], red[1] + 60) << "the red confirm button";
  const Rect title = ScreenRectOf("GdprCanvas/PrivacySettingsWindowView/Panel/Confirmation/Title");
  // Counts dark pixels over the title's whole rectangle, since the exact place of a glyph is not
  // known. More than 30 means that text was drawn.
  int dark = 0;
  for (int y = static_cast<int>(title.y); y < static_cast<int>(title.YMax()); ++y)
    for (int x = static_cast<int>(title.x); x < static_cast<int>(title.XMax()); ++x)
      dark += Pixel(confirmation, x, y)[0] < 120;
  EXPECT_GT(dark, 30) << "its title, dark on the white screen";
}

}  // namespace
}  // namespace rendertest
