#include "app/minigames/SkinPreview.h"

#include "app/minigames/CharacterBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/modes/minigames/SkinController.h"

namespace hc::app::minigames {
namespace {

using namespace hc::engine;
using modes::minigames::CharacterAnim;
using modes::minigames::Player;
using modes::minigames::SkinController;

constexpr glm::vec3 kStage{0.0f, -200.0f, 0.0f};

void SetLayer(GameObject& object, int layer) {
  object.SetLayer(layer);
  for (Transform* child : object.GetTransform().Children()) SetLayer(child->GetGameObject(), layer);
}

// A model only poses for its picture: it cheers whenever it is brought out.
class PosingAnim : public CharacterAnim {
 public:
  void OnEnable() override { SetWinState(); }
};

}  // namespace

SkinController& BuildSkinPreview(Transform* parent) {
  GameObject& root = GameObject::Create("SkinPreview", parent);
  auto& controller = root.AddComponent<SkinController>();
  GameObject& cameraObject = GameObject::Create("PreviewCamera", &root.GetTransform());
  // From the side the scene's light comes from, so the face is lit.
  cameraObject.GetTransform().SetPosition(kStage + glm::vec3(0.0f, 0.95f, -2.9f));
  cameraObject.GetTransform().LookAt(kStage + glm::vec3(0.0f, 0.78f, 0.0f));
  auto& camera = cameraObject.AddComponent<Camera>();
  camera.fieldOfView = 33.0f;
  camera.nearClipPlane = 0.5f;
  camera.farClipPlane = 10.0f;
  camera.cullingMask = 1 << kPreviewLayer;
  camera.backgroundColor = {1.0f, 0.93f, 0.78f, 0.0f};
  // It draws into the picture on request only, never on the screen.
  camera.SetEnabled(false);
  controller._cameraTransform.Reset(&cameraObject);
  for (profile::TypeSkinEnum skin : AllSkins()) {
    auto& model = MakeCharacter<Player, PosingAnim>("PreviewModel", &root.GetTransform(),
                                                    {.skins = {skin}, .body = false});
    model.GetTransform().SetPosition(kStage + glm::vec3(0.0f, kCharacterHalfHeight, 0.0f));
    // Facing the camera, turned a little to show its side.
    model.GetTransform().SetEulerAngles({0.0f, 160.0f, 0.0f});
    SetLayer(model.GetGameObject(), kPreviewLayer);
    model.GetGameObject().SetActive(false);
    controller._objectsModelView.push_back({skin, Handle<GameObject>(&model.GetGameObject())});
  }
  return controller;
}

}  // namespace hc::app::minigames
