#pragma once
// A float RGBA picture for the scenery art. y grows up (row 0 is the bottom), like the engine's
// screen and texture coordinates; shapes are signed distances in pixels, negative inside.
#include <filesystem>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace hc::tools {

using Sdf = std::function<float(glm::vec2)>;

class Picture {
 public:
  Picture(int width, int height, glm::vec4 fill = glm::vec4(0.0f));
  int Width() const { return _w; }
  int Height() const { return _h; }

  glm::vec4 Get(int x, int y) const;
  void Set(int x, int y, glm::vec4 c);
  // Replaces every pixel by f(uv, pixel centre); uv runs over [0, 1) on both axes.
  void Paint(const std::function<glm::vec4(glm::vec2 uv, glm::vec2 p)>& f);
  // Lays f(p) over whatever is there, wherever distance(p) < 0, with one pixel of soft edge.
  void Fill(const Sdf& distance, const std::function<glm::vec4(glm::vec2)>& f);
  void Fill(const Sdf& distance, glm::vec4 c);
  // A blurred shadow of a shape, fading over `softness` pixels outside it.
  void Shadow(const Sdf& distance, glm::vec4 c, float softness);
  // Lays `other` over this one with its bottom-left corner at `at`, scaled by `scale`.
  void Draw(const Picture& other, glm::vec2 at, float scale = 1.0f, float opacity = 1.0f);
  // Bilinear; wraps around when `wrap`, else clamps to the edge.
  glm::vec4 Sample(glm::vec2 uv, bool wrap) const;
  // Turns every pixel into f(pixel).
  void Map(const std::function<glm::vec4(glm::vec4)>& f);

  bool SavePng(const std::filesystem::path& path) const;

 private:
  void Blend(int x, int y, glm::vec4 c);
  int _w, _h;
  std::vector<glm::vec4> _px;
};

}  // namespace hc::tools
