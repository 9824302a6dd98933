#pragma once
// What the three choice screens (base shape, figure colouring, plate colouring) share: a scrolling
// list of element buttons, the next button that confirms the choice, and the back control.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/modes/creator/screens/CookiePartButton.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
class GameObject;
class Transform;
}  // namespace hc::engine

namespace hc::modes::creator {

struct CookiePartEntry {
  int type = 0;
  std::string icon;
  long long costMoney = 0;
  bool costAds = false;
};

class ScreenSelectCookiePart : public ui::GUIScreen {
 public:
  engine::Handle<engine::Button> _nextButton;
  engine::Handle<engine::Button> _backButton;
  engine::Handle<engine::Transform> _contentTransform;
  engine::Handle<engine::GameObject> _bottomAnimationObject;
  std::string _elementTemplate;  // a CookiePartButton
  std::string _buttonClickAudioClip;

  void Awake() override;
  void Init(const std::vector<CookiePartEntry>& entries, std::function<void()> onBack,
            std::function<void()> onConfirm, std::function<void(int)> onChoose,
            CookiePartFunctions functions);
  void UpdateSelect();
  void OnShow() override;
  void OnHide() override;
  void BackButton() override { Back(); }
  ui::ScreenButtons Buttons() const override;

  const std::vector<engine::Handle<CookiePartButton>>& Elements() const { return _objectButtonList; }

 protected:
  virtual void Back();
  virtual void Confirm();
  void RunBack();
  void RunConfirm();

 private:
  void Choose(int type);
  std::function<void()> _onBack;
  std::function<void()> _onConfirm;
  std::function<void(int)> _onChoose;
  std::vector<engine::Handle<CookiePartButton>> _objectButtonList;
};

// The first step: the back control returns to the creator menu; shown, it picks its first shape.
class ScreenSelectBaseCookie : public ScreenSelectCookiePart {
 public:
  void SelectFirst();
};

class ScreenSelectCenterBackCookie : public ScreenSelectCookiePart {};

// The last step confirms once per showing: a second tap on next would save the design twice.
class ScreenSelectMainBackCookie : public ScreenSelectCookiePart {
 public:
  void OnShow() override;
  bool CanCreate() const { return _canCreate; }

 protected:
  void Back() override;
  void Confirm() override;

 private:
  bool _canCreate = true;
};

}  // namespace hc::modes::creator
