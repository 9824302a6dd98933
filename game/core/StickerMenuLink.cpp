/*
 * Forwards sticker schedule events to the menu. Link must come before Listen, which does nothing
 * without a schedule; both ends are held by handles and checked at each use, so an event without a
 * menu is dropped.
 */
#include "game/core/StickerMenuLink.h"

#include "game/modes/sticker/StickerController.h"
#include "game/ui/Pictures.h"
#include "game/ui/menu/ScreenMenu.h"

namespace hc::core {

void StickerMenuLink::Link(ui::ScreenMenu& menu, modes::sticker::StickerController& stickers) {
  _menu.Reset(&menu);
  _stickers.Reset(&stickers);
}

void StickerMenuLink::Listen(bool listen) {
  modes::sticker::StickerController* stickers = _stickers.Get();
  // Repeated calls with the same value are ignored, so the link isn't added as a listener twice.
  if (!stickers || listen == _listening) return;
  if (listen)
    stickers->AddStickerListener(this);
  else
    stickers->RemoveStickerListener(this);
  _listening = listen;
}

void StickerMenuLink::OnCanPlayModeSticker(bool isCanPlay, const std::string& icon) {
  if (ui::ScreenMenu* menu = _menu.Get()) menu->OnCanPlayModeSticker(isCanPlay, ui::Pictures::Sprite(icon));
}

void StickerMenuLink::OnTimerUpdate(std::chrono::seconds timeLeft) {
  if (ui::ScreenMenu* menu = _menu.Get()) menu->OnTimerUpdate(timeLeft);
}

void StickerMenuLink::OnUnlockingAllStickers() {
  if (ui::ScreenMenu* menu = _menu.Get()) menu->OnUnlockingAllStickers();
}

}  // namespace hc::core
