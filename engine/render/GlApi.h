#pragma once
// The OpenGL API the engine draws with. The desktop build links OpenGL 3.3 core through libepoxy;
// the browser build gets OpenGL ES 3.0 (WebGL 2) from Emscripten's headers. Every shader is written
// once, in the subset GLSL 3.30 core and GLSL ES 3.00 share, so only the header put before each
// shader differs: the version line, and on ES the default precisions its fragment shaders need.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace hc::engine {

#ifdef __EMSCRIPTEN__
inline constexpr const char* kGlslHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
inline constexpr const char* kGlslHeader = "#version 330 core\n";
#endif

}  // namespace hc::engine
