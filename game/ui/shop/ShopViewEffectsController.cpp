#include "game/ui/shop/ShopViewEffectsController.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace hc::ui {

void ShopViewEffectsController::ShowFireworks() {
  for (const auto& object : _winObjects)
    if (engine::GameObject* o = object.Get()) {
      // Shown afresh, so an animation that was under way starts over.
      o->SetActive(false);
      o->SetActive(true);
    }
  if (!_fireworksAudioClip.empty()) engine::Sound::PlayEffect(_fireworksAudioClip);
}

void ShopViewEffectsController::ShowFireworks(const engine::RectTransform& target) {
  if (engine::RectTransform* root = _effectRoot.Get()) {
    engine::RectTransform* parent = root->ParentRect();
    glm::vec2 local(0.0f);
    if (parent && parent->ScreenToLocal(target.ScreenCenter(), local)) {
      // The root sits on its parent's centre; its offset is the target's point from there.
      root->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      root->SetAnchoredPosition(local - (glm::vec2(0.5f) - parent->Pivot()) * parent->Size());
    }
  }
  ShowFireworks();
}

void ShopViewEffectsController::HideFireworks() {
  for (const auto& object : _winObjects)
    if (engine::GameObject* o = object.Get()) o->SetActive(false);
}

bool ShopViewEffectsController::IsShowing() const {
  for (const auto& object : _winObjects)
    if (const engine::GameObject* o = object.Get(); o && o->ActiveSelf()) return true;
  return false;
}

}  // namespace hc::ui
