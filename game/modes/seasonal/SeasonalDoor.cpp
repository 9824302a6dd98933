/*
 * Shows or hides a menu button according to the mode handed to `Init`, and runs the given action
 * when it is pressed. `Init` may be called again: it replaces the mode and the action and sets the
 * visibility afresh.
 */
#include "game/modes/seasonal/SeasonalDoor.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/seasonal/SeasonalLooks.h"
#include "game/ui/Pictures.h"
#include "game/ui/menu/MenuText.h"

namespace hc::modes::seasonal {

void SeasonalDoor::Awake() {
  if (engine::Button* b = _button.Get()) b->onClick.AddListener([this] { Open(); });
}

void SeasonalDoor::Init(std::optional<base::TypeGameEnum> mode, std::function<void()> onOpenAction) {
  const SeasonalLook* look = mode ? SeasonalLook::Find(*mode) : nullptr;
  // A mode without a look is treated as no mode at all: mode and action are both cleared, so a
  // hidden door keeps nothing that `Open` could start.
  _mode = look ? mode : std::nullopt;
  _onOpenAction = look ? std::move(onOpenAction) : nullptr;
  GetGameObject().SetActive(look != nullptr);
  if (!look) return;
  // If the picture can't be found, the icon keeps the sprite it has.
  if (engine::Image* icon = _iconImage.Get())
    if (auto sprite = ui::Pictures::Sprite(look->doorIcon)) icon->SetSprite(sprite);
  if (engine::Text* caption = _captionText.Get()) caption->SetText(ui::MenuText::Get(look->doorKey));
}

void SeasonalDoor::Open() {
  if (!_mode) return;
  if (!_buttonClickAudioClip.empty()) engine::Sound::PlayEffect(_buttonClickAudioClip);
  if (_onOpenAction) _onOpenAction();
}

bool SeasonalDoor::IsShown() const {
  return GetGameObject().ActiveSelf() && _mode.has_value();
}

}  // namespace hc::modes::seasonal
