/*
 * Generates triangle meshes from a few dimensions, a flat outline, a profile turned about Y, or
 * JSON arrays. Generated shapes write vertices with explicit normals through one helper that takes
 * the winding from those normals, so the corners of a face must be in order around it but may run
 * either way. Prisms pass through outline clean-up, triangulation, caps and walls, while the torus
 * and the cone are profiles handed to the lathe. Sizes are floored and counts clamped, whereas
 * unusable outlines, profiles or JSON log an error and give null. JSON meshes bypass the helper
 * and keep their own index order.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Mesh.h"

namespace hc::engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kMinSize = 1e-4f;

// NaN, infinity, zero and negative sizes all become 1e-4, so a bad argument gives a tiny shape
// instead of NaN vertices or a division by zero.
float Positive(float v) {
  return std::isfinite(v) && v > kMinSize ? v : kMinSize;
}

// Appends to a mesh that must outlive it: declare the Writer after the mesh pointer, so its
// destructor runs while the mesh is still held.
class Writer {
 public:
  explicit Writer(Mesh& mesh) : _m(mesh) {}
  // The arrays grew by doubling while the shape was laid down; a scene holds dozens of these
  // meshes for its whole life, so the slack is given back once the shape is whole.
  ~Writer() {
    _m.positions.shrink_to_fit();
    _m.normals.shrink_to_fit();
    _m.uvs.shrink_to_fit();
    _m.indices.shrink_to_fit();
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  // Pushes to all three arrays together, which keeps them the same length as Mesh::IsValid
  // demands, and returns the index for use in Triangle or Quad.
  std::uint32_t Vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
    _m.positions.push_back(p);
    _m.normals.push_back(n);
    _m.uvs.push_back(uv);
    return static_cast<std::uint32_t>(_m.positions.size() - 1);
  }
  // Winds the triangle so its geometric normal agrees with its vertex normals; skips slivers
  // such as the ones that meet at a sphere's pole.
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const glm::vec3 n = glm::cross(_m.positions[b] - _m.positions[a], _m.positions[c] - _m.positions[a]);
    // The cross product's length is twice the area, so this drops triangles smaller than about
    // 5e-8 square units.
    if (glm::dot(n, n) < 1e-14f) return;
    const glm::vec3 expected = _m.normals[a] + _m.normals[b] + _m.normals[c];
    // Swapping two corners reverses the winding. Callers can thus use one corner order for
    // opposite faces, provided the vertex normals point outward.
    if (glm::dot(n, expected) < 0.0f) std::swap(b, c);
    _m.indices.insert(_m.indices.end(), {a, b, c});
  }
  // Corners go around the rim, and the split runs from a to c. Where two corners coincide, as at a
  // pole, one half is dropped as a sliver and the other remains.
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }

 private:
  Mesh& _m;
};

// Writes through the pointer, so the mesh must not be null.
std::shared_ptr<Mesh> Named(std::shared_ptr<Mesh> mesh, const char* name) {
  mesh->name = name;
  return mesh;
}

// Latitude-longitude rings; `offsetFor(theta)` shifts each ring along Y (capsules stretch the
// equator into a cylinder).
template <class Offset>
void SphereRings(Writer& w, float radius, int segments, int rings, float minY, float height,
                 Offset offsetFor) {
  std::vector<std::vector<std::uint32_t>> grid;
  for (int i = 0; i <= rings; ++i) {
    const float theta = kPi * static_cast<float>(i) / static_cast<float>(rings);
    std::vector<std::uint32_t> row;
    // The last column repeats the first one's position with u = 1 instead of 0. Without it the
    // final strip would run the texture backwards from (segments - 1) / segments to 0. Eight
    // segments therefore give nine vertices per ring.
    for (int j = 0; j <= segments; ++j) {
      const float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
      const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
      // The callback receives the ring index i. The normal is taken before the shift, so moving a
      // ring along Y leaves its shading unchanged.
      const glm::vec3 p = n * radius + glm::vec3(0.0f, offsetFor(i), 0.0f);
      row.push_back(
          w.Vertex(p, n, {static_cast<float>(j) / segments, std::clamp((p.y - minY) / height, 0.0f, 1.0f)}));
    }
    grid.push_back(std::move(row));
  }
  for (int i = 0; i < rings; ++i)
    for (int j = 0; j < segments; ++j) w.Quad(grid[i][j], grid[i + 1][j], grid[i + 1][j + 1], grid[i][j + 1]);
}

// Shoelace sum: positive for a counter-clockwise outline, negative for a clockwise one. The square
// (0,0), (1,0), (1,1), (0,1) adds up to 2 and returns 1.
float SignedArea(const std::vector<glm::vec2>& poly) {
  float area = 0.0f;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const glm::vec2& a = poly[i];
    const glm::vec2& b = poly[(i + 1) % poly.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

// Twice the signed area of a, b, c: positive when c lies to the left of the line from a to b, zero
// when the three are in line.
float Cross2(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Needs a, b, c counter-clockwise. Points on an edge count as inside, which makes the ear test
// below refuse a cut that would touch another corner.
bool InTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
  return Cross2(a, b, p) >= 0.0f && Cross2(b, c, p) >= 0.0f && Cross2(c, a, p) >= 0.0f;
}

// An absent key succeeds and leaves out empty, which lets the caller treat normals and uvs as
// optional. A count that is not a multiple of group fails, such as 7 numbers for positions in
// threes. A failure on a later element leaves out partly filled.
bool ReadFloats(const nlohmann::json& j, const char* key, std::size_t group, std::vector<float>& out) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  if (!it->is_array() || it->size() % group != 0) return false;
  for (const auto& v : *it) {
    if (!v.is_number()) return false;
    out.push_back(v.get<float>());
  }
  return true;
}

}  // namespace

std::shared_ptr<Mesh> MeshBuilder::Box(const glm::vec3& size) {
  auto mesh = std::make_shared<Mesh>();
  Writer w(*mesh);
  const glm::vec3 h(Positive(size.x) * 0.5f, Positive(size.y) * 0.5f, Positive(size.z) * 0.5f);
  const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int axis = 0; axis < 3; ++axis) {
    // Faces share no vertices, so the box has 24 of them and flat normals with hard edges.
    for (float sign : {1.0f, -1.0f}) {
      const glm::vec3 n = axes[axis] * sign;
      // The other two axes follow cyclically: for Y, u is Z and v is X. Both signs use the same
      // pair, so the opposite face comes out reversed and Writer::Triangle turns it.
      const glm::vec3 u = axes[(axis + 1) % 3];
      const glm::vec3 v = axes[(axis + 2) % 3];
      // The componentwise product keeps just the half size along the face's own axis, which gives
      // the face centre.
      const glm::vec3 c = n * h;
      const glm::vec3 du = u * h, dv = v * h;
      const std::uint32_t a = w.Vertex(c - du - dv, n, {0, 0});
      const std::uint32_t b = w.Vertex(c + du - dv, n, {1, 0});
      const std::uint32_t d = w.Vertex(c + du + dv, n, {1, 1});
      const std::uint32_t e = w.Vertex(c - du + dv, n, {0, 1});
      w.Quad(a, b, d, e);
    }
  }
  return Named(mesh, "Box");
}

std::shared_ptr<Mesh> MeshBuilder::Plane(float width, float depth, int subdivisions) {
  auto mesh = std::make_shared<Mesh>();
  Writer w(*mesh);
  // The upper limit bounds the grid at 513 x 513 vertices; the lower one keeps the divisions by s
  // defined.
  const int s = std::clamp(subdivisions, 1, 512);
  width = Positive(width);
  depth = Positive(depth);
  for (int z = 0; z <= s; ++z)
    for (int x = 0; x <= s; ++x) {
      const float u = static_cast<float>(x) / s, v = static_cast<float>(z) / s;
      w.Vertex({(u - 0.5f) * width, 0.0f, (v - 0.5f) * depth}, {0, 1, 0}, {u, v});
    }
  // Matches the row-by-row order in which the vertices were written, s + 1 to a row, starting from
  // an empty mesh. With s = 2, at(1, 2) is 2 * 3 + 1 = 7.
  const auto at = [s](int x, int z) { return static_cast<std::uint32_t>(z * (s + 1) + x); };
  for (int z = 0; z < s; ++z)
    for (int x = 0; x < s; ++x) w.Quad(at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x + 1, z));
  return Named(mesh, "Plane");
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int segments, int rings) {
  auto mesh = std::make_shared<Mesh>();
  Writer w(*mesh);
  radius = Positive(radius);
  // Two rings is the least that encloses a volume: pole, equator, pole. The v coordinate runs from
  // 0 at -radius to 1 at +radius.
  SphereRings(w, radius, std::clamp(segments, 3, 256), std::clamp(rings, 2, 256), -radius, 2.0f * radius,
              [](int) { return 0.0f; });
  return Named(mesh, "Sphere");
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int segments) {
  auto mesh = std::make_shared<Mesh>();
  Writer w(*mesh);
  radius = Positive(radius);
  height = Positive(height);
  segments = std::clamp(segments, 3, 256);
  const float half = height * 0.5f;
  // Neighbouring wall strips duplicate their shared edge but give it the same radial normal, so
  // the wall still shades as round.
  for (int j = 0; j < segments; ++j) {
    const float u0 = static_cast<float>(j) / segments, u1 = static_cast<float>(j + 1) / segments;
    const glm::vec3 n0(std::cos(u0 * 2 * kPi), 0, std::sin(u0 * 2 * kPi));
    const glm::vec3 n1(std::cos(u1 * 2 * kPi), 0, std::sin(u1 * 2 * kPi));
    const std::uint32_t a = w.Vertex(n0 * radius + glm::vec3(0, -half, 0), n0, {u0, 0});
    const std::uint32_t b = w.Vertex(n1 * radius + glm::vec3(0, -half, 0), n1, {u1, 0});
    const std::uint32_t c = w.Vertex(n1 * radius + glm::vec3(0, half, 0), n1, {u1, 1});
    const std::uint32_t d = w.Vertex(n0 * radius + glm::vec3(0, half, 0), n0, {u0, 1});
    w.Quad(a, b, c, d);
  }
  // The caps need their own rim vertices, because their normals point along Y while those of the
  // wall point sideways.
  for (float sign : {1.0f, -1.0f}) {
    const glm::vec3 n(0, sign, 0);
    const std::uint32_t centre = w.Vertex({0, sign * half, 0}, n, {0.5f, 0.5f});
    std::vector<std::uint32_t> rim;
    for (int j = 0; j <= segments; ++j) {
      const float a = 2 * kPi * static_cast<float>(j) / segments;
      // The cap's uv is a circle inscribed in the texture: angle 0 maps to (1, 0.5) and a quarter
      // turn to (0.5, 1).
      rim.push_back(w.Vertex({std::cos(a) * radius, sign * half, std::sin(a) * radius}, n,
                             {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}));
    }
    for (int j = 0; j < segments; ++j) w.Triangle(centre, rim[j], rim[j + 1]);
  }
  return Named(mesh, "Cylinder");
}

std::shared_ptr<Mesh> MeshBuilder::Capsule(float radius, float height, int segments, int rings) {
  auto mesh = std::make_shared<Mesh>();
  Writer w(*mesh);
  radius = Positive(radius);
  // Height includes both caps, so it cannot be less than the diameter. At exactly that value the
  // straight part has no length, its triangles are skipped as slivers and a sphere remains.
  height = std::max(Positive(height), 2.0f * radius);
  const int r = std::clamp(rings, 1, 128) * 2;  // even, so the equator splits into two rings
  const float half = height * 0.5f - radius;
  // Rings 0..r/2 belong to the top cap, r/2+1..r+1 to the bottom one; the extra ring makes the
  // straight part between the two equators.
  std::vector<std::vector<std::uint32_t>> grid;
  segments = std::clamp(segments, 3, 256);
  for (int i = 0; i <= r + 1; ++i) {
    // The equator is used twice, once shifted up and once down. With r = 8, i = 4 and i = 5 both
    // give ring 4 at a right angle, at +half and -half, and the quads between them form the
    // straight wall.
    const int ringOnSphere = i <= r / 2 ? i : i - 1;
    const float theta = kPi * static_cast<float>(ringOnSphere) / static_cast<float>(r);
    const float offset = i <= r / 2 ? half : -half;
    std::vector<std::uint32_t> row;
    for (int j = 0; j <= segments; ++j) {
      const float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
      const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
      const glm::vec3 p = n * radius + glm::vec3(0, offset, 0);
      row.push_back(w.Vertex(
          p, n, {static_cast<float>(j) / segments, std::clamp((p.y + height * 0.5f) / height, 0.0f, 1.0f)}));
    }
    grid.push_back(std::move(row));
  }
  // There are r + 2 rows, one more than on a sphere, hence r + 1 bands.
  for (int i = 0; i <= r; ++i)
    for (int j = 0; j < segments; ++j) w.Quad(grid[i][j], grid[i + 1][j], grid[i + 1][j + 1], grid[i][j + 1]);
  return Named(mesh, "Capsule");
}

// Radius is measured from centre to corner, with the first corner on +X. A radius of 1 gives a
// prism about 1.73 wide between opposite flat sides.
std::shared_ptr<Mesh> MeshBuilder::HexagonalPrism(float radius, float height) {
  radius = Positive(radius);
  std::vector<glm::vec2> outline;
  for (int i = 0; i < 6; ++i) {
    const float a = kPi / 3.0f * static_cast<float>(i);
    outline.emplace_back(std::cos(a) * radius, std::sin(a) * radius);
  }
  auto mesh = ExtrudedPolygon(outline, height);
  if (mesh) mesh->name = "HexagonalPrism";
  return mesh;
}

// Ear clipping: repeatedly cuts off a convex corner whose triangle holds no other corner. The
// result indexes the outline as passed in, in threes, and is empty for fewer than three points. A
// simple outline of n points gives n - 2 triangles, so a hexagon is three ears plus one last
// triangle.
std::vector<unsigned> MeshBuilder::Triangulate(const std::vector<glm::vec2>& outline) {
  std::vector<unsigned> out;
  const std::size_t n = outline.size();
  if (n < 3) return out;
  std::vector<unsigned> ring(n);
  for (std::size_t i = 0; i < n; ++i) ring[i] = static_cast<unsigned>(i);
  // Work counter-clockwise so an ear is a left turn.
  if (SignedArea(outline) < 0.0f) std::reverse(ring.begin(), ring.end());
  std::size_t guard = 0;
  while (ring.size() > 3 && guard++ < n * n) {
    bool clipped = false;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const unsigned ia = ring[(i + ring.size() - 1) % ring.size()], ib = ring[i],
                     ic = ring[(i + 1) % ring.size()];
      const glm::vec2 &a = outline[ia], &b = outline[ib], &c = outline[ic];
      if (Cross2(a, b, c) <= 0.0f) continue;  // reflex or flat corner
      bool empty = true;
      // Another corner inside the candidate means the cut from a to c could cross the outline, as
      // beside the notches of a star.
      for (unsigned other : ring)
        if (other != ia && other != ib && other != ic && InTriangle(outline[other], a, b, c)) {
          empty = false;
          break;
        }
      if (!empty) continue;
      out.insert(out.end(), {ia, ib, ic});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      // The erase shifts later corners down and shortens the ring, so the scan restarts instead of
      // going on with an outdated i.
      break;
    }
    // A self-touching outline leaves no ear; the rest is closed with a fan instead of dropped.
    if (!clipped) break;
  }
  // After normal clipping three corners are left and this adds one triangle. If clipping stopped
  // early with five left, it adds three.
  for (std::size_t i = 1; i + 1 < ring.size(); ++i) out.insert(out.end(), {ring[0], ring[i], ring[i + 1]});
  return out;
}

std::shared_ptr<Mesh> MeshBuilder::ExtrudedPolygon(const std::vector<glm::vec2>& outlineXZ, float height) {
  std::vector<glm::vec2> outline;
  for (const glm::vec2& p : outlineXZ) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    // Repeated points would form zero-length edges, whose wall normals cannot be normalised.
    if (!outline.empty() && glm::distance(outline.back(), p) < 1e-6f) continue;
    outline.push_back(p);
  }
  // Outlines may repeat their first point at the end. The loops below already wrap around with a
  // modulus, so the repeat is dropped.
  if (outline.size() > 1 && glm::distance(outline.front(), outline.back()) < 1e-6f) outline.pop_back();
  // The signed area also rejects outlines whose loops cancel out, such as a symmetric figure of
  // eight.
  if (outline.size() < 3 || std::fabs(SignedArea(outline)) < 1e-10f) {
    Log::Error("MeshBuilder: an extruded polygon needs at least three points enclosing an area");
    return nullptr;
  }
  height = Positive(height);
  auto mesh = std::make_shared<Mesh>();
  Writer w(*mesh);
  glm::vec2 lo = outline[0], hi = outline[0];
  for (const glm::vec2& p : outline) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // Caps map the outline's bounding box to the 0 to 1 texture square; the floor keeps the division
  // defined.
  const glm::vec2 span = glm::max(hi - lo, glm::vec2(1e-6f));
  const float half = height * 0.5f;
  const std::vector<unsigned> tris = Triangulate(outline);
  for (float sign : {1.0f, -1.0f}) {
    const glm::vec3 n(0, sign, 0);
    // Must be read before the cap's vertices are added: it shifts the triangulation's indices,
    // which count from 0, to this cap. For a square the top cap starts at 0 and the bottom at 4.
    const std::uint32_t base = static_cast<std::uint32_t>(mesh->positions.size());
    for (const glm::vec2& p : outline) w.Vertex({p.x, sign * half, p.y}, n, (p - lo) / span);
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3)
      w.Triangle(base + tris[t], base + tris[t + 1], base + tris[t + 2]);
  }
  float perimeter = 0.0f;
  for (std::size_t i = 0; i < outline.size(); ++i)
    perimeter += glm::distance(outline[i], outline[(i + 1) % outline.size()]);
  const bool ccw = SignedArea(outline) > 0.0f;
  float walked = 0.0f;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    const glm::vec2 edge = b - a;
    // The outward side of an edge depends on which way the outline turns.
    glm::vec2 out2 = ccw ? glm::vec2(edge.y, -edge.x) : glm::vec2(-edge.y, edge.x);
    // On a counter-clockwise square the edge from (0,0) to (1,0) gives (0,-1), which points away
    // from the interior.
    out2 = glm::normalize(out2);
    const glm::vec3 n(out2.x, 0, out2.y);
    // Distance walked sets u, so the texture goes once around the prism without stretching on long
    // edges. On a square the second wall spans 0.25 to 0.5.
    const float u0 = walked / perimeter;
    walked += glm::length(edge);
    const float u1 = walked / perimeter;
    const std::uint32_t v0 = w.Vertex({a.x, -half, a.y}, n, {u0, 0});
    const std::uint32_t v1 = w.Vertex({b.x, -half, b.y}, n, {u1, 0});
    const std::uint32_t v2 = w.Vertex({b.x, half, b.y}, n, {u1, 1});
    const std::uint32_t v3 = w.Vertex({a.x, half, a.y}, n, {u0, 1});
    w.Quad(v0, v1, v2, v3);
  }
  return Named(mesh, "ExtrudedPolygon");
}

// Turns the profile about the Y axis, with x as the distance from the axis and y as the height.
// Points that are not finite or have a negative radius are dropped. The profile's direction
// decides which side is outside, so reversing it turns the surface inside out.
std::shared_ptr<Mesh> MeshBuilder::Lathe(const std::vector<glm::vec2>& profileIn, int segments) {
  std::vector<glm::vec2> profile;
  for (const glm::vec2& p : profileIn)
    if (std::isfinite(p.x) && std::isfinite(p.y) && p.x >= 0.0f) profile.push_back(p);
  segments = std::clamp(segments, 3, 256);
  auto mesh = std::make_shared<Mesh>();
  Writer w(*mesh);
  const float rows = static_cast<float>(profile.size());
  bool turned = false;
  for (std::size_t k = 0; k + 1 < profile.size(); ++k) {
    const glm::vec2 a = profile[k], b = profile[k + 1];
    const glm::vec2 d = b - a;
    if (glm::length(d) < 1e-6f) continue;
    // A step lying wholly on the axis sweeps no surface, so it does not count as success.
    turned = turned || a.x > 0.0f || b.x > 0.0f;
    // The normal is to the right of the direction of travel: a step straight up, (0, 1), gives (1,
    // 0), away from the axis. Each step has its own two rings, so the profile's corners stay
    // sharp.
    const glm::vec2 n2 = glm::normalize(glm::vec2(d.y, -d.x));
    std::vector<std::uint32_t> ring;
    for (int j = 0; j <= segments; ++j) {
      const float t = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
      const float c = std::cos(t), s = std::sin(t);
      const float u = static_cast<float>(j) / static_cast<float>(segments);
      const glm::vec3 n = glm::normalize(glm::vec3(n2.x * c, n2.y, n2.x * s));
      ring.push_back(w.Vertex({a.x * c, a.y, a.x * s}, n, {u, static_cast<float>(k) / rows}));
      ring.push_back(w.Vertex({b.x * c, b.y, b.x * s}, n, {u, static_cast<float>(k + 1) / rows}));
    }
    // The ring alternates between start and end points of the step: even entries belong to a, odd
    // ones to b. For j = 0 the quad is 0, 2, 3, 1, which goes around the patch.
    for (int j = 0; j < segments; ++j) w.Quad(ring[2 * j], ring[2 * j + 2], ring[2 * j + 3], ring[2 * j + 1]);
  }
  if (!turned) {
    Log::Error("MeshBuilder: a lathe profile needs two distinct points, not both on the axis");
    return nullptr;
  }
  return Named(mesh, "Lathe");
}

std::shared_ptr<Mesh> MeshBuilder::Torus(float ringRadius, float tubeRadius, int tubeSegments, int segments) {
  tubeRadius = Positive(tubeRadius);
  // The tube may not cross the axis, or the lathe would turn it inside out there.
  ringRadius = std::max(Positive(ringRadius), tubeRadius);
  tubeSegments = std::clamp(tubeSegments, 3, 256);
  std::vector<glm::vec2> profile;
  // The last step returns to angle 0, which closes the tube. The circle runs counter-clockwise, so
  // the lathe's normals face out of it.
  for (int i = 0; i <= tubeSegments; ++i) {
    const float t = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(tubeSegments);
    profile.emplace_back(ringRadius + tubeRadius * std::cos(t), tubeRadius * std::sin(t));
  }
  return Named(Lathe(profile, segments), "Torus");
}

std::shared_ptr<Mesh> MeshBuilder::PointedCone(float radius, float height, int segments) {
  radius = Positive(radius);
  height = Positive(height);
  // The tip is at the origin and the cone opens upward. The first step, (radius, height), gives a
  // normal along (height, -radius), outward and down; the second runs back to the axis and gives a
  // lid facing up.
  return Named(Lathe({{0.0f, 0.0f}, {radius, height}, {0.0f, height}}, segments), "PointedCone");
}

// Gives 2 * points corners counter-clockwise, alternating between the two radii and beginning with
// an outer one at (0, outer). Five points make ten corners, 36 degrees apart.
std::vector<glm::vec2> MeshBuilder::StarOutline(float outer, float inner, int points) {
  outer = Positive(outer);
  inner = Positive(inner);
  points = std::clamp(points, 3, 64);
  std::vector<glm::vec2> outline;
  for (int i = 0; i < 2 * points; ++i) {
    const float a = kPi / 2.0f + kPi * static_cast<float>(i) / static_cast<float>(points);
    const float r = i % 2 ? inner : outer;
    outline.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  return outline;
}

// Builds a mesh from flat number arrays. Positions are required; missing uvs become zero and
// missing normals are computed. All checks come before the mesh is created, so malformed input
// gives null and no half-filled mesh.
std::shared_ptr<Mesh> MeshBuilder::FromJson(const nlohmann::json& j, const std::string& name) {
  std::vector<float> p, n, uv;
  std::vector<std::uint32_t> idx;
  bool ok = j.is_object() && j.contains("positions") && ReadFloats(j, "positions", 3, p) &&
            ReadFloats(j, "normals", 3, n) && ReadFloats(j, "uvs", 2, uv);
  if (ok && j.contains("indices")) {
    const auto& arr = j["indices"];
    ok = arr.is_array() && arr.size() % 3 == 0;
    for (std::size_t i = 0; ok && i < arr.size(); ++i) {
      // The range is checked on the wide signed value before narrowing to 32 bits, so negative or
      // huge indices cannot wrap into valid ones.
      ok = arr[i].is_number_integer() && arr[i].get<long long>() >= 0 &&
           arr[i].get<long long>() < static_cast<long long>(p.size() / 3);
      if (ok) idx.push_back(arr[i].get<std::uint32_t>());
    }
  }
  const std::size_t count = p.size() / 3;
  ok = ok && count > 0 && (n.empty() || n.size() / 3 == count) && (uv.empty() || uv.size() / 2 == count);
  if (!ok) {
    Log::Error("MeshBuilder: mesh data '" + name + "' is malformed");
    return nullptr;
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->name = name;
  for (std::size_t i = 0; i < count; ++i) {
    mesh->positions.emplace_back(p[3 * i], p[3 * i + 1], p[3 * i + 2]);
    mesh->uvs.emplace_back(uv.empty() ? glm::vec2(0.0f) : glm::vec2(uv[2 * i], uv[2 * i + 1]));
  }
  // Without indices, or with an empty list, consecutive vertices form triangles: six give (0,1,2)
  // and (3,4,5). One or two left over stay unused.
  if (idx.empty())
    for (std::uint32_t i = 0; i + 2 < count; i += 3) idx.insert(idx.end(), {i, i + 1, i + 2});
  mesh->indices = std::move(idx);
  // Must follow the index assignment, since the normals are summed from the indexed triangles and
  // their winding decides which way they point.
  if (n.empty()) {
    mesh->RecalculateNormals();
  } else {
    for (std::size_t i = 0; i < count; ++i) mesh->normals.emplace_back(n[3 * i], n[3 * i + 1], n[3 * i + 2]);
  }
  return mesh;
}

// The result stays null unless the callback runs and FromJson accepts the data.
std::shared_ptr<Mesh> MeshBuilder::Load(const std::string& name) {
  std::shared_ptr<Mesh> mesh;
  Resources::LoadJson(name, [&](const nlohmann::json& j) { mesh = FromJson(j, name); });
  return mesh;
}

}  // namespace hc::engine
