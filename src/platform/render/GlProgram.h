#pragma once
// A compiled and linked GLSL 330 core program with cached uniform locations.
//
// Build compiles both stages and links them; a failure is logged with the program's name and the
// driver's message and leaves the program invalid (Valid() false, Use() does nothing), so a broken
// shader shows as missing geometry rather than ending the process. Needs a current GL context; the
// program is deleted with the object, which must happen while that context is still current.
#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform::render {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool Build(std::string name, std::string_view vertexSource, std::string_view fragmentSource);
  bool Valid() const { return id_ != 0; }
  GLuint Id() const { return id_; }
  void Use() const;

  // -1 when the program has no such active uniform (setting it is then a no-op, as in GL).
  GLint Location(const char* name);
  void Set(const char* name, int v);
  void Set(const char* name, float v);
  void Set(const char* name, glm::vec2 v);
  void Set(const char* name, glm::vec3 v);
  void Set(const char* name, glm::vec4 v);
  void Set(const char* name, const glm::mat4& v);

 private:
  std::string name_;
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace platform::render
