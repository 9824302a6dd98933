#pragma once
// Tells the menu what the sticker schedule says: whether its door opens (with the sticker to win
// as its picture), the time left before it does, and when the collection is complete. It sits on
// the menu's object and listens to the scene's sticker schedule while the menu asks it to.
#include <chrono>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/modes/sticker/IStickerUnlockingListener.h"

namespace hc::modes::sticker {
class StickerController;
}

namespace hc::ui {
class ScreenMenu;
}

namespace hc::core {

class StickerMenuLink : public engine::Component, public modes::sticker::IStickerUnlockingListener {
 public:
  void Link(ui::ScreenMenu& menu, modes::sticker::StickerController& stickers);
  void Listen(bool listen);
  void OnDestroy() override { Listen(false); }

  void OnCanPlayModeSticker(bool isCanPlay, const std::string& icon) override;
  void OnTimerUpdate(std::chrono::seconds timeLeft) override;
  void OnUnlockingAllStickers() override;

 private:
  engine::Handle<ui::ScreenMenu> _menu;
  engine::Handle<modes::sticker::StickerController> _stickers;
  bool _listening = false;
};

}  // namespace hc::core
