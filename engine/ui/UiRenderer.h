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
  unsigned _program = 0, _vao = 0, _vbo = 0, _ebo = 0;
  int _screenLoc = -1;
  int _alphaOnlyLoc = -1;
  int _indexQuads = 0;
  unsigned _generation = 0;
};

}  // namespace hc::engine
