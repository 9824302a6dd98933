/*
 * Runs a list of element buttons of which one is chosen, then confirmed or left. Init makes a
 * button for each entry, and a press comes back through Choose, which tells the owner and then has
 * the buttons check themselves again. Next and back go through the virtual Confirm and Back, so a
 * subclass can hold them up, while RunConfirm and RunBack do the actual work. The last step uses
 * this to confirm once per showing.
 */
#include "game/modes/creator/screens/ScreenSelectCookiePart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace hc::modes::creator {

void ScreenSelectCookiePart::Awake() {
  // The lambdas call virtual methods, so an override in a subclass also governs the buttons wired
  // here.
  if (_nextButton) _nextButton->onClick.AddListener([this] { Confirm(); });
  if (_backButton) _backButton->onClick.AddListener([this] { Back(); });
}

void ScreenSelectCookiePart::Init(const std::vector<CookiePartEntry>& entries, std::function<void()> onBack,
                                  std::function<void()> onConfirm, std::function<void(int)> onChoose,
                                  CookiePartFunctions functions) {
  _onBack = std::move(onBack);
  _onConfirm = std::move(onConfirm);
  _onChoose = std::move(onChoose);
  // Init may be called again: the buttons of the previous call are destroyed before new ones are
  // made.
  for (auto& old : _objectButtonList)
    if (CookiePartButton* button = old.Get()) engine::GameObject::Destroy(&button->GetGameObject());
  _objectButtonList.clear();
  for (const CookiePartEntry& entry : entries) {
    engine::GameObject* made = engine::Templates::Instantiate(_elementTemplate, _contentTransform.Get());
    CookiePartButton* button = made ? made->GetComponent<CookiePartButton>() : nullptr;
    // An entry whose button can't be made is left out, so a position in _objectButtonList need not
    // match the position in entries.
    if (!button) continue;
    button->Init(
        entry.type, entry.icon, entry.costMoney, entry.costAds, [this](int type) { Choose(type); },
        functions);
    _objectButtonList.emplace_back(button);
  }
}

void ScreenSelectCookiePart::Choose(int type) {
  // The owner records the choice first; the buttons checked afterwards then see the new state.
  if (_onChoose) _onChoose(type);
  UpdateSelect();
}

void ScreenSelectCookiePart::UpdateSelect() {
  for (auto& handle : _objectButtonList)
    if (CookiePartButton* button = handle.Get()) button->CheckCanUse();
}

void ScreenSelectCookiePart::OnShow() {
  if (engine::GameObject* bottom = _bottomAnimationObject.Get()) bottom->SetActive(true);
}

void ScreenSelectCookiePart::OnHide() {
  if (engine::GameObject* bottom = _bottomAnimationObject.Get()) bottom->SetActive(false);
}

void ScreenSelectCookiePart::Back() {
  RunBack();
}

void ScreenSelectCookiePart::Confirm() {
  RunConfirm();
}

void ScreenSelectCookiePart::RunBack() {
  PlayClip(_buttonClickAudioClip);
  if (_onBack) _onBack();
}

void ScreenSelectCookiePart::RunConfirm() {
  PlayClip(_buttonClickAudioClip);
  if (_onConfirm) _onConfirm();
}

ui::ScreenButtons ScreenSelectCookiePart::Buttons() const {
  // Views into static names: the first elements a script may pick, buy or watch for.
  static const std::vector<std::string> kNames = [] {
    std::vector<std::string> names;
    for (int i = 1; i <= 60; ++i)
      for (const char* kind : {"select", "money", "ads"})
        names.push_back(kind + std::to_string(i) + "Button");
    return names;
  }();
  ui::ScreenButtons buttons{{"nextButton", _nextButton.Get()}, {"backButton", _backButton.Get()}};
  // Three names per element, in the order select, money, ads: the third element (i = 2) uses
  // kNames[6] to kNames[8], "select3Button", "money3Button" and "ads3Button". The limit of 60
  // matches the loop that made the names.
  for (std::size_t i = 0; i < _objectButtonList.size() && i < 60; ++i)
    if (CookiePartButton* button = _objectButtonList[i].Get()) {
      buttons.push_back({kNames[i * 3], button->_selectButton.Get()});
      buttons.push_back({kNames[i * 3 + 1], button->_moneyButton.Get()});
      buttons.push_back({kNames[i * 3 + 2], button->_adsButton.Get()});
    }
  return buttons;
}

void ScreenSelectBaseCookie::SelectFirst() {
  for (auto& handle : Elements())
    if (CookiePartButton* button = handle.Get(); button && button->CanUse()) {
      button->OnSelect();
      break;
    }
  UpdateSelect();
}

void ScreenSelectMainBackCookie::OnShow() {
  ScreenSelectCookiePart::OnShow();
  _canCreate = true;
}

void ScreenSelectMainBackCookie::Back() {
  // Once confirmed, back is shut too until the next OnShow, so the screen can't be left in the
  // middle of the confirm.
  if (_canCreate) RunBack();
}

void ScreenSelectMainBackCookie::Confirm() {
  if (!_canCreate) return;
  // Cleared before the callback runs, so a confirm that arrives during it is already refused.
  _canCreate = false;
  RunConfirm();
}

}  // namespace hc::modes::creator
