/*
 * Drives one element of a choice screen through functions the screen lends it, so the lock and
 * selection state stay with the screen. Init stores them and wires the clicks; CheckCanUse then
 * shows either a price button or the selection state. A successful purchase by money or video ends
 * in Bought, which also chooses the element.
 */
#include "game/modes/creator/screens/CookiePartButton.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/ui/Pictures.h"
#include "game/ui/screens/ToastMessage.h"

namespace hc::modes::creator {
namespace {

void Clip(const std::string& clip) {
  if (!clip.empty()) engine::Sound::PlayEffect(clip);
}

template <class T>
void Show(const engine::Handle<T>& handle, bool shown) {
  if (T* widget = handle.Get()) widget->GetGameObject().SetActive(shown);
}

// GameObject handles need their own overload, since the template reaches the object through a
// component's GetGameObject.
void Show(const engine::Handle<engine::GameObject>& handle, bool shown) {
  if (engine::GameObject* object = handle.Get()) object->SetActive(shown);
}

}  // namespace

void CookiePartButton::Init(int type, const std::string& icon, long long costMoney, bool costAds,
                            std::function<void(int)> onChoose, CookiePartFunctions functions) {
  _type = type;
  _costMoney = costMoney;
  _costAds = costAds;
  _onChoose = std::move(onChoose);
  _functions = std::move(functions);
  if (_iconImage && !icon.empty()) {
    _icon = ui::Pictures::Sprite(icon);
    if (_icon) _iconImage->SetSprite(_icon);
  }
  if (_costMoneyText) _costMoneyText->SetText(std::to_string(costMoney));
  CheckCanUse();
  if (_moneyButton) {
    // Old listeners go first, so a second Init does not make one click buy or select twice.
    _moneyButton->onClick.RemoveAllListeners();
    _moneyButton->onClick.AddListener([this] { BuyMoney(); });
  }
  if (_adsButton) {
    _adsButton->onClick.RemoveAllListeners();
    _adsButton->onClick.AddListener([this] { BuyAds(); });
  }
  if (_selectButton) {
    _selectButton->onClick.RemoveAllListeners();
    _selectButton->onClick.AddListener([this] {
      Clip(_buttonClickAudioClip);
      OnSelect();
    });
  }
}

void CookiePartButton::CheckCanUse() {
  // Without a lock check the element counts as locked. The result is cached, so call this again
  // after the lock changes elsewhere.
  _canUse = _functions.checkLock ? !_functions.checkLock(_type) : false;
  Show(_moneyButton, false);
  Show(_adsButton, false);
  Show(_selectButton, false);
  Show(_selectTransform, false);
  if (_canUse) {
    UpdateSelect();
    return;
  }
  // A video price wins over a money price when both are set.
  if (_costAds)
    Show(_adsButton, true);
  else
    Show(_moneyButton, true);
}

bool CookiePartButton::IsSelected() const {
  return _canUse && _functions.checkSelect && _functions.checkSelect(_type);
}

void CookiePartButton::UpdateSelect() {
  if (!_canUse) {
    Show(_selectTransform, false);
    return;
  }
  const bool selected = IsSelected();
  Show(_selectTransform, selected);
  // The chosen element loses its select button, so it cannot be clicked again while selected.
  Show(_selectButton, !selected);
}

void CookiePartButton::OnSelect() {
  if (!_canUse) return;
  if (_onChoose) _onChoose(_type);
  UpdateSelect();
}

// The lock is read again first, because UpdateSelect shows nothing while _canUse is false. The
// last UpdateSelect picks up the selection that _onChoose may have just changed.
void CookiePartButton::Bought() {
  Clip(_successClickAudioClip);
  CheckCanUse();
  if (_onChoose) _onChoose(_type);
  UpdateSelect();
}

void CookiePartButton::BuyMoney() {
  // A missing unlockMoney ends in the same message as a refused purchase.
  if (_functions.unlockMoney && _functions.unlockMoney(_type)) {
    Bought();
    return;
  }
  Clip(_failButtonClickAudioClip);
  ui::ToastMessage::ShowCustom(
      localization::ZLocalizationManager::Instance().GetLocalText("message_not_enough_money"));
}

void CookiePartButton::BuyAds() {
  if (!_functions.unlockAds) return;
  // The video's answer may come after the button is gone, so the callback holds a handle and
  // checks it.
  engine::Handle<CookiePartButton> self(this);
  _functions.unlockAds(_type, [self](bool ok) {
    CookiePartButton* button = self.Get();
    if (!button) return;
    if (ok)
      button->Bought();
    else
      Clip(button->_failButtonClickAudioClip);
  });
}

}  // namespace hc::modes::creator
