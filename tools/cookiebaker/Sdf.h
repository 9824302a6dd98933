#pragma once
// Signed distance shapes in the cookie's plane: negative inside, positive outside. Figures are
// built from a few primitives with union and subtraction, so the baker can both sort pieces into
// inner and outer and draw an anti-aliased outline mask from one description.
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

namespace hc::tools {

using Sdf = std::function<float(glm::vec2)>;

Sdf Circle(glm::vec2 centre, float radius);
Sdf Box(glm::vec2 centre, glm::vec2 halfSize, float angleDegrees = 0.0f, float cornerRadius = 0.0f);
// Segment from a to b thickened by `radius` (a stroke with round caps).
Sdf Capsule(glm::vec2 a, glm::vec2 b, float radius);
// Any simple polygon (either winding); inside by the even-odd rule.
Sdf Polygon(std::vector<glm::vec2> points);
// Regular star with `points` tips; inner radius as a share of the outer.
Sdf Star(glm::vec2 centre, int points, float outer, float innerShare, float angleDegrees = 90.0f);
Sdf RegularPolygon(glm::vec2 centre, int sides, float radius, float angleDegrees = 90.0f);
// A thick polyline through the points.
Sdf Stroke(const std::vector<glm::vec2>& points, float radius);

Sdf Union(std::vector<Sdf> shapes);
Sdf Subtract(Sdf shape, Sdf hole);
Sdf Intersect(Sdf a, Sdf b);
Sdf Translate(Sdf shape, glm::vec2 offset);
Sdf Scale(Sdf shape, float factor);

}  // namespace hc::tools
