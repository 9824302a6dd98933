#pragma once
// Procedural meshes and meshes read from content files. Every builder centres its shape on the
// origin (an extruded polygon keeps its outline's own X and Z, a lathe its profile's radii and
// heights), gives outward normals and texture coordinates in [0, 1], and clamps nonsensical arguments
// (non-positive sizes, too few segments) to the smallest usable shape.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

namespace hc::engine {

class Mesh;

class MeshBuilder {
 public:
  static std::shared_ptr<Mesh> Box(const glm::vec3& size = glm::vec3(1.0f));
  // Lies in XZ facing +Y.
  static std::shared_ptr<Mesh> Plane(float width = 1.0f, float depth = 1.0f, int subdivisions = 1);
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
  // Along Y; `height` is the full height.
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
  // Along Y; `height` includes both caps and is at least the diameter.
  static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24,
                                       int rings = 8);
  // Flat-sided hexagon in XZ with corners at `radius`, extruded along Y.
  static std::shared_ptr<Mesh> HexagonalPrism(float radius = 0.5f, float height = 0.2f);
  // A simple polygon in XZ (either winding, convex or not) extruded along Y by `height`.
  static std::shared_ptr<Mesh> ExtrudedPolygon(const std::vector<glm::vec2>& outlineXZ, float height);
  // A solid of revolution around Y. `profile` runs (radius, height) from one end to the other and
  // the surface faces to the right of that walk, so a profile that climbs faces outward; one that
  // starts and ends on the axis is closed. Each profile segment gets its own normal so rims stay
  // crisp while the surface stays round around the axis. Points with a negative or non-finite
  // radius are dropped; a profile with nothing left to turn: error log, nullptr.
  static std::shared_ptr<Mesh> Lathe(const std::vector<glm::vec2>& profile, int segments = 20);
  // A closed ring in XZ around Y: `ringRadius` to the tube's centre, `tubeRadius` across the tube.
  static std::shared_ptr<Mesh> Torus(float ringRadius, float tubeRadius, int tubeSegments = 10,
                                     int segments = 24);
  // A cone standing on its point at y = 0, `height` tall, closed on top.
  static std::shared_ptr<Mesh> PointedCone(float radius, float height, int segments = 20);

  // {"positions": [x, y, z, ...], "normals": [...], "uvs": [u, v, ...], "indices": [...]}; normals
  // are computed and uvs zeroed when absent. Malformed: error log, nullptr.
  static std::shared_ptr<Mesh> FromJson(const nlohmann::json& j, const std::string& name = "");
  // Reads content/<name>.json through Resources.
  static std::shared_ptr<Mesh> Load(const std::string& name);

  // A star of `points` tips in the plane, counter-clockwise from a tip on +Y, tips at `outer` and the
  // corners between them at `inner`; an outline for ExtrudedPolygon.
  static std::vector<glm::vec2> StarOutline(float outer, float inner, int points = 5);
  // Triangulates a simple polygon by ear clipping; returns index triples into `outline`.
  static std::vector<unsigned> Triangulate(const std::vector<glm::vec2>& outline);
};

}  // namespace hc::engine
