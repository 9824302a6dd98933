#pragma once
// Whether an OpenGL context is current on this thread. The window backend (or a benchmark's
// offscreen window) marks it; GPU objects upload lazily only while it is set, so the same textures
// and meshes work in headless runs, where they simply stay on the CPU.
//
// Each new context gets a fresh generation: an id made in an older context is stale, never
// deleted or bound in the new one.
namespace hc::engine {

class GlContext {
 public:
  static void MarkCreated();    // a context was made current
  static void MarkDestroyed();  // about to be destroyed; later GPU releases are skipped
  static bool Available();
  static unsigned Generation();
};

}  // namespace hc::engine
