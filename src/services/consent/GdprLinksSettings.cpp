/*
 * Builds the partner lists' rich text and loads the settings through the shared settings-file
 * loader.
 */
#include "services/consent/GdprLinksSettings.h"

#include "platform/widgets/RichText.h"
#include "services/consent/SettingsFile.h"

namespace game::services {

std::string GdprLinksSettings::ConvertToText(const std::vector<LinkContainer>& links) {
  std::string text;
  for (const LinkContainer& link : links) {
    // Escaping keeps markup characters in a name or address from being read as tags. An empty list
    // gives an empty text.
    text += "<link=\"" + platform::widgets::EscapeRichText(link.Url) + "\">" +
            platform::widgets::EscapeRichText(link.Name) + "</link> \n";
  }
  return text;
}

GdprLinksSettings GdprLinksSettings::Load(const std::filesystem::path& file) {
  return LoadSettingsFile<GdprLinksSettings>(file, "Consent links settings");
}

}  // namespace game::services
