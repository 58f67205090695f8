#include "platform/engine/Resources.h"

#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/engine/World.h"

namespace platform::engine {

std::filesystem::path Resources::ContentRoot() const {
  return contentRoot_.empty() ? core::ContentFolder() : contentRoot_;
}

std::optional<std::string> Resources::ReadContent(const std::string& name, const std::string& kind,
                                                  const std::filesystem::path& relativePath,
                                                  std::filesystem::path& resolved) const {
  resolved = ContentRoot() / relativePath;
  std::string error;
  std::optional<std::string> text = core::ReadTextFile(resolved, &error);
  if (!text) ReportBadFile(name, kind, resolved, error.empty() ? "cannot be read" : error);
  return text;
}

void Resources::ReportMissing(std::string_view name, const std::string& kind) {
  log::Error("resource \"{}\" ({}) not found", name, kind);
}

void Resources::ReportBadFile(std::string_view name, const std::string& kind, const std::filesystem::path& file,
                              const std::string& error) {
  log::Error("resource \"{}\" ({}): {}: {}", name, kind, file.string(), error);
}

Template Resources::LoadTemplate(std::string_view path) const { return GetTemplates().Find(path); }

Resources& GetResources() { return World::Current().GetResources(); }

}  // namespace platform::engine
