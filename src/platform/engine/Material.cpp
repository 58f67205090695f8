/*
 * Implements the shader registry and forwards the static Shader helpers to the current world's
 * ShaderGlobals. Values and keywords set through them therefore belong to one world and do not
 * carry over when another becomes current.
 */
#include "platform/engine/Material.h"

#include "platform/core/Log.h"
#include "platform/engine/World.h"

namespace platform::engine {

// Registering a name again returns the existing shader, so holders of the pointer share one object
// per name.
std::shared_ptr<Shader> ShaderGlobals::RegisterShader(std::string name) {
  auto it = shaders_.find(name);
  if (it != shaders_.end()) return it->second;
  // The name is copied here because the next line moves it into the map key.
  auto shader = std::make_shared<Shader>(name);
  shaders_.emplace(std::move(name), shader);
  return shader;
}

// A miss is silent here, which suits probing; Shader::Find logs an error for it.
std::shared_ptr<Shader> ShaderGlobals::FindShader(std::string_view name) const {
  auto it = shaders_.find(name);
  return it == shaders_.end() ? nullptr : it->second;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  auto shader = GetShaderGlobals().FindShader(name);
  if (!shader) log::Error("shader \"{}\" not found", name);
  return shader;
}

void Shader::SetGlobalFloat(std::string_view name, float value) { GetShaderGlobals().SetFloat(name, value); }
void Shader::SetGlobalInt(std::string_view name, int value) { GetShaderGlobals().SetInt(name, value); }
void Shader::SetGlobalColor(std::string_view name, const Color& value) { GetShaderGlobals().SetColor(name, value); }
void Shader::SetGlobalVector(std::string_view name, glm::vec4 value) { GetShaderGlobals().SetVector(name, value); }
void Shader::SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> value) {
  GetShaderGlobals().SetTexture(name, std::move(value));
}
void Shader::EnableKeyword(std::string_view keyword) { GetShaderGlobals().EnableKeyword(keyword); }
void Shader::DisableKeyword(std::string_view keyword) { GetShaderGlobals().DisableKeyword(keyword); }
bool Shader::IsKeywordEnabled(std::string_view keyword) { return GetShaderGlobals().IsKeywordEnabled(keyword); }

ShaderGlobals& GetShaderGlobals() { return World::Current().GetShaderGlobals(); }

}  // namespace platform::engine
