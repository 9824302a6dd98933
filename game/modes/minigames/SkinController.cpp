/*
 * Joins three things: the catalogue of outfits, the profile that records which are owned and worn,
 * and the preview models used for pictures. Ownership is not cached here; each question goes to
 * the profile, so the answers follow changes made elsewhere. Init must run before the locked
 * outfits are asked for, since without a catalogue the list is empty and IsAllSkinOpen answers
 * true. The preview half works without Init, from the configured camera and models alone.
 */
#include "game/modes/minigames/SkinController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "game/core/GameManager.h"
#include "game/profile/DataManager.h"
#include "game/util/UtilityZT.h"

namespace hc::modes::minigames {

using profile::DataManager;
using profile::TypeSkinEnum;

namespace {
constexpr int kPictureSize = 256;
}

void SkinController::Init(std::shared_ptr<const SkinInformationConfig> config) {
  _skinInformationConfig = std::move(config);
  auto& data = DataManager::Instance();
  data.UnlockSkin(data.PlayerData().SkinData.CurrentTypeSkin);
  const auto& runtime = core::GameManager::Instance().RuntimeConfig();
  // These unlocks go straight to the profile, because this class's UnlockSkin would also put on
  // each outfit in turn.
  if (runtime && runtime->UnlockAll && _skinInformationConfig)
    for (const SkinInformation& skin : _skinInformationConfig->SkinsInformation())
      data.UnlockSkin(skin.TypeSkin());
}

std::vector<SkinInformation> SkinController::GetLockSkins() const {
  std::vector<SkinInformation> locked;
  if (!_skinInformationConfig) return locked;
  const auto& data = DataManager::Instance();
  for (const SkinInformation& skin : _skinInformationConfig->SkinsInformation())
    if (data.CheckLockSkin(skin.TypeSkin())) locked.push_back(skin);
  return locked;
}

std::optional<TypeSkinEnum> SkinController::GenerateIdUnlockSkin() const {
  const std::vector<SkinInformation> locked = GetLockSkins();
  if (locked.empty()) return std::nullopt;
  std::vector<util::UtilityZT::RandomInfo> infos;
  for (const SkinInformation& skin : locked)
    infos.emplace_back(static_cast<int>(skin.TypeSkin()), skin.Chance(), 0.0f);
  // The outfit's enum value serves as the draw's id, so the result casts straight back. Weights
  // are relative among the locked outfits alone, as owned ones never enter the list.
  const int id = util::UtilityZT::GenerateIdReward(infos);
  // Every weight zero draws nothing; the first locked outfit is as good a prize as any.
  if (id < 0) return locked.front().TypeSkin();
  return static_cast<TypeSkinEnum>(id);
}

void SkinController::UnlockSkin(TypeSkinEnum typeSkin) {
  // Ownership is recorded before wearing, so the profile is not asked to wear an outfit that is
  // still locked.
  DataManager::Instance().UnlockSkin(typeSkin);
  SetSkin(typeSkin);
}

void SkinController::SetSkin(TypeSkinEnum typeSkin) {
  DataManager::Instance().SetCurrentSkin(typeSkin);
}

void SkinController::TestBuySkin() {
  const auto skin = GenerateIdUnlockSkin();
  if (!skin) {
    engine::Log::Info("Every outfit is already open");
    return;
  }
  UnlockSkin(*skin);
}

void SkinController::ShowModel(TypeSkinEnum typeSkin) {
  if (engine::GameObject* camera = _cameraTransform.Get()) camera->SetActive(true);
  // All models are hidden in a pass of their own before one is shown. In a single pass, a later
  // entry that shares the chosen model would switch it off again. If no entry matches, the camera
  // is on but no model shows.
  for (ModelView& view : _objectsModelView)
    if (engine::GameObject* model = view.ModelTransform.Get()) model->SetActive(false);
  for (ModelView& view : _objectsModelView)
    if (view.TypeSkin == typeSkin)
      if (engine::GameObject* model = view.ModelTransform.Get()) {
        model->SetActive(true);
        break;
      }
}

void SkinController::HideShowModel() {
  if (engine::GameObject* camera = _cameraTransform.Get()) camera->SetActive(false);
  for (ModelView& view : _objectsModelView)
    if (engine::GameObject* model = view.ModelTransform.Get()) model->SetActive(false);
}

std::shared_ptr<engine::Texture> SkinController::TakePicture(TypeSkinEnum typeSkin) {
  engine::RenderSystem* render = engine::RenderSystem::Get();
  engine::GameObject* cameraObject = _cameraTransform.Get();
  engine::Camera* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
  // Tested before ShowModel, so a call that cannot draw leaves the preview objects as they were.
  if (!render || render->IsHeadless() || !camera) return nullptr;
  ShowModel(typeSkin);
  // Made on the first picture and reused by later ones, which draw over it.
  if (!_pictureTarget) _pictureTarget = std::make_shared<engine::RenderTexture>(kPictureSize, kPictureSize);
  camera->targetTexture = _pictureTarget;
  // Draws at once instead of waiting for the frame, so the target is filled before it is turned
  // into a texture. The model and camera stay active afterwards until HideShowModel is called.
  render->RenderCamera(*camera);
  return _pictureTarget->ToTexture();
}

}  // namespace hc::modes::minigames
