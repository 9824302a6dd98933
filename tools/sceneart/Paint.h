#pragma once
// The painting kit of the scenery art: colours, tileable noise and distance shapes. Every noise
// here repeats over the unit square, so a texture made from it tiles without a seam.
#include <cstdint>
#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "tools/sceneart/Picture.h"

namespace hc::tools::paint {

glm::vec4 Rgb(int r, int g, int b, float a = 1.0f);
glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t);
glm::vec4 Shade(glm::vec4 c, float factor);  // rgb scaled, alpha kept
glm::vec4 Grey(glm::vec4 c, float amount);   // towards its own luminance
float Luma(glm::vec4 c);
float Smooth(float edge0, float edge1, float x);

// A stable hash of integers to [0, 1).
float Hash(int x, int y, int seed);
float Hash(int n, int seed);
// Value noise in [0, 1) over a lattice of `period` cells across the unit square, periodic in both
// axes (uv outside [0, 1) wraps).
float Noise(glm::vec2 uv, int period, int seed);
// Sum of octaves of Noise, each twice as fine and half as strong; in [0, 1).
float Fbm(glm::vec2 uv, int period, int octaves, int seed);

// One jittered point per cell of a periodic `period` x `period` grid. `shape` gets the offset from
// the point to uv in cell units and a per-point random triple, and returns a colour; the returned
// colours of neighbouring cells are laid over each other in cell order.
glm::vec4 Scatter(glm::vec2 uv, int period, int seed,
                  const std::function<glm::vec4(glm::vec2 offset, glm::vec3 random)>& shape);

// Distances, negative inside.
float Circle(glm::vec2 p, glm::vec2 c, float r);
float Box(glm::vec2 p, glm::vec2 c, glm::vec2 half, float radius = 0.0f);
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth);
float Hexagon(glm::vec2 p, glm::vec2 c, float r);  // pointy-top, circumradius r
float Star(glm::vec2 p, glm::vec2 c, int points, float outer, float inner, float angle = 1.5708f);
float Ellipse(glm::vec2 p, glm::vec2 c, glm::vec2 radii);
glm::vec2 Rotate(glm::vec2 p, float angle);
// Coverage of a distance with a soft edge of `soft` units.
float Cover(float distance, float soft = 1.0f);

// Lays a over b.
glm::vec4 Over(glm::vec4 a, glm::vec4 b);

// A padlock centred at c, `size` tall.
void Padlock(Picture& art, glm::vec2 c, float size);

}  // namespace hc::tools::paint
