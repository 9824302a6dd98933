/*
 * Ties one tab button to one page of cells. SelectCategory shows or hides the page and sizes and
 * repaints the tab to match. Remove goes through it as well, after which the page can't be brought
 * up again. A click on the tab only plays its sound and runs the given call, so switching pages is
 * up to whoever added the listener.
 */
#include "game/ui/shop/ShopCategoryController.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace hc::ui {

void ShopCategoryController::AddSelectButtonListener(std::function<void()> call) {
  engine::Button* tab = categoryButton.Get();
  if (!tab) return;
  tab->onClick.AddListener([this, call = std::move(call)] {
    if (!buttonClickAudioClip.empty()) engine::Sound::PlayEffect(buttonClickAudioClip);
    if (call) call();
  });
}

void ShopCategoryController::SelectCategory(bool isSelected) {
  // After Remove, a request to select works as a request to hide.
  _selected = isSelected && !_removed;
  if (engine::GameObject* page = _toolCategoryGroup.Get()) page->SetActive(_selected);
  ChangeButtonScale(_selected ? selectedButtonSize : 1.0f);
  // A missing sprite leaves the tab's present face in place.
  if (engine::Button* tab = categoryButton.Get())
    if (auto* face = tab->GetGameObject().GetComponent<engine::Image>())
      if (const auto& sprite = _selected ? _selectedTabSprite : _tabSprite) face->SetSprite(sprite);
}

void ShopCategoryController::ChangeButtonScale(float scale) {
  // Depth keeps 1: a flat zero would leave the tab's transform with no inverse, and no taps.
  if (engine::Button* tab = categoryButton.Get()) tab->GetTransform().SetLocalScale({scale, scale, 1.0f});
}

void ShopCategoryController::Remove() {
  _removed = true;
  SelectCategory(false);
  if (engine::Button* tab = categoryButton.Get()) tab->GetGameObject().SetActive(false);
}

}  // namespace hc::ui
