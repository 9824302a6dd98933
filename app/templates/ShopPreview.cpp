#include "app/templates/ShopPreview.h"

#include <cmath>
#include <memory>

#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include "app/templates/ToolTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/profile/TypeToolEnum.h"
#include "game/ui/shop/ShopViewModelController.h"

namespace hc::app {
namespace {

using namespace hc::engine;

// Far off the table in both directions, so no shadow or view of the level meets them.
constexpr glm::vec3 kToolStage{400.0f, 0.0f, 0.0f};
constexpr glm::vec3 kCookieStage{430.0f, 0.0f, 0.0f};
// The skin pictures show the cookie as a disc of this share of the picture's width.
constexpr float kPictureDisc = 0.455f;
// Degrees the needle leans to the right, about the view's axis.
constexpr float kToolLean = -30.0f;

// A thick disc whose top shows a skin picture's round cookie, its rim the cookie's edge.
std::shared_ptr<Mesh> CookieDisc(float radius, float thickness, int segments) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "ShopCookieDisc";
  const auto uvAt = [](float a, float r) {
    return glm::vec2(0.5f + r * std::cos(a), 0.5f + r * std::sin(a));
  };
  // Top: a fan round the centre, facing up.
  mesh->positions.push_back({0.0f, thickness, 0.0f});
  mesh->normals.push_back({0.0f, 1.0f, 0.0f});
  mesh->uvs.push_back({0.5f, 0.5f});
  for (int i = 0; i <= segments; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
    mesh->positions.push_back({radius * std::cos(a), thickness, radius * std::sin(a)});
    mesh->normals.push_back({0.0f, 1.0f, 0.0f});
    mesh->uvs.push_back(uvAt(a, kPictureDisc));
  }
  for (int i = 1; i <= segments; ++i) {
    mesh->indices.push_back(0);
    mesh->indices.push_back(static_cast<std::uint32_t>(i + 1));
    mesh->indices.push_back(static_cast<std::uint32_t>(i));
  }
  // The rim: a band facing out, taking the colour of the picture's edge.
  const std::uint32_t band = static_cast<std::uint32_t>(mesh->positions.size());
  for (int i = 0; i <= segments; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
    const glm::vec3 out(std::cos(a), 0.0f, std::sin(a));
    for (float y : {0.0f, thickness}) {
      mesh->positions.push_back({radius * out.x, y, radius * out.z});
      mesh->normals.push_back(out);
      mesh->uvs.push_back(uvAt(a, kPictureDisc * 0.97f));
    }
  }
  for (int i = 0; i < segments; ++i) {
    const std::uint32_t b0 = band + 2 * i, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
    for (std::uint32_t index : {b0, t0, t1, b0, t1, b1}) mesh->indices.push_back(index);
  }
  return mesh;
}

Camera& StageCamera(const char* name, const glm::vec3& at, const glm::vec3& target, float fov) {
  GameObject& object = GameObject::Create(name);
  object.GetTransform().SetPosition(at);
  object.GetTransform().LookAt(target);
  Camera& camera = object.AddComponent<Camera>();
  camera.fieldOfView = fov;
  camera.nearClipPlane = 0.3f;
  camera.farClipPlane = 20.0f;
  // After the level's camera, into the shop's window only.
  camera.depth = 5.0f;
  camera.backgroundColor = {1.0f, 0.93f, 0.78f, 1.0f};
  camera.SetEnabled(false);
  return camera;
}

}  // namespace

ui::ShopViewModelController& BuildShopPreview(Transform* parent) {
  GameObject& root = GameObject::Create("ShopPreview", parent);
  auto& controller = root.AddComponent<ui::ShopViewModelController>();

  // Every needle stands on the turntable from its tip, leaning across the window so it shows
  // large; only the equipped one is shown.
  GameObject& tilt = GameObject::Create("ToolTilt", &root.GetTransform());
  tilt.GetTransform().SetPosition(kToolStage);
  tilt.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, kToolLean});
  GameObject& stand = GameObject::Create("ToolStand", &tilt.GetTransform());
  for (int n = 1; n <= kToolModelCount; ++n) {
    GameObject* model = Templates::Instantiate(ToolModelTemplateName(n), &stand.GetTransform());
    if (!model) continue;
    model->GetTransform().SetLocalPosition({0.0f, -0.05f, 0.0f});
    model->SetActive(false);
    controller._objectsModelView.push_back(
        {static_cast<profile::TypeToolEnum>(n - 1), Handle<Transform>(&model->GetTransform())});
  }
  controller._turntables.emplace_back(&stand.GetTransform());
  // Looking at the middle of a leaning needle.
  const float leanRadians = glm::radians(-kToolLean);
  const glm::vec3 middle = kToolStage + 0.52f * glm::vec3(std::sin(leanRadians), std::cos(leanRadians), 0.0f);
  controller._toolCamera.Reset(
      &StageCamera("ShopToolCamera", middle + glm::vec3(0.0f, 0.18f, -2.2f), middle, 30.0f));

  // The cookie leans back toward its camera and turns about its own axis.
  GameObject& lean = GameObject::Create("CookieLean", &root.GetTransform());
  lean.GetTransform().SetPosition(kCookieStage);
  lean.GetTransform().SetLocalEulerAngles({-62.0f, 0.0f, 0.0f});
  GameObject& cookie = GameObject::Create("ShopCookie", &lean.GetTransform());
  auto& renderer = cookie.AddComponent<MeshRenderer>();
  renderer.SetMesh(CookieDisc(1.0f, 0.16f, 64));
  renderer.SetSharedMaterial(Material::Create(ShaderKind::LitTextured, glm::vec4(1.0f)));
  cookie.SetActive(false);
  controller._cookieModel.Reset(&renderer);
  controller._turntables.emplace_back(&cookie.GetTransform());
  controller._cookieCamera.Reset(
      &StageCamera("ShopCookieCamera", kCookieStage + glm::vec3(0.0f, 0.0f, -4.4f), kCookieStage, 32.0f));
  return controller;
}

}  // namespace hc::app
