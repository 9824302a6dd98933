/*
 * Builds the table and its tray in code, a box and a flat cylinder that each get a renderer and a
 * lit material. The wood pixels are computed for the first table and the same texture serves later
 * ones. The tray is a child of the table, so the returned object carries both.
 */
#include "app/templates/TableTemplates.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace hc::app {
namespace {

// Planks of warm wood: grain lines bent by a slow wave, each plank its own shade.
std::shared_ptr<engine::Texture> WoodTexture() {
  static std::shared_ptr<engine::Texture> texture = [] {
    const int size = 256;
    std::vector<std::uint8_t> rgba(static_cast<size_t>(size * size * 4));
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        // Four planks of 64 pixels; the plank number shifts the wave's phase so neighbouring grain
        // lines bend differently.
        const int plank = x / 64;
        const float fx = static_cast<float>(x % 64) / 64.0f;
        const float wave = std::sin(static_cast<float>(y) * 0.045f + static_cast<float>(plank) * 1.7f) * 3.0f;
        const float grain =
            0.5f + 0.5f * std::sin((static_cast<float>(x) + wave) * 0.9f + std::sin(y * 0.013f) * 4.0f);
        // Darkens pixels 0, 1 and 63 of each plank: 1/64 is below 0.02 and 63/64 above 0.98.
        const float seam = (fx < 0.02f || fx > 0.98f) ? 0.55f : 1.0f;
        // The remainders run 0, 2, 4, 1, so the planks start from 0.82, 0.85, 0.88 and 0.835.
        const float shade =
            (0.82f + 0.06f * static_cast<float>((plank * 37) % 5) / 4.0f) * (0.9f + 0.1f * grain) * seam;
        std::uint8_t* p = &rgba[static_cast<size_t>((y * size + x) * 4)];
        p[0] = static_cast<std::uint8_t>(std::min(255.0f, 176.0f * shade));
        p[1] = static_cast<std::uint8_t>(std::min(255.0f, 112.0f * shade));
        p[2] = static_cast<std::uint8_t>(std::min(255.0f, 66.0f * shade));
        p[3] = 255;
      }
    return engine::Texture::FromPixels(size, size, std::move(rgba));
  }();
  return texture;
}

}  // namespace

engine::GameObject& BuildTable(engine::Transform* parent) {
  engine::GameObject& table = engine::GameObject::Create("Table", parent);
  table.GetTransform().SetPosition({0.0f, -0.12f, 1.5f});
  auto& top = table.AddComponent<engine::MeshRenderer>();
  top.SetMesh(engine::MeshBuilder::Box({16.0f, 0.1f, 22.0f}));
  top.SetSharedMaterial(
      engine::Material::Create(engine::ShaderKind::LitTextured, glm::vec4(1.0f), WoodTexture()));

  engine::GameObject& tray = engine::GameObject::Create("Tray", &table.GetTransform());
  // A world position, so the disc spans y -0.08 to -0.04 and stands 0.03 above the tabletop at
  // -0.07.
  tray.GetTransform().SetPosition({0.0f, -0.06f, 0.0f});
  auto& tin = tray.AddComponent<engine::MeshRenderer>();
  tin.SetMesh(engine::MeshBuilder::Cylinder(2.85f, 0.04f, 64));
  tin.SetSharedMaterial(
      engine::Material::Create(engine::ShaderKind::LitTextured, {0.42f, 0.27f, 0.17f, 1.0f}));
  return table;
}

}  // namespace hc::app
