/*
 * Parses with exceptions turned off, so malformed text gives a discarded value and not a throw.
 */
#include "support/JsonFiles.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/ChildProcess.h"

namespace testsupport {

nlohmann::json ReadJson(const std::filesystem::path& file) {
  return nlohmann::json::parse(ReadAll(file), nullptr, false);
}

std::vector<nlohmann::json> JsonObjects(const std::filesystem::path& file) {
  std::vector<nlohmann::json> objects;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    nlohmann::json value = nlohmann::json::parse(line, nullptr, false);
    // A blank or cut-off line parses to a discarded value, which is no object, so it drops out
    // here together with arrays and bare numbers.
    if (value.is_object()) objects.push_back(std::move(value));
  }
  return objects;
}

std::vector<std::string> EventNames(const std::filesystem::path& file) {
  std::vector<std::string> names;
  for (const nlohmann::json& event : JsonObjects(file)) names.push_back(event.value("name", ""));
  return names;
}

}  // namespace testsupport
