#pragma once
// One element on a choice screen (a base shape or a colouring): its picture, and either the
// select button with its selection mark, or the price to pay in money or with a video.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hc::engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace hc::engine

namespace hc::modes::creator {

// What a choice screen lends its buttons; each works on the element's type value.
struct CookiePartFunctions {
  std::function<bool(int)> checkLock = nullptr;
  std::function<bool(int)> unlockMoney = nullptr;
  std::function<void(int, std::function<void(bool)>)> unlockAds = nullptr;
  std::function<bool(int)> checkSelect = nullptr;
};

class CookiePartButton : public engine::Component {
 public:
  engine::Handle<engine::Image> _iconImage;
  engine::Handle<engine::GameObject> _selectTransform;  // the selection mark
  engine::Handle<engine::Button> _moneyButton;
  engine::Handle<engine::Text> _costMoneyText;
  engine::Handle<engine::Button> _adsButton;
  engine::Handle<engine::Button> _selectButton;
  std::string _buttonClickAudioClip;
  std::string _successClickAudioClip;
  std::string _failButtonClickAudioClip;

  void Init(int type, const std::string& icon, long long costMoney, bool costAds,
            std::function<void(int)> onChoose, CookiePartFunctions functions);
  void CheckCanUse();
  void OnSelect();
  void UpdateSelect();
  void BuyMoney();
  void BuyAds();

  int Type() const { return _type; }
  bool CanUse() const { return _canUse; }
  bool IsSelected() const;

 private:
  void Bought();
  int _type = 0;
  long long _costMoney = 0;
  bool _costAds = false;
  bool _canUse = false;
  std::function<void(int)> _onChoose;
  CookiePartFunctions _functions;
  std::shared_ptr<engine::Sprite> _icon;
};

}  // namespace hc::modes::creator
