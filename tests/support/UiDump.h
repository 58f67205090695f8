#pragma once
// The UI dump the game writes (--dump-ui, a script's "dumpUi" step), read by path: an object with
// "canvases", each a tree of nodes with their "path", "active", "text", "interactable", "rect" and
// "children" (an inactive node is listed without its children). Anything that is not such a dump (a
// discarded value of ReadJson, a missing file) holds no node.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace testsupport {

// The node whose "path" is `path` (the first one, depth first), or null.
const nlohmann::json* FindNode(const nlohmann::json& dump, const std::string& path);

// The text of the node at `path`; `otherwise` when there is no such node or it has no text.
std::string TextOf(const nlohmann::json& dump, const std::string& path, std::string_view otherwise = "");

}  // namespace testsupport
