#pragma once
// Named resources: settings assets and the other named things the game loads by name (sprites, audio
// clips, materials, shaders, ...), each kind kept apart by its C++ type.
//
//   resources.AddJson<MovementSettings>("MovementSettings", "Settings/MovementSettings.json");
//   resources.Add<AudioClip>("tap", std::make_shared<AudioClip>("tap", 0.25f));
//   std::shared_ptr<MovementSettings> s = GetResources().Load<MovementSettings>("MovementSettings");
//
// Sources: an object registered by code (Add), a factory run on the first Load (AddFactory), or a
// settings asset read on the first Load from a JSON file under the content folder
// (platform::core::ContentFolder(), or SetContentRoot) with the engine's exact-name JSON mapping
// (platform::json::ReadExact; T needs a static Describe). Load returns the same object every time.
// Templates are found by their resource path through Templates (LoadTemplate).
//
// A missing resource, a file that cannot be read or a file that does not fit T gives nullptr and an
// error in the log that names the resource, its kind and, for a file, the file and the offending field.
// Main thread.
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "platform/di/TypeId.h"
#include "platform/engine/Template.h"

namespace platform::engine {

class World;

// A picture drawn by the renderer from content, known to the game by name.
struct Sprite {
  std::string name;
  glm::vec2 size{0.0f};  // pixels
  float pixelsPerUnit = 100.0f;
};

class Resources {
 public:
  explicit Resources(World&) {}

  template <class T>
  void Add(std::string name, std::shared_ptr<T> object);
  template <class T>
  void AddFactory(std::string name, std::function<std::shared_ptr<T>()> factory);
  template <class T>
  void AddJson(std::string name, std::filesystem::path relativePath);

  template <class T>
  std::shared_ptr<T> Load(std::string_view name);
  template <class T>
  bool Contains(std::string_view name) const;

  Template LoadTemplate(std::string_view path) const;

  // Where AddJson paths are resolved (default: platform::core::ContentFolder()).
  void SetContentRoot(std::filesystem::path root) { contentRoot_ = std::move(root); }
  std::filesystem::path ContentRoot() const;

 private:
  struct Key {
    std::type_index type;
    std::string name;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<std::type_index>{}(k.type) ^ (std::hash<std::string>{}(k.name) * 31u);
    }
  };
  struct Entry {
    std::shared_ptr<void> object;
    std::function<std::shared_ptr<void>()> make;  // until loaded
  };
  // Reads the file and reports a failure naming the resource (implemented with the json module).
  template <class T>
  std::shared_ptr<T> ReadJson(const std::string& name, const std::filesystem::path& relativePath) const;
  std::optional<std::string> ReadContent(const std::string& name, const std::string& kind,
                                         const std::filesystem::path& relativePath,
                                         std::filesystem::path& resolved) const;
  static void ReportMissing(std::string_view name, const std::string& kind);
  static void ReportBadFile(std::string_view name, const std::string& kind, const std::filesystem::path& file,
                            const std::string& error);

  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::filesystem::path contentRoot_;
};

Resources& GetResources();

}  // namespace platform::engine

#include "platform/json/Readers.h"

namespace platform::engine {

template <class T>
void Resources::Add(std::string name, std::shared_ptr<T> object) {
  entries_[Key{typeid(T), std::move(name)}] = Entry{std::static_pointer_cast<void>(std::move(object)), nullptr};
}

template <class T>
void Resources::AddFactory(std::string name, std::function<std::shared_ptr<T>()> factory) {
  entries_[Key{typeid(T), std::move(name)}] =
      Entry{nullptr, [f = std::move(factory)]() -> std::shared_ptr<void> { return f(); }};
}

template <class T>
void Resources::AddJson(std::string name, std::filesystem::path relativePath) {
  Entry entry;
  entry.make = [this, name, relativePath]() -> std::shared_ptr<void> { return ReadJson<T>(name, relativePath); };
  entries_[Key{typeid(T), std::move(name)}] = std::move(entry);
}

template <class T>
std::shared_ptr<T> Resources::ReadJson(const std::string& name, const std::filesystem::path& relativePath) const {
  const std::string kind = di::TypeName<T>();
  std::filesystem::path file;
  const std::optional<std::string> text = ReadContent(name, kind, relativePath, file);
  if (!text) return nullptr;
  auto object = std::make_shared<T>();
  const json::Status status = json::ReadExact(*text, *object);
  if (!status) {
    ReportBadFile(name, kind, file, status.Error().ToString());
    return nullptr;
  }
  return object;
}

template <class T>
std::shared_ptr<T> Resources::Load(std::string_view name) {
  auto it = entries_.find(Key{typeid(T), std::string(name)});
  if (it == entries_.end()) {
    ReportMissing(name, di::TypeName<T>());
    return nullptr;
  }
  Entry& e = it->second;
  if (!e.object && e.make) e.object = e.make();  // a failed read is reported again on the next Load
  return std::static_pointer_cast<T>(e.object);
}

template <class T>
bool Resources::Contains(std::string_view name) const {
  return entries_.contains(Key{typeid(T), std::string(name)});
}

}  // namespace platform::engine
