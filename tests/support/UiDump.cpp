/*
 * Searches a parsed dump canvas by canvas, each tree recursively. The pointers returned lead into
 * the dump passed in, so they hold just as long as it lives unchanged.
 */
#include "support/UiDump.h"

#include <nlohmann/json.hpp>

namespace testsupport {

namespace {
// A node is tested before its children, so a parent wins over a descendant with the same path.
const nlohmann::json* InTree(const nlohmann::json& node, const std::string& path) {
  if (!node.is_object()) return nullptr;
  if (node.value("path", "") == path) return &node;
  if (auto children = node.find("children"); children != node.end() && children->is_array())
    for (const nlohmann::json& child : *children)
      if (const nlohmann::json* found = InTree(child, path)) return found;
  return nullptr;
}
}  // namespace

const nlohmann::json* FindNode(const nlohmann::json& dump, const std::string& path) {
  if (!dump.is_object()) return nullptr;
  auto canvases = dump.find("canvases");
  if (canvases == dump.end() || !canvases->is_array()) return nullptr;
  for (const nlohmann::json& canvas : *canvases)
    if (const nlohmann::json* found = InTree(canvas, path)) return found;
  return nullptr;
}

std::string TextOf(const nlohmann::json& dump, const std::string& path, std::string_view otherwise) {
  const nlohmann::json* node = FindNode(dump, path);
  if (node) {
    auto text = node->find("text");
    // A text that is not a string counts as none, but an empty string is returned as it is.
    if (text != node->end() && text->is_string()) return text->get<std::string>();
  }
  return std::string(otherwise);
}

}  // namespace testsupport
