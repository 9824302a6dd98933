#pragma once
// One card of the card bonus: face down until picked, then it flips to its prize (a picture or an
// amount of money). A card marked with the video sign is picked only for a watched video.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/carving/cards/TypeCardBonusEnum.h"

namespace hc::engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace hc::engine

namespace hc::carving {

class CardItem : public engine::Component {
 public:
  static constexpr float kHalfFlipSeconds = 0.25f;

  std::function<void(CardItem&)> OnSelectCardAction;

  // Configured by the card's builder.
  engine::Handle<engine::Transform> _backTransform;  // the body that flips
  engine::Handle<engine::GameObject> _backFace;      // the face-down side, hidden by the flip
  engine::Handle<engine::Button> _selectButton;
  engine::Handle<engine::GameObject> _adsIconTransform;
  engine::Handle<engine::GameObject> _defaultTransform;
  engine::Handle<engine::Image> _defaultImage;
  engine::Handle<engine::Image> _defaultFaceImage;  // optional: the face's colour by kind of prize
  engine::Handle<engine::Text> _defaultLabel;       // optional: what the prize is
  engine::Handle<engine::GameObject> _moneyTransform;
  engine::Handle<engine::Text> _moneyText;
  std::string _skinFaceSprite, _toolFaceSprite;
  std::string _skinLabelKey, _toolLabelKey;

  void Awake() override;
  void Init(std::function<void(CardItem&)> onSelectCardAction);
  void SetShowAds(bool isAds);
  void SelectCard();
  void GetReward();
  // Flips to a prize picture (a skin's or a tool's, by `kind`) or to an amount.
  void SetReward(const std::string& iconReward, TypeCardBonusEnum kind);
  void SetReward(int money);
  void SetBlock();

  bool IsAds() const { return _isAds; }
  bool IsBlocked() const { return _block; }
  bool IsVideoPending() const { return _videoPending; }

 private:
  void Flip(engine::GameObject* face);

  bool _isAds = false;
  bool _block = false;
  bool _videoPending = false;
};

}  // namespace hc::carving
