#pragma once
// A float RGBA picture to paint UI art into with anti-aliased signed-distance shapes. y grows up
// (row 0 is the bottom) so the art code reads like the game's own coordinates.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace hc::tools {

class ArtCanvas {
 public:
  ArtCanvas(int width, int height);
  int Width() const { return _w; }
  int Height() const { return _h; }

  // Paints `colorAt(p)` wherever `distance(p)` (pixels, negative inside) is below zero, with one
  // pixel of smooth edge, over what is there. `p` is the pixel centre.
  void Fill(const std::function<float(glm::vec2)>& distance,
            const std::function<glm::vec4(glm::vec2)>& colorAt);
  void Fill(const std::function<float(glm::vec2)>& distance, glm::vec4 color);
  // Blurred shadow of a shape: coverage fades over `softness` pixels outside it.
  void Shadow(const std::function<float(glm::vec2)>& distance, glm::vec4 color, float softness);

  bool SavePng(const std::filesystem::path& path) const;

  static float RoundedBox(glm::vec2 p, glm::vec2 center, glm::vec2 half, float radius);
  static float Circle(glm::vec2 p, glm::vec2 center, float radius);
  static float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth);
  static float Hexagon(glm::vec2 p, glm::vec2 center, float radius);
  static float Triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c);

 private:
  void Blend(int x, int y, glm::vec4 c);
  int _w, _h;
  std::vector<glm::vec4> _px;
};

}  // namespace hc::tools
