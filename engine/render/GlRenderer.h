#pragma once
// The OpenGL side of RenderSystem (private to the renderer): shader programs, the per-camera pass,
// sky, instanced batches and particles. Everything is created on first use while a context exists.
#include <memory>
#include <vector>

#include "engine/render/Camera.h"

namespace hc::engine {

class RenderSystem;
class Texture;
struct RenderStats;

class GlRenderer {
 public:
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  void BeginFrame(const RenderSystem& system);
  void DrawCamera(const RenderSystem& system, Camera& camera, RenderStats& stats);
  void EndFrame(const RenderSystem& system);
  std::vector<unsigned char> ReadDefaultFramebuffer(const PixelRect& rect) const;

 private:
  bool EnsureResources();
  void Release();

  struct Programs;
  std::unique_ptr<Programs> _p;
  std::shared_ptr<Texture> _white;
  std::shared_ptr<Texture> _dot;
  unsigned _generation = 0;
};

}  // namespace hc::engine
