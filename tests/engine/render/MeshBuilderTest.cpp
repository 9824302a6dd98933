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
  double v = 0.0;
  for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const glm::vec3 &a = m.positions[m.indices[t]], &b = m.positions[m.indices[t + 1]],
                    &c = m.positions[m.indices[t + 2]];
    v += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return static_cast<float>(v);
}

struct BuilderCase {
  std::string name;
  std::function<std::shared_ptr<Mesh>()> build;
  int vertices;     // -1: not pinned
  int triangles;    // -1: not pinned
  float volume;     // expected enclosed volume; 0 for open surfaces
  float tolerance;  // relative
};

class Builders : public ::testing::TestWithParam<BuilderCase> {};

TEST_P(Builders, AreValidWithOutwardUnitNormalsAndUnitUvs) {
  const BuilderCase& c = GetParam();
  auto mesh = c.build();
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
    const glm::vec3 face =
        glm::cross(mesh->positions[b] - mesh->positions[a], mesh->positions[cc] - mesh->positions[a]);
    ASSERT_GT(glm::dot(face, mesh->normals[a] + mesh->normals[b] + mesh->normals[cc]), 0.0f)
        << "triangle " << t / 3;
  }
  if (c.volume > 0.0f) {
    EXPECT_NEAR(SignedVolume(*mesh), c.volume, c.volume * c.tolerance);
  }
  const Bounds bounds = mesh->GetBounds();
  EXPECT_NEAR(bounds.Center().y, 0.0f, 1e-4f) << "centred on the origin's height";
}

const float kHexArea = 1.5f * std::sqrt(3.0f) * 0.5f * 0.5f;  // radius 0.5

INSTANTIATE_TEST_SUITE_P(
    Render, Builders,
    ::testing::Values(
        BuilderCase{"Box",
                    [] {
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
              return MeshBuilder::ExtrudedPolygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 1.0f);
            },
            6 * 2 + 6 * 4, 4 * 2 + 12, 3.0f, 1e-3f},
        BuilderCase{"ClockwiseOutline",
                    [] {
                      return MeshBuilder::ExtrudedPolygon({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 0.5f);
                    },
                    24, 12, 0.5f, 1e-3f},
        BuilderCase{"ClampedNonsense", [] { return MeshBuilder::Sphere(-3.0f, 1, 0); }, -1, -1, 0.0f, 0.0f}),
    [](const ::testing::TestParamInfo<BuilderCase>& info) { return info.param.name; });

TEST(MeshBuilder, PlaneFacesUpAndSpansItsSize) {
  auto plane = MeshBuilder::Plane(2, 4, 1);
  for (const glm::vec3& n : plane->normals) EXPECT_EQ(n, glm::vec3(0, 1, 0));
  const Bounds b = plane->GetBounds();
  EXPECT_FLOAT_EQ(b.max.x - b.min.x, 2.0f);
  EXPECT_FLOAT_EQ(b.max.z - b.min.z, 4.0f);
}

TEST(MeshBuilder, CapsuleIsNeverShorterThanItsDiameter) {
  auto capsule = MeshBuilder::Capsule(1.0f, 0.5f);
  const Bounds b = capsule->GetBounds();
  EXPECT_NEAR(b.max.y - b.min.y, 2.0f, 1e-4f);
}

TEST(MeshBuilder, TriangulationCoversTheOutlineArea) {
  // A comb with three teeth: ears must not be cut across the gaps.
  const std::vector<glm::vec2> comb = {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1},
                                       {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  const auto tris = MeshBuilder::Triangulate(comb);
  ASSERT_EQ(tris.size(), (comb.size() - 2) * 3);
  float area = 0.0f;
  for (std::size_t t = 0; t < tris.size(); t += 3) {
    const glm::vec2 a = comb[tris[t]], b = comb[tris[t + 1]], c = comb[tris[t + 2]];
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
  }
  EXPECT_NEAR(area, 5 * 1 + 3 * 1 * 2, 1e-4f);
}

TEST(MeshBuilder, RejectsOutlinesWithoutArea) {
  hc::engine::LogCapture logs;
  hc::engine::Log::SetEcho(false);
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
  const auto good = nlohmann::json::parse(R"({"positions": [0,0,0, 1,0,0, 0,0,1], "indices": [0,2,1]})");
  auto mesh = MeshBuilder::FromJson(good, "tri");
  ASSERT_TRUE(mesh);
  EXPECT_TRUE(mesh->IsValid());
  EXPECT_EQ(mesh->TriangleCount(), 1);
  EXPECT_NEAR(mesh->normals[0].y, 1.0f, 1e-5f) << "normals computed from the winding";

  hc::engine::LogCapture logs;
  hc::engine::Log::SetEcho(false);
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
  EXPECT_EQ(logs.Count("MeshBuilder: mesh data 'bad' is malformed"), static_cast<int>(std::size(bad)));
}

}  // namespace
