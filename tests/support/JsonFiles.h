#pragma once
// JSON files a run leaves in its data folder, read the forgiving way a test wants them: a save, the
// preferences, a UI dump (a discarded value when the file is missing or is not JSON), and the JSON-lines
// files of the analytics networks (one event a line).
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace testsupport {

// The file's JSON; a discarded value (is_discarded()) when it cannot be read or parsed.
nlohmann::json ReadJson(const std::filesystem::path& file);

// The lines of a JSON-lines file that hold a JSON object, in order; other lines are passed over.
std::vector<nlohmann::json> JsonObjects(const std::filesystem::path& file);

// The "name" of each event of an analytics network's JSON-lines file, in order.
std::vector<std::string> EventNames(const std::filesystem::path& file);

}  // namespace testsupport
