#pragma once
// The consent screens' designer data (content/Settings/GdprLinksSettings.json): the region-lookup
// endpoint, the policy page, the partner lists and the texts of both screens.
//   ProdCheckServerURL   the region-lookup endpoint (empty: nothing is asked, the default answer applies)
//   DevCheckServerURL    carried, not read
//   PrivacyPolicyURL     the policy page
//   AdvertisementPartnersURLs, AnalyticsAndSupportPartnersURLs   {Name, Url} each
//   ExplanationText, AdvertisementDescription, AnalyticsDescription, PrivacyPolicyDescription (with
//   "<age>" where the minimum age's word goes)
//
// ConvertToText(links): per link, in order, `<link="URL">NAME</link>` followed by a blank and a line
// break; the name and the URL are escaped (EscapeRichText), so a link shows and opens exactly its own
// name and address (for plain ones the text is unchanged). No links: "". GetAdsUrlsText and
// GetSupportUrlsText give it for the two lists.
// Load never throws: a file that is missing or does not fit is logged and the settings are empty.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/json/Members.h"

namespace game::services {

struct LinkContainer {
  std::string Name;
  std::string Url;

  static void Describe(platform::json::Members<LinkContainer>& m) {
    m.Field("Name", &LinkContainer::Name).Field("Url", &LinkContainer::Url);
  }
};

struct GdprLinksSettings {
  static constexpr const char* kContentPath = "Settings/GdprLinksSettings.json";

  std::string DevCheckServerURL;
  std::string ProdCheckServerURL;
  std::string PrivacyPolicyURL;
  std::vector<LinkContainer> AdvertisementPartnersURLs;
  std::vector<LinkContainer> AnalyticsAndSupportPartnersURLs;
  std::string ExplanationText;
  std::string AdvertisementDescription;
  std::string AnalyticsDescription;
  std::string PrivacyPolicyDescription;

  static std::string ConvertToText(const std::vector<LinkContainer>& links);
  std::string GetAdsUrlsText() const { return ConvertToText(AdvertisementPartnersURLs); }
  std::string GetSupportUrlsText() const { return ConvertToText(AnalyticsAndSupportPartnersURLs); }

  static GdprLinksSettings Load(const std::filesystem::path& file);

  static void Describe(platform::json::Members<GdprLinksSettings>& m) {
    m.Field("DevCheckServerURL", &GdprLinksSettings::DevCheckServerURL)
        .Field("ProdCheckServerURL", &GdprLinksSettings::ProdCheckServerURL)
        .Field("PrivacyPolicyURL", &GdprLinksSettings::PrivacyPolicyURL)
        .Field("AdvertisementPartnersURLs", &GdprLinksSettings::AdvertisementPartnersURLs)
        .Field("AnalyticsAndSupportPartnersURLs", &GdprLinksSettings::AnalyticsAndSupportPartnersURLs)
        .Field("ExplanationText", &GdprLinksSettings::ExplanationText)
        .Field("AdvertisementDescription", &GdprLinksSettings::AdvertisementDescription)
        .Field("AnalyticsDescription", &GdprLinksSettings::AnalyticsDescription)
        .Field("PrivacyPolicyDescription", &GdprLinksSettings::PrivacyPolicyDescription);
  }
};

}  // namespace game::services
