#pragma once
// Shader programs for every GL drawer of the engine (the 3D renderer and the UI): compiles both
// stages, links them, logs what the driver said on failure. Needs a current GL context.
#include <string>

namespace hc::engine {

// `header` is prepended to both stages (a shared #version line, or "" when the sources carry
// their own). Returns the program, or 0 after logging "<who>: ..." when compiling or linking fails.
unsigned LinkGlProgram(const char* header, const char* vertex, const char* fragment, const std::string& who);

}  // namespace hc::engine
