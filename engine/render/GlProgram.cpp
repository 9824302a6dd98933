#include "engine/render/GlProgram.h"

#include "engine/core/Log.h"
#include "engine/render/GlApi.h"

namespace hc::engine {
namespace {

GLuint Compile(GLenum type, const char* header, const char* body, const std::string& who) {
  const GLuint shader = glCreateShader(type);
  const char* sources[] = {header, body};
  glShaderSource(shader, 2, sources, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  char log[1024] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  Log::Error(who + ": shader compile failed: " + log);
  glDeleteShader(shader);
  return 0;
}

// The engine links a handful of programs, most at start-up: the compiler's own state (Mesa keeps
// a library of GLSL built-ins, several megabytes) is let go after each, and rebuilt by the next.
void ReleaseCompiler() {
#ifndef __EMSCRIPTEN__  // WebGL has no such call
  static const bool available =
      epoxy_gl_version() >= 41 || epoxy_has_gl_extension("GL_ARB_ES2_compatibility");
  if (available) glReleaseShaderCompiler();
#endif
}

}  // namespace

unsigned LinkGlProgram(const char* header, const char* vertex, const char* fragment, const std::string& who) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, header, vertex, who);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, header, fragment, who);
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return 0;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Detached, the stages are deleted now rather than with the program: a linked program needs
  // them no more, and the driver keeps each one's compiled form until then.
  glDetachShader(program, vs);
  glDetachShader(program, fs);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok) {
    ReleaseCompiler();
    return program;
  }
  char log[1024] = {};
  glGetProgramInfoLog(program, sizeof log, nullptr, log);
  Log::Error(who + ": program link failed: " + log);
  glDeleteProgram(program);
  return 0;
}

}  // namespace hc::engine
