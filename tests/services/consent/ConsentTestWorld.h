#pragma once
// Shared set-up of the consent tests: a world with a 1080 x 1920 screen and its event system, the
// player's preferences in a temporary folder, and launches of the consent module: a project context
// with the consent installer over a fake HTTP client, and a recording ad adapter and analytics service
// that note, in one list, what reached them and in which order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Http.h"
#include "platform/core/Preferences.h"
#include "platform/core/UrlOpener.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/widgets/WidgetsFixture.h"
#include "services/ads/AdsTestWorld.h"
#include "services/consent/ConsentInstaller.h"
#include "services/consent/GdprChecker.h"
#include "services/consent/GdprController.h"
#include "services/consent/GdprModel.h"
#include "services/consent/GdprRoot.h"
#include "support/TestEnvironment.h"

namespace consenttest {

using V = std::vector<std::string>;

inline constexpr const char* kEndpoint = "https://consent.test/region";

// Notes "ads ShareData(<c>)" and "ads Initialize" into the shared list.
class RecordingAdapter : public adstest::FakeAdsAdapter {
 public:
  explicit RecordingAdapter(V& heard) : heard_(heard) {}
  void Initialize() override { heard_.push_back("ads Initialize"); }
  void ShareData(bool consent) override { heard_.push_back(consent ? "ads ShareData(true)" : "ads ShareData(false)"); }

 private:
  V& heard_;
};

// Notes "analytics ShareData(<c>)" into the shared list.
class RecordingAnalytics : public game::services::IAnalyticsService {
 public:
  explicit RecordingAnalytics(V& heard) : heard_(heard) {}
  void Init() override {}
  void Track(std::string_view, platform::core::ParamMap*) override {}
  void ShareData(bool consent) override {
    heard_.push_back(consent ? "analytics ShareData(true)" : "analytics ShareData(false)");
  }

 private:
  V& heard_;
};

// The settings of a launch: the test endpoint, two partners per list, the shipped texts' shape.
inline game::services::GdprLinksSettings TestLinks() {
  game::services::GdprLinksSettings links;
  links.ProdCheckServerURL = kEndpoint;
  links.PrivacyPolicyURL = "https://example.com/privacy";
  links.AdvertisementPartnersURLs = {{"Ad Network", "https://example.com/ads"}};
  links.AnalyticsAndSupportPartnersURLs = {{"Metrics", "https://example.com/metrics"},
                                           {"Backend", "https://example.com/backend"}};
  links.ExplanationText = "Explanation";
  links.AdvertisementDescription = "Ads";
  links.AnalyticsDescription = "Analytics";
  links.PrivacyPolicyDescription = "I am <age> or older (<age>+)";
  return links;
}

inline game::services::OfflineCountryLimitations TestAgeWords() {
  game::services::OfflineCountryLimitations words;
  words.AgeWords = {{16, "sixteen"}, {13, "thirteen"}};
  return words;
}

class ConsentWorld : public widgetstest::WidgetsTest {
 public:
  testsupport::TempDir data;
  V heard;
  RecordingAdapter adapter{heard};
  RecordingAnalytics analytics{heard};
  platform::core::FakeHttpClient* http = nullptr;
  std::unique_ptr<platform::di::Context> context;

  ConsentWorld() {
    platform::core::SetPreferences(std::make_unique<platform::core::Preferences>(data.Path() / "preferences.json"));
    platform::core::UrlOpener::SetMode(platform::core::UrlOpener::Mode::Record);
    platform::core::UrlOpener::ClearOpened();
  }
  ~ConsentWorld() override {
    EndLaunch();
    platform::core::SetPreferences(nullptr);
    platform::core::UrlOpener::ClearOpened();
  }

  static platform::core::Preferences& Prefs() { return platform::core::GetPreferences(); }

  // A launch: the consent module made in a new project context (the preferences kept from before).
  void Launch(game::services::GdprLinksSettings links = TestLinks(),
              game::services::OfflineCountryLimitations words = TestAgeWords()) {
    EndLaunch();
    auto fake = std::make_unique<platform::core::FakeHttpClient>();
    http = fake.get();
    answer(*http);
    game::services::ConsentInstaller::Overrides overrides;
    overrides.links = std::move(links);
    overrides.limitations = std::move(words);
    overrides.http = std::move(fake);
    context = std::make_unique<platform::di::Context>("Project");
    context->AddInstaller(std::make_unique<Services>(*this));
    context->AddInstaller(std::make_unique<game::services::ConsentInstaller>(std::move(overrides)));
    context->Start();
    Frames(1);
  }
  void EndLaunch() {
    if (!context) return;
    platform::engine::Destroy(&Root().GetGameObject());
    context.reset();
    Frames(1);
  }

  game::services::GdprRoot& Root() { return context->GetContainer().Resolve<game::services::GdprRoot>(); }
  game::services::IGdprChecker& Checker() { return context->GetContainer().Resolve<game::services::IGdprChecker>(); }

  // How the fake endpoint answers the next launch.
  std::function<void(platform::core::FakeHttpClient&)> answer = [](platform::core::FakeHttpClient& h) {
    h.SetAnswer(kEndpoint, platform::core::HttpResult::Answer(200, R"({"dialogType": "none"})"));
  };
  void AnswerWith(platform::core::HttpResult result) {
    answer = [result](platform::core::FakeHttpClient& h) { h.SetAnswer(kEndpoint, result); };
  }

  static platform::engine::GameObject* Dialog() {
    return widgetstest::Automation::Find("GdprCanvas/GdprInterfaceView");
  }
  static constexpr const char* kCheckMarks = "GdprCanvas/GdprInterfaceView/Panel/CheckMarks";
  std::string Row(const char* row, const char* child) const {
    return std::string(kCheckMarks) + "/" + row + "/" + child;
  }
  platform::widgets::AutomationResult Tap(const std::string& path) {
    widgetstest::Automation ui(runtime);
    return ui.Tap(path);
  }

 private:
  class Services : public platform::di::Installer {
   public:
    explicit Services(ConsentWorld& world) : world_(world) {}
    void InstallBindings(platform::di::Container& c) override {
      c.Bind<game::services::IAdsAdapter>().FromInstance(world_.adapter);
      c.Bind<game::services::IAnalyticsService>().FromInstance(world_.analytics);
    }

   private:
    ConsentWorld& world_;
  };
};

}  // namespace consenttest
