#pragma once
// Attribute slots shared by the meshes and the shaders (private to the renderer). Each instance
// carries its model matrix (four vec4 columns) and a colour tint.
namespace hc::engine::gl_layout {

constexpr unsigned kPosition = 0;
constexpr unsigned kNormal = 1;
constexpr unsigned kUv = 2;
constexpr unsigned kInstanceModel = 3;  // 3..6
constexpr unsigned kInstanceTint = 7;
constexpr int kInstanceFloats = 20;

// Points the instance attributes of the bound vertex array at `buffer`.
void SetupInstanceAttributes(unsigned buffer);

}  // namespace hc::engine::gl_layout
