/*
 * Compiles a vertex and a fragment shader, links them into one program and sets its uniforms by
 * name. Build puts a program in id_ only after the link succeeds, so a nonzero id_ means it can be
 * used. Location remembers the lookups for that program, and the Set overloads go through it. Call
 * Build, then Use, then Set, since glUniform calls write to the program in use.
 */
#include "platform/render/GlProgram.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "platform/core/Log.h"

namespace platform::render {

namespace {

GLuint CompileStage(GLenum stage, std::string_view source, const std::string& program) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.data();
  // The length is passed explicitly because a string_view need not end in a null character.
  const GLint length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint logLength = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &logLength);
  // At least one zero byte is kept, so the message is a valid, possibly empty, string even when
  // the driver reports no log.
  std::vector<char> message(static_cast<std::size_t>(std::max(logLength, 1)), '\0');
  glGetShaderInfoLog(shader, logLength, nullptr, message.data());
  log::Error("render: {} shader of \"{}\" does not compile: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
             program, message.data());
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GlProgram::~GlProgram() {
  if (id_ != 0) glDeleteProgram(id_);
}

bool GlProgram::Build(std::string name, std::string_view vertexSource, std::string_view fragmentSource) {
  name_ = std::move(name);
  // The old program goes before compiling, so a failed rebuild leaves the object invalid instead
  // of showing the earlier shaders. Its cached locations go too, as they mean nothing in another
  // program.
  if (id_ != 0) glDeleteProgram(id_);
  id_ = 0;
  locations_.clear();
  const GLuint vs = CompileStage(GL_VERTEX_SHADER, vertexSource, name_);
  const GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragmentSource, name_);
  // Both stages have been compiled by now, so errors in both are logged in one run; the stage that
  // did succeed must still be deleted.
  if (vs == 0 || fs == 0) {
    if (vs != 0) glDeleteShader(vs);
    if (fs != 0) glDeleteShader(fs);
    return false;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only marked for deletion and go away with the program, which covers the
  // failed link below as well.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    GLint logLength = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &logLength);
    std::vector<char> message(static_cast<std::size_t>(std::max(logLength, 1)), '\0');
    glGetProgramInfoLog(program, logLength, nullptr, message.data());
    log::Error("render: program \"{}\" does not link: {}", name_, message.data());
    glDeleteProgram(program);
    return false;
  }
  id_ = program;
  return true;
}

void GlProgram::Use() const {
  if (id_ != 0) glUseProgram(id_);
}

GLint GlProgram::Location(const char* name) {
  if (id_ == 0) return -1;
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  const GLint location = glGetUniformLocation(id_, name);
  // A result of -1 is cached too, so a missing uniform is asked for once per build.
  locations_.emplace(name, location);
  return location;
}

void GlProgram::Set(const char* name, int v) { glUniform1i(Location(name), v); }
void GlProgram::Set(const char* name, float v) { glUniform1f(Location(name), v); }
void GlProgram::Set(const char* name, glm::vec2 v) { glUniform2fv(Location(name), 1, glm::value_ptr(v)); }
void GlProgram::Set(const char* name, glm::vec3 v) { glUniform3fv(Location(name), 1, glm::value_ptr(v)); }
void GlProgram::Set(const char* name, glm::vec4 v) { glUniform4fv(Location(name), 1, glm::value_ptr(v)); }
void GlProgram::Set(const char* name, const glm::mat4& v) {
  // GL_FALSE means no transpose: glm stores matrices by column, as GL expects.
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(v));
}

}  // namespace platform::render
