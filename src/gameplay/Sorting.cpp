/*
 * Turns the names of a parent's children into grid coordinates and reorders the children by them.
 * Sort strips each name to its last part, parses them all, and only when every one parses writes
 * the final names and moves the children. childList, names and sortNames share one position per
 * child, but indexList loses that link once sorted, so the last step finds children by name.
 */
#include "gameplay/Sorting.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <regex>
#include <stdexcept>

#include "platform/engine/Editor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game::gameplay {

namespace {

std::optional<long long> ParseInteger(const std::string& text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so ptr must have reached the end: "7b"
  // is refused instead of read as 7.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// A number truncated to an int; nullopt when the text is not a number or it does not fit.
std::optional<int> ParseTruncated(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  const double t = std::trunc(value);
  // The range is checked while the value is still a double, because converting one that does not
  // fit an int is undefined behaviour.
  if (t < std::numeric_limits<int>::min() || t > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(t);
}

bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

}  // namespace

void Sorting::Validate() { parent = &GetTransform(); }

void Sorting::RegisterCommands(platform::engine::CommandRegistry& commands) {
  commands.Register<Sorting>(kSortCommand, [](Sorting& sorting) {
    std::string error;
    if (!sorting.Sort(&error)) throw std::runtime_error(error);
  });
}

bool Sorting::Sort(std::string* error) {
  childList.clear();
  names.clear();
  sortNames.clear();
  indexList.clear();
  if (!parent) return Fail(error, "Sorting has no parent");

  childList = parent->Children();
  for (platform::engine::Transform* child : childList) names.push_back(child->GetGameObject().GetName());

  for (std::size_t i = 0; i < childList.size(); ++i) {
    const std::size_t underscore = names[i].rfind('_');
    sortNames.push_back(underscore == std::string::npos ? names[i] : names[i].substr(underscore + 1));
    childList[i]->GetGameObject().SetName(sortNames[i]);
  }

  static const std::regex kBetweenCommas(",(.+?),");
  for (std::string& s : sortNames) {
    const std::size_t firstComma = s.find(',');
    if (firstComma == std::string::npos) return Fail(error, "\"" + s + "\" has no \",\"");
    const std::string xText = s.substr(0, firstComma);

    std::string yText;
    // Several matches are joined with ";", which ParseTruncated then refuses: "1,2,3,4,5" gives
    // "2;4".
    for (auto it = std::sregex_iterator(s.begin(), s.end(), kBetweenCommas); it != std::sregex_iterator(); ++it) {
      if (!yText.empty()) yText += ';';
      yText += (*it)[1].str();
    }

    // The search starts at 1, so a leading dot alone does not count as a suffix. The suffix may be
    // negative: "-1,2,10.-3" becomes "-1,2,7".
    if (s.size() > 1 && s.find('.', 1) != std::string::npos) {
      const std::size_t dot = s.rfind('.');
      const std::optional<long long> added = ParseInteger(s.substr(dot + 1));
      if (!added) return Fail(error, "\"" + s + "\": the part after \".\" is not an integer");
      s = s.substr(0, dot);
      const std::size_t lastComma = s.rfind(',');
      if (lastComma == std::string::npos) return Fail(error, "\"" + s + "\" has no z");
      const std::optional<long long> z = ParseInteger(s.substr(lastComma + 1));
      if (!z) return Fail(error, "\"" + s + "\": z is not an integer");
      const long long sum = *added + *z;
      if (sum < std::numeric_limits<int>::min() || sum > std::numeric_limits<int>::max())
        return Fail(error, "\"" + s + "\": z is out of range");
      s = s.substr(0, lastComma + 1) + std::to_string(sum);
    }

    const std::string zText = s.substr(s.rfind(',') + 1);
    const std::optional<int> x = ParseTruncated(xText);
    const std::optional<int> y = ParseTruncated(yText);
    const std::optional<int> z = ParseTruncated(zText);
    if (!x || !y || !z) return Fail(error, "\"" + s + "\" is not a grid coordinate x,y,z");
    indexList.push_back({*x, *y, *z});
  }

  // The suffix is now part of z and gone from the name, so sorting again does not add it twice.
  for (std::size_t i = 0; i < childList.size(); ++i) childList[i]->GetGameObject().SetName(sortNames[i]);

  std::stable_sort(indexList.begin(), indexList.end(), [](const Indexes& a, const Indexes& b) {
    if (a.z != b.z) return a.z < b.z;
    if (a.y != b.y) return a.y < b.y;
    return a.x < b.x;
  });

  for (const Indexes& index : indexList) {
    const std::string name = std::to_string(index.x) + "," + std::to_string(index.y) + "," + std::to_string(index.z);
    // Moving each match to the end in sorted order leaves the children in that order. Of two
    // children with the same name, the first goes last, so the next pass finds the other. The
    // break ends the walk before it continues over a list that was just reordered.
    for (platform::engine::Transform* child : parent->Children()) {
      if (child->GetGameObject().GetName() == name) {
        child->SetAsLastSibling();
        break;
      }
    }
  }
  return true;
}

}  // namespace game::gameplay
