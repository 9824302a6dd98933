/*
 * Holds a panel's links to its neighbours, its title and markers, and its one-time break. Init
 * sets the links behind and beside and hides the extras, InitForward adds the links ahead, and
 * DestroyPlatform swaps the panel for its shards.
 */
#include "game/modes/minigames/glassbridge/Platform.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/localization/ZLocalizationManager.h"

namespace hc::modes::minigames::glassbridge {

void ZoneJump::Link(Platform* platform) {
  _linkPlatform.Reset(platform);
  if (engine::GameObject* arrow = _arrowTransform.Get()) arrow->SetActive(platform != nullptr);
}

engine::Transform* Platform::CenterPlatform() const {
  engine::Transform* centre = _centerPlatform.Get();
  // A panel without a configured centre uses its own transform, so callers always get a point to
  // aim at.
  return centre ? centre : &GetTransform();
}

void Platform::Init(Platform* back, Platform* backSide, Platform* side) {
  ShowBorders(false);
  if (engine::GameObject* zones = _zonesTransform.Get()) zones->SetActive(false);
  if (engine::Text* title = _titleText.Get()) title->GetGameObject().SetActive(false);
  _backZoneJump.Link(back);
  _backSideZoneJump.Link(backSide);
  _sideZoneJump.Link(side);
  // This way off leads nowhere, so its arrow goes dark. The two forward links are not touched here
  // and wait for InitForward.
  _sideEmptyZoneJump.Link(nullptr);
}

void Platform::InitForward(Platform* forward, Platform* forwardSide) {
  _forwardZoneJump.Link(forward);
  _forwardSideZoneJump.Link(forwardSide);
}

void Platform::ShowText() {
  engine::Text* title = _titleText.Get();
  if (!title) return;
  auto& table = localization::ZLocalizationManager::Instance();
  title->SetText(table.GetLocalText(_keyTitleText));
  title->SetLanguage(table.CurrentLanguage());
  title->GetGameObject().SetActive(true);
}

void Platform::ShowBorders(bool show) {
  if (engine::GameObject* borders = _bordersTransform.Get()) borders->SetActive(show);
}

void Platform::DestroyPlatform() {
  // A panel can be both stepped on and landed on; the flag keeps the shards and the sound to the
  // first time.
  if (_broken) return;
  _broken = true;
  if (engine::GameObject* shards = _destroyObjectTransform.Get()) {
    // The shards fall from where the panel was, on their own.
    shards->GetTransform().SetParent(nullptr, true);
    shards->SetActive(true);
  }
  // Comes after the shards are detached, since switching off this object would hide anything still
  // parented to it.
  GetGameObject().SetActive(false);
  if (!_destroyAudioClip.empty()) engine::Sound::PlayEffect(_destroyAudioClip);
}

}  // namespace hc::modes::minigames::glassbridge
