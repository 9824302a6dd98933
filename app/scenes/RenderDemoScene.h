#pragma once
// "render_demo": the renderer's living example and the scene its end-to-end test photographs.
// A lit, textured honeycomb of 2,000 instanced hexagons on a tray, a few coloured primitives, a
// burst of sparks and a fountain of crumbs, seen by two cameras: a perspective view in the lower
// part of the screen and a top-down orthographic map above it.
namespace hc::engine {
class Scene;
}

namespace hc::app {

constexpr const char* kRenderDemoScene = "render_demo";
// The lower camera's share of the screen height; the map camera takes the rest.
constexpr float kRenderDemoMainViewportHeight = 0.68f;

void BuildRenderDemoScene(hc::engine::Scene& scene);
// The field alone: `count` hexagonal pieces sharing one mesh and one material, filling a disc
// centred on the origin; returns the disc's radius.
float BuildHexField(int count);

}  // namespace hc::app
