#pragma once
// A dotted application version of two to four non-negative integer parts (major.minor[.build[.revision]]).
//
// Parse accepts exactly that: digits only in each part (no sign, no blanks), each part within 32 bits;
// anything else is nullopt. Versions compare part by part from the left, and a part that one version
// lacks counts as lower than any part the other has: 1.2 < 1.2.0 < 1.2.0.0, 1.9 < 1.10.
#include <compare>
#include <optional>
#include <string_view>

namespace game::services {

struct AppVersion {
  int major = 0;
  int minor = 0;
  int build = -1;     // -1: absent
  int revision = -1;  // -1: absent

  static std::optional<AppVersion> Parse(std::string_view text);

  auto operator<=>(const AppVersion&) const = default;
};

}  // namespace game::services
