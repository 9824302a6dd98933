/*
 * Checks the procedural mesh builders, the reading of mesh data from JSON and the cached bounds of
 * a mesh. A table of shapes runs through one set of checks for counts, normals, texture
 * coordinates, winding and enclosed volume, followed by tests of the details of single shapes.
 * Volumes and areas are compared with values worked out separately, because a missing or flipped
 * triangle changes the sum. Unusable input is expected to end in one of two ways: sizes are
 * clamped silently to a valid mesh, or the builder returns null and logs one message.
 */
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

namespace {
using namespace hc::engine;
constexpr float kPi = 3.14159265358979f;

// Signed volume by the divergence theorem: positive only when every face winds outward.
float SignedVolume(const Mesh& m) {
  // Summed in double so that rounding does not build up over many small terms.
  double v = 0.0;
  for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const glm::vec3 &a = m.positions[m.indices[t]], &b = m.positions[m.indices[t + 1]],
                    &c = m.positions[m.indices[t + 2]];
    // Signed volume of the tetrahedron between the origin and the triangle; on a closed surface
    // the parts lying outside the shape cancel out. The corners (1,0,0), (0,1,0), (0,0,1) give
    // 1/6, and swapping two of them gives -1/6.
    v += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return static_cast<float>(v);
}

struct BuilderCase {
  std::string name;
  // Stored as a function so that the mesh is built inside the running test and not while the table
  // of cases is set up.
  std::function<std::shared_ptr<Mesh>()> build;
  int vertices;          // -1: not pinned
  int triangles;         // -1: not pinned
  float volume;          // expected enclosed volume; 0 for open surfaces
  float tolerance;       // relative
  float centreY = 0.0f;  // lathes keep their profile's heights
};

class Builders : public ::testing::TestWithParam<BuilderCase> {};

TEST_P(Builders, AreValidWithOutwardUnitNormalsAndUnitUvs) {
  const BuilderCase& c = GetParam();
  auto mesh = c.build();
  // Fatal checks, because the code below dereferences the mesh and uses its indices to reach into
  // the vertex arrays.
  ASSERT_TRUE(mesh);
  ASSERT_TRUE(mesh->IsValid());
  if (c.vertices >= 0) {
    EXPECT_EQ(mesh->VertexCount(), c.vertices);
  }
  if (c.triangles >= 0) {
    EXPECT_EQ(mesh->TriangleCount(), c.triangles);
  }
  for (const glm::vec3& n : mesh->normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
  for (const glm::vec2& uv : mesh->uvs) {
    ASSERT_GE(uv.x, 0.0f);
    ASSERT_LE(uv.x, 1.0f);
    ASSERT_GE(uv.y, 0.0f);
    ASSERT_LE(uv.y, 1.0f);
  }
  // Each triangle's winding agrees with the normals of its corners.
  for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
    const auto a = mesh->indices[t], b = mesh->indices[t + 1], cc = mesh->indices[t + 2];
    // The cross product points to the side from which the triangle winds counter-clockwise, and
    // its length is twice the area. Requiring a result above 0 therefore rejects flipped triangles
    // and also those without area.
    const glm::vec3 face =
        glm::cross(mesh->positions[b] - mesh->positions[a], mesh->positions[cc] - mesh->positions[a]);
    ASSERT_GT(glm::dot(face, mesh->normals[a] + mesh->normals[b] + mesh->normals[cc]), 0.0f)
        << "triangle " << t / 3;
  }
  // The tolerance is relative to the volume, and a zero marks cases for which no volume is
  // checked. As the sum is signed, a mesh turned inside out fails here as well.
  if (c.volume > 0.0f) {
    EXPECT_NEAR(SignedVolume(*mesh), c.volume, c.volume * c.tolerance);
  }
  const Bounds bounds = mesh->GetBounds();
  EXPECT_NEAR(bounds.Center().y, c.centreY, 1e-4f) << "centred on the origin's height";
}

// Regression: the arrays kept the slack of their doubling, up to as much again as the shape, for
// as long as a scene showed the mesh.
TEST_P(Builders, KeepNoSpareRoomOnceBuilt) {
  auto mesh = GetParam().build();
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->positions.capacity(), mesh->positions.size());
  EXPECT_EQ(mesh->normals.capacity(), mesh->normals.size());
  EXPECT_EQ(mesh->uvs.capacity(), mesh->uvs.size());
  EXPECT_EQ(mesh->indices.capacity(), mesh->indices.size());
}

// Area of a regular hexagon, 3 * sqrt(3) / 2 * r * r, which is about 0.65 for this radius.
const float kHexArea = 1.5f * std::sqrt(3.0f) * 0.5f * 0.5f;  // radius 0.5

// Area of a regular n-gon with corners at radius r: what a lathe turns its profile into.
float PolygonArea(int n, float r) {
  // The polygon splits into n triangles around the centre, each of area r * r * sin(2 * pi / n) /
  // 2. For n = 4 and r = 1 this gives 4 * 0.5 = 2, the square with a diagonal of 2.
  return 0.5f * static_cast<float>(n) * std::sin(2.0f * kPi / static_cast<float>(n)) * r * r;
}

INSTANTIATE_TEST_SUITE_P(
    Render, Builders,
    ::testing::Values(
        BuilderCase{"Box",
                    [] {
                      // Corners are not shared between faces, since each face needs its own
                      // normal: 6 * 4 = 24 vertices and 6 * 2 = 12 triangles. The volume is 1 * 2
                      // * 3 = 6.
                      return MeshBuilder::Box({1, 2, 3});
                    },
                    24, 12, 6.0f, 1e-4f},
        BuilderCase{"Plane", [] { return MeshBuilder::Plane(2, 4, 3); }, 16, 18, 0.0f, 0.0f},
        BuilderCase{"Sphere", [] { return MeshBuilder::Sphere(1.0f, 48, 32); }, -1, -1, 4.0f / 3.0f * kPi,
                    0.02f},
        BuilderCase{"Cylinder", [] { return MeshBuilder::Cylinder(1.0f, 2.0f, 64); }, -1, 64 * 4, 2.0f * kPi,
                    0.01f},
        BuilderCase{"Capsule", [] { return MeshBuilder::Capsule(0.5f, 3.0f, 48, 16); }, -1, -1,
                    kPi * 0.25f * 2.0f + 4.0f / 3.0f * kPi * 0.125f, 0.02f},
        BuilderCase{"HexagonalPrism", [] { return MeshBuilder::HexagonalPrism(0.5f, 0.2f); }, 36, 20,
                    kHexArea * 0.2f, 1e-3f},
        BuilderCase{
            "ConcaveLExtrusion",
            [] {
              // An L of area 2 + 1 = 3 with an inward corner at (1, 1). A simple fan of triangles
              // could spill over the notch, which the volume and winding checks would reveal.
              return MeshBuilder::ExtrudedPolygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 1.0f);
            },
            6 * 2 + 6 * 4, 4 * 2 + 12, 3.0f, 1e-3f},
        BuilderCase{"ClockwiseOutline",
                    [] {
                      // The points run clockwise, yet the expected signed volume is positive, so
                      // the builder has to accept either direction and still face outward.
                      return MeshBuilder::ExtrudedPolygon({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 0.5f);
                    },
                    24, 12, 0.5f, 1e-3f},
        BuilderCase{"ClampedNonsense", [] { return MeshBuilder::Sphere(-3.0f, 1, 0); }, -1, -1, 0.0f, 0.0f},
        // A closed can: the caps' triangles that would meet on the axis are slivers and are left out.
        BuilderCase{"LatheClosedProfile",
                    [] {
                      // The profile's three segments each get two rows of 33 vertices, one column
                      // more than the 32 steps around the axis. The caps give 32 triangles each,
                      // because one of the two in every quad collapses on the axis, and the wall
                      // gives 64.
                      return MeshBuilder::Lathe({{0, -1}, {1, -1}, {1, 1}, {0, 1}}, 32);
                    },
                    3 * 2 * 33, 32 + 64 + 32, PolygonArea(32, 1.0f) * 2.0f, 1e-4f},
        BuilderCase{"Torus", [] { return MeshBuilder::Torus(1.0f, 0.25f, 32, 64); }, 32 * 2 * 65, 32 * 2 * 64,
                    2.0f * kPi* kPi * 1.0f * 0.25f * 0.25f, 0.01f},
        // A tube wider than its ring would cross the axis; the ring widens to meet it instead.
        BuilderCase{"TubeWiderThanRing", [] { return MeshBuilder::Torus(0.1f, 0.5f, 32, 64); }, -1, -1,
                    2.0f * kPi* kPi * 0.5f * 0.5f * 0.5f, 0.02f},
        BuilderCase{"PointedCone", [] { return MeshBuilder::PointedCone(0.5f, 2.0f, 48); }, 2 * 2 * 49,
                    48 + 48, PolygonArea(48, 0.5f) * 2.0f / 3.0f, 1e-4f, 1.0f},
        BuilderCase{"ExtrudedStar",
                    [] { return MeshBuilder::ExtrudedPolygon(MeshBuilder::StarOutline(1.0f, 0.4f), 0.5f); },
                    10 * 2 + 10 * 4, 8 * 2 + 20, 5.0f * 1.0f * 0.4f * std::sin(kPi / 5.0f) * 0.5f, 1e-3f}),
    [](const ::testing::TestParamInfo<BuilderCase>& info) { return info.param.name; });

TEST(MeshBuilder, PlaneFacesUpAndSpansItsSize) {
  auto plane = MeshBuilder::Plane(2, 4, 1);
  for (const glm::vec3& n : plane->normals) EXPECT_EQ(n, glm::vec3(0, 1, 0));
  const Bounds b = plane->GetBounds();
  EXPECT_FLOAT_EQ(b.max.x - b.min.x, 2.0f);
  EXPECT_FLOAT_EQ(b.max.z - b.min.z, 4.0f);
}

TEST(MeshBuilder, CapsuleIsNeverShorterThanItsDiameter) {
  // The two round ends alone need 2 * 1.0 = 2 in height, so the requested 0.5 is raised to 2.
  auto capsule = MeshBuilder::Capsule(1.0f, 0.5f);
  const Bounds b = capsule->GetBounds();
  EXPECT_NEAR(b.max.y - b.min.y, 2.0f, 1e-4f);
}

TEST(MeshBuilder, LatheKeepsItsProfileInPlaceAndFacesOutward) {
  // An open tube: no caps, so every normal must point away from the axis.
  auto tube = MeshBuilder::Lathe({{0.3f, 0.5f}, {0.3f, 1.2f}}, 16);
  ASSERT_TRUE(tube);
  // The profile runs from y = 0.5 to 1.2, and the mesh must stay there and not be centred on the
  // origin as the other shapes are.
  const Bounds b = tube->GetBounds();
  EXPECT_NEAR(b.min.y, 0.5f, 1e-6f);
  EXPECT_NEAR(b.max.y, 1.2f, 1e-6f);
  EXPECT_NEAR(b.max.x, 0.3f, 1e-6f);
  EXPECT_NEAR(b.min.z, -0.3f, 1e-3f);
  for (std::size_t i = 0; i < tube->positions.size(); ++i) {
    // The position with its height removed is the direction away from the axis at that vertex, so
    // a positive dot product means the normal faces outward.
    const glm::vec3 out(tube->positions[i].x, 0.0f, tube->positions[i].z);
    EXPECT_GT(glm::dot(tube->normals[i], out), 0.0f) << "vertex " << i;
  }
}

TEST(MeshBuilder, PointedConeStandsOnItsPointAndTorusLiesFlat) {
  // The bounds are copied into a local, because the temporary mesh is released at the end of this
  // statement.
  const Bounds cone = MeshBuilder::PointedCone(0.2f, 0.7f)->GetBounds();
  EXPECT_NEAR(cone.min.y, 0.0f, 1e-6f);
  EXPECT_NEAR(cone.max.y, 0.7f, 1e-6f);
  EXPECT_NEAR(cone.max.x, 0.2f, 1e-6f);
  const Bounds ring = MeshBuilder::Torus(1.0f, 0.25f)->GetBounds();
  // The first argument is the distance from the axis to the middle of the tube and the second the
  // tube's own radius: 1 + 0.25 = 1.25.
  EXPECT_NEAR(ring.max.x, 1.25f, 1e-5f);
  EXPECT_NEAR(ring.min.x, -1.25f, 1e-5f);
  EXPECT_NEAR(ring.max.y, 0.25f, 0.02f);
  EXPECT_NEAR(ring.min.y, -0.25f, 0.02f);
}

TEST(MeshBuilder, NonsenseArgumentsStillGiveAUsableShape) {
  hc::engine::LogCapture logs;
  hc::engine::Log::SetEcho(false);
  struct Case {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> build;
    bool solid;  // false: clamped to the smallest size, too small to keep any triangle
  };
  const Case cases[] = {
      {"TorusOfNothing", [] { return MeshBuilder::Torus(-1.0f, NAN, 0, 1); }, false},
      {"ConeWithoutRadius", [] { return MeshBuilder::PointedCone(-1.0f, 0.5f, 0); }, false},
      {"LatheWithoutSegments",
       [] {
         // Both ends lie on the axis, so the turned shape is closed and its volume can be tested
         // even though the segment count had to be raised from -4.
         return MeshBuilder::Lathe({{0, 0}, {0.5f, 0.5f}, {0, 1}}, -4);
       },
       true},
  };
  for (const Case& c : cases) {
    auto mesh = c.build();
    ASSERT_TRUE(mesh) << c.name;
    EXPECT_TRUE(mesh->IsValid()) << c.name;
    for (const glm::vec3& p : mesh->positions)
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << c.name;
    if (c.solid) {
      EXPECT_GT(mesh->TriangleCount(), 0) << c.name;
      EXPECT_GT(SignedVolume(*mesh), 0.0f) << c.name << " turned inside out";
    }
  }
  // Clamping is silent, unlike the rejected profiles and outlines in other tests, which log a
  // message.
  EXPECT_TRUE(logs.Entries().empty());
}

TEST(MeshBuilder, RejectsLatheProfilesWithNothingToTurn) {
  hc::engine::LogCapture logs;
  hc::engine::Log::SetEcho(false);
  // In order: no points, a single point, a line lying on the axis, the same point twice, a NaN and
  // a negative radius.
  const std::vector<std::vector<glm::vec2>> bad = {
      {}, {{1, 0}}, {{0, 0}, {0, 1}}, {{1, 1}, {1, 1}}, {{NAN, 0}, {1, 1}}, {{-1, 0}, {1, 1}}};
  for (const auto& profile : bad) EXPECT_EQ(MeshBuilder::Lathe(profile), nullptr);
  // The count must match the number of profiles exactly, so each rejection logs once.
  EXPECT_EQ(logs.Count("MeshBuilder: a lathe profile needs two distinct points, not both on the axis"),
            static_cast<int>(bad.size()));
}

TEST(MeshBuilder, StarOutlineAlternatesTipsAndCornersCounterClockwise) {
  const auto star = MeshBuilder::StarOutline(2.0f, 0.5f, 6);
  ASSERT_EQ(star.size(), 12u);
  EXPECT_NEAR(star[0].x, 0.0f, 1e-6f);
  EXPECT_NEAR(star[0].y, 2.0f, 1e-6f) << "the first tip points up";
  float area = 0.0f;
  for (std::size_t i = 0; i < star.size(); ++i) {
    // Even points are tips at radius 2, odd ones are inner corners at 0.5.
    EXPECT_NEAR(glm::length(star[i]), i % 2 ? 0.5f : 2.0f, 1e-5f) << "point " << i;
    const glm::vec2 a = star[i], b = star[(i + 1) % star.size()];
    // This shoelace sum is signed and comes out positive for a counter-clockwise outline alone, so
    // the area check below also settles the direction.
    area += 0.5f * (a.x * b.y - b.x * a.y);
  }
  // Twelve triangles around the centre, each 0.5 * 2 * 0.5 * sin(30 degrees) = 0.25, make an area
  // of 3.
  EXPECT_NEAR(area, 6.0f * 2.0f * 0.5f * std::sin(kPi / 6.0f), 1e-4f);
}

TEST(MeshBuilder, TriangulationCoversTheOutlineArea) {
  // A comb with three teeth: ears must not be cut across the gaps.
  const std::vector<glm::vec2> comb = {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1},
                                       {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  const auto tris = MeshBuilder::Triangulate(comb);
  // A simple outline of n points splits into n - 2 triangles: 12 points give 10 triangles and 30
  // indices.
  ASSERT_EQ(tris.size(), (comb.size() - 2) * 3);
  float area = 0.0f;
  for (std::size_t t = 0; t < tris.size(); t += 3) {
    const glm::vec2 a = comb[tris[t]], b = comb[tris[t + 1]], c = comb[tris[t + 2]];
    // The absolute value keeps triangles from cancelling each other, so one that overlaps another
    // or crosses a gap pushes the total above the true area.
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
  }
  // The base is 5 * 1 and the three teeth are 1 * 2 each, 11 in total.
  EXPECT_NEAR(area, 5 * 1 + 3 * 1 * 2, 1e-4f);
}

TEST(MeshBuilder, RejectsOutlinesWithoutArea) {
  hc::engine::LogCapture logs;
  hc::engine::Log::SetEcho(false);
  // In order: no points, two points, three on one line, one point repeated and a NaN.
  const std::vector<std::vector<glm::vec2>> bad = {{},
                                                   {{0, 0}, {1, 0}},
                                                   {{0, 0}, {1, 0}, {2, 0}},
                                                   {{0, 0}, {0, 0}, {0, 0}, {0, 0}},
                                                   {{NAN, 0}, {1, 0}, {1, 1}}};
  for (const auto& outline : bad) EXPECT_EQ(MeshBuilder::ExtrudedPolygon(outline, 1.0f), nullptr);
  EXPECT_EQ(logs.Count("MeshBuilder: an extruded polygon needs at least three points enclosing an area"),
            static_cast<int>(bad.size()));
}

TEST(MeshBuilder, ReadsMeshDataAndRejectsMalformedFiles) {
  // The indices 0, 2, 1 make this triangle face up: (0,0,1) x (1,0,0) = (0,1,0). In the order 0,
  // 1, 2 the computed normal would point down.
  const auto good = nlohmann::json::parse(R"({"positions": [0,0,0, 1,0,0, 0,0,1], "indices": [0,2,1]})");
  auto mesh = MeshBuilder::FromJson(good, "tri");
  ASSERT_TRUE(mesh);
  EXPECT_TRUE(mesh->IsValid());
  EXPECT_EQ(mesh->TriangleCount(), 1);
  EXPECT_NEAR(mesh->normals[0].y, 1.0f, 1e-5f) << "normals computed from the winding";

  hc::engine::LogCapture logs;
  hc::engine::Log::SetEcho(false);
  // Each text is valid JSON, so parsing succeeds and the rejection must come from FromJson. The
  // faults are missing positions, a length not divisible by 3, an index past the last vertex, a
  // negative index, an incomplete triangle, a string among the numbers, too few texture
  // coordinates, no vertices, and an array at the top level.
  const char* bad[] = {
      R"({"indices": [0,1,2]})",
      R"({"positions": [0,0,0, 1,0]})",
      R"({"positions": [0,0,0, 1,0,0, 0,0,1], "indices": [0,1,3]})",
      R"({"positions": [0,0,0, 1,0,0, 0,0,1], "indices": [0,1,-1]})",
      R"({"positions": [0,0,0, 1,0,0, 0,0,1], "indices": [0,1]})",
      R"({"positions": [0,0,"x", 1,0,0, 0,0,1]})",
      R"({"positions": [0,0,0, 1,0,0, 0,0,1], "uvs": [0,0]})",
      R"({"positions": []})",
      R"([1, 2, 3])",
  };
  for (const char* text : bad)
    EXPECT_EQ(MeshBuilder::FromJson(nlohmann::json::parse(text), "bad"), nullptr) << text;
  // The message carries the name passed to FromJson, so a log reader can tell which mesh failed.
  EXPECT_EQ(logs.Count("MeshBuilder: mesh data 'bad' is malformed"), static_cast<int>(std::size(bad)));
}

}  // namespace

namespace {
using namespace hc::engine;

// Bounds are kept between calls; a stale box after the vertices changed would cull a piece that
// is on screen, or keep one that is not.
TEST(MeshBounds, FollowTheVerticesAfterTheyChange) {
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {1, 2, 3}});
  // This first read matters: it fills the kept bounds, so that a failure to refresh them later can
  // be noticed.
  ASSERT_EQ(mesh.GetBounds().max, glm::vec3(1, 2, 3));

  // The new box shrinks on some sides and grows on others, so merely extending the old one would
  // give a wrong answer.
  mesh.SetVertices({{-1, 0, 0}, {0, 5, 0}, {0, 0, -2}});
  EXPECT_EQ(mesh.GetBounds().min, glm::vec3(-1, 0, -2));
  EXPECT_EQ(mesh.GetBounds().max, glm::vec3(0, 5, 0));

  // The number of vertices stays at three, so nothing but the MarkDirty call reveals this edit.
  mesh.positions[1] = {0, 1, 0};  // an in-place edit, announced as the header asks
  mesh.MarkDirty();
  EXPECT_EQ(mesh.GetBounds().max, glm::vec3(0, 1, 0));

  mesh.positions.push_back({4, 4, 4});  // growing the array is noticed even without MarkDirty
  EXPECT_EQ(mesh.GetBounds().max, glm::vec3(4, 4, 4));

  // A mesh without vertices must report a box of zeros and not the one kept from before.
  mesh.SetVertices({});
  EXPECT_EQ(mesh.GetBounds().min, glm::vec3(0.0f));
  EXPECT_EQ(mesh.GetBounds().max, glm::vec3(0.0f));
}

}  // namespace
