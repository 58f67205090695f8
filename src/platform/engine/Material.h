#pragma once
// Shaders, textures, materials and the global shader state that the renderer reads.
//
// A Shader is a name the renderer knows (RegisterShader; Shader::Find of an unknown name logs it and
// gives nullptr). A Material is a shader plus named properties (colour, float, int, vector4, texture)
// and enabled keywords; copying a material copies all of it (a renderer's own material copy). Reading
// a property that was never set, or was set as another kind, gives the kind's default (0, black,
// nullptr). Revision() grows with every change, so the renderer can keep derived GPU state.
// ShaderGlobals holds the global properties and keywords ("LUT", "SCREENSPACE_FOG", ...); the static
// Shader::SetGlobal*/EnableKeyword helpers go to the current world's. Render queue: -1 means the
// shader's default; transparent overlays use 4000.
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/engine/Color.h"

namespace platform::engine {

class Texture {
 public:
  Texture(std::string name, int width, int height) : name(std::move(name)), width_(width), height_(height) {}
  virtual ~Texture() = default;
  int Width() const { return width_; }
  int Height() const { return height_; }
  std::string name;

 protected:
  int width_;
  int height_;
};

class Shader {
 public:
  explicit Shader(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }

  static std::shared_ptr<Shader> Find(std::string_view name);

  static void SetGlobalFloat(std::string_view name, float value);
  static void SetGlobalInt(std::string_view name, int value);
  static void SetGlobalColor(std::string_view name, const Color& value);
  static void SetGlobalVector(std::string_view name, glm::vec4 value);
  static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> value);
  static void EnableKeyword(std::string_view keyword);
  static void DisableKeyword(std::string_view keyword);
  static bool IsKeywordEnabled(std::string_view keyword);

 private:
  std::string name_;
};

using MaterialValue = std::variant<float, int, Color, glm::vec4, std::shared_ptr<Texture>>;

// A set of named shader values (a material's or the global one).
class PropertyBlock {
 public:
  void SetFloat(std::string_view name, float v) { Set(name, v); }
  void SetInt(std::string_view name, int v) { Set(name, v); }
  void SetColor(std::string_view name, const Color& v) { Set(name, v); }
  void SetVector(std::string_view name, glm::vec4 v) { Set(name, v); }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> v) { Set(name, std::move(v)); }
  float GetFloat(std::string_view name) const { return Get<float>(name); }
  int GetInt(std::string_view name) const { return Get<int>(name); }
  Color GetColor(std::string_view name) const { return Get<Color>(name, Color::Black()); }
  glm::vec4 GetVector(std::string_view name) const { return Get<glm::vec4>(name); }
  std::shared_ptr<Texture> GetTexture(std::string_view name) const { return Get<std::shared_ptr<Texture>>(name); }
  bool Has(std::string_view name) const { return values_.find(name) != values_.end(); }
  const std::map<std::string, MaterialValue, std::less<>>& Values() const { return values_; }

  void EnableKeyword(std::string_view k) {
    keywords_.emplace(k);
    ++revision_;
  }
  void DisableKeyword(std::string_view k) {
    if (auto it = keywords_.find(k); it != keywords_.end()) keywords_.erase(it);
    ++revision_;
  }
  bool IsKeywordEnabled(std::string_view k) const { return keywords_.find(k) != keywords_.end(); }
  const std::set<std::string, std::less<>>& Keywords() const { return keywords_; }
  std::uint64_t Revision() const { return revision_; }

 private:
  void Set(std::string_view name, MaterialValue v) {
    auto it = values_.find(name);
    if (it == values_.end())
      values_.emplace(std::string(name), std::move(v));
    else
      it->second = std::move(v);
    ++revision_;
  }
  template <class V>
  V Get(std::string_view name, V fallback = V{}) const {
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    const V* v = std::get_if<V>(&it->second);
    return v ? *v : fallback;
  }

  std::map<std::string, MaterialValue, std::less<>> values_;
  std::set<std::string, std::less<>> keywords_;
  std::uint64_t revision_ = 0;
};

class Material : public PropertyBlock {
 public:
  explicit Material(std::shared_ptr<Shader> shader, std::string name = {})
      : name(std::move(name)), shader_(std::move(shader)) {}
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  const std::shared_ptr<Shader>& GetShader() const { return shader_; }
  void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }
  bool HasProperty(std::string_view name) const { return Has(name); }

  int renderQueue = -1;
  std::string name;

 private:
  std::shared_ptr<Shader> shader_;
};

// Global shader values and keywords, and the shaders the renderer knows.
class ShaderGlobals : public PropertyBlock {
 public:
  std::shared_ptr<Shader> RegisterShader(std::string name);
  std::shared_ptr<Shader> FindShader(std::string_view name) const;

 private:
  std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders_;
};

ShaderGlobals& GetShaderGlobals();

}  // namespace platform::engine
