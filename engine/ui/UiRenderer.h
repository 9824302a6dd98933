#pragma once
// Draws a frame's UiMesh with OpenGL 3.3 core into the current context and viewport: one draw
// call per batch, textures on up to UiMesh::kTextureSlots units. Only the UI system creates it,
// and only while a context exists.
#include <vector>

namespace hc::engine {

class UiMesh;

class UiRenderer {
 public:
  UiRenderer() = default;
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  bool Init();
  void Draw(const UiMesh& mesh, int screenWidth, int screenHeight);

 private:
  unsigned program_ = 0, vao_ = 0, vbo_ = 0, ebo_ = 0;
  int screenLoc_ = -1;
  int indexQuads_ = 0;
  unsigned generation_ = 0;
};

}  // namespace hc::engine
