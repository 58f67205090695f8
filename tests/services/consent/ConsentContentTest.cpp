// The shipped consent content: the settings read clean, the texts say what this build does, every
// partner link of the shipped lists opens its own address through the dialog, and the age words cover
// the regions' ages.
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/Log.h"
#include "platform/widgets/Text.h"
#include "services/consent/ConsentTestWorld.h"
#include "services/consent/GdprLinksSettings.h"
#include "services/consent/OfflineCountryLimitations.h"

namespace {

using game::services::GdprLinksSettings;
using game::services::OfflineCountryLimitations;
using platform::core::UrlOpener;

// Loads the links from the real content folder, so the tests below fail when the shipped file
// changes in a way the dialog cannot handle.
GdprLinksSettings ShippedLinks() {
  return GdprLinksSettings::Load(testsupport::ContentDir() / GdprLinksSettings::kContentPath);
}

TEST(ConsentContent, TheSettingsReadCleanAndSayWhatThisBuildDoes) {
  // Opened before both loads, so an error logged while reading either file is counted.
  platform::log::LogCapture log;
  const GdprLinksSettings links = ShippedLinks();
  const OfflineCountryLimitations words =
      OfflineCountryLimitations::Load(testsupport::ContentDir() / OfflineCountryLimitations::kContentPath);
  EXPECT_EQ(log.Count(platform::log::Level::Error), 0);

  EXPECT_TRUE(links.ProdCheckServerURL.empty()) << "the first launch asks nothing outside";
  EXPECT_TRUE(UrlOpener::IsAllowed(links.PrivacyPolicyURL));
  EXPECT_NE(links.PrivacyPolicyDescription.find("<age>"), std::string::npos);
  EXPECT_NE(links.ExplanationText.find("simulated"), std::string::npos);
  EXPECT_FALSE(links.AdvertisementPartnersURLs.empty());
  EXPECT_FALSE(links.AnalyticsAndSupportPartnersURLs.empty());
  EXPECT_EQ(words.GetWordFromAge(16), "16");
  EXPECT_EQ(words.GetWordFromAge(13), "13");
}

class ShippedLinksTest : public consenttest::ConsentWorld {};

TEST_F(ShippedLinksTest, EveryShippedPartnerLinkOpensItsOwnAddress) {
  AnswerWith(platform::core::HttpResult::Answer(200, R"({"dialogType": "gdpr"})"));
  GdprLinksSettings links = ShippedLinks();
  // The shipped address is empty, which would leave the prepared answer unused. The test endpoint
  // takes its place before Launch receives the settings, so the check gets its "gdpr" reply and
  // the dialog opens.
  links.ProdCheckServerURL = consenttest::kEndpoint;
  Launch(links);
  auto check = Checker().CheckGdprPolicy();
  Frames(3);
  ASSERT_NE(Dialog(), nullptr);
  ASSERT_TRUE(Tap(Row("AdsRow", "Button")));  // the partners panel
  widgetstest::Automation ui(runtime);
  struct List {
    const char* label;
    const std::vector<game::services::LinkContainer>* links;
  };
  // The entries point into links, which therefore has to stay unchanged while the loop runs.
  for (const List list : {List{"AdsLinks", &links.AdvertisementPartnersURLs},
                          List{"AnalyticsLinks", &links.AnalyticsAndSupportPartnersURLs}}) {
    auto* object =
        widgetstest::Automation::Find(std::string("GdprCanvas/GdprInterfaceView/Panel/PartnersLinks/") + list.label);
    ASSERT_NE(object, nullptr);
    const auto& label = *object->GetComponent<platform::widgets::Text>();
    const auto corners = label.GetRectTransform().GetScreenCorners();
    for (const auto& link : *list.links) {
      // Cleared per link, so the comparison below proves that one tap opened exactly one address.
      UrlOpener::ClearOpened();
      std::optional<glm::vec2> at;
      // Takes the first text run carrying the link and aims at its middle. Screen y grows upwards
      // while run offsets grow downwards from the top left corner: with the corner at (100, 500),
      // an offset of (20, 30), width 60 and line height 24, the tap lands on (150, 458).
      for (const auto& run : label.Layout().runs)
        if (run.link == link.Url && !at)
          at = glm::vec2(corners[1].x + run.offset.x + run.width / 2, corners[1].y - run.offset.y - run.lineHeight / 2);
      ASSERT_TRUE(at) << link.Name << " is shown";
      ASSERT_TRUE(ui.TapAt(*at));
      EXPECT_EQ(UrlOpener::Opened(), std::vector<std::string>{link.Url}) << link.Name;
    }
  }
}

}  // namespace
