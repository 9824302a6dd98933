/*
 * Takes a card from click to revealed prize. A click goes straight to the select callback or, on a
 * card marked for video, reaches the same callback only after the video succeeds. The owner
 * answers with SetReward, which flips the card and blocks it; a blocked card ignores clicks and
 * new video marks.
 */
#include "game/carving/cards/CardItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsService.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/ui/Pictures.h"

namespace hc::carving {
namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void CardItem::Awake() {
  if (engine::Button* button = _selectButton.Get()) {
    button->onClick.AddListener([this] { SelectCard(); });
    button->SetInteractable(true);
  }
  _block = false;
  SetShown(_defaultTransform, false);
  SetShown(_moneyTransform, false);
  SetShown(_adsIconTransform, false);
}

void CardItem::Init(std::function<void(CardItem&)> onSelectCardAction) {
  OnSelectCardAction = std::move(onSelectCardAction);
}

void CardItem::SetShowAds(bool isAds) {
  if (_block) return;
  _isAds = isAds;
  SetShown(_adsIconTransform, isAds);
}

void CardItem::SelectCard() {
  engine::Log::Info("Click");
  if (_block) return;
  if (!_isAds) {
    if (OnSelectCardAction) OnSelectCardAction(*this);
    return;
  }
  auto& ads = ads::AdsService::Instance();
  // One video at a time: further clicks are dropped while this card waits for a result or an ad is
  // on screen.
  if (_videoPending || ads.IsShowing()) return;
  _videoPending = true;
  engine::Handle<CardItem> self(this);
  // A failed or skipped video only clears the pending flag, so the card keeps its mark and can be
  // clicked again.
  const auto retry = [self] {
    if (CardItem* live = self.Get()) live->_videoPending = false;
  };
  ads.ShowRewardedVideo({.onAnyResult = nullptr,
                         .onSuccess =
                             [self] {
                               // The result can arrive after the card is gone, hence the handle.
                               CardItem* live = self.Get();
                               if (!live) return;
                               live->_videoPending = false;
                               // The card may have been blocked while the video ran, for instance
                               // by the summary opening; it then asks for no prize.
                               if (!live->_block) live->GetReward();
                             },
                         .onFailed = retry,
                         .onSkipped = retry});
}

void CardItem::GetReward() {
  if (OnSelectCardAction) OnSelectCardAction(*this);
}

void CardItem::SetReward(const std::string& iconReward, TypeCardBonusEnum kind) {
  if (engine::Image* image = _defaultImage.Get()) image->SetSprite(ui::Pictures::Sprite(iconReward));
  const bool skin = kind == TypeCardBonusEnum::CookieSkin;
  // The face keeps its current picture when no sprite is found for the kind.
  if (engine::Image* face = _defaultFaceImage.Get())
    if (auto sprite = ui::Pictures::Sprite(skin ? _skinFaceSprite : _toolFaceSprite)) face->SetSprite(sprite);
  if (engine::Text* label = _defaultLabel.Get()) {
    const std::string& key = skin ? _skinLabelKey : _toolLabelKey;
    label->SetText(key.empty()
                       ? std::string()
                       : "<b>" + localization::ZLocalizationManager::Instance().GetLocalText(key) + "</b>");
  }
  Flip(_defaultTransform.Get());
  SetBlock();
}

void CardItem::SetReward(int money) {
  if (engine::Text* text = _moneyText.Get()) text->SetText("<b>" + std::to_string(money) + "</b>");
  Flip(_moneyTransform.Get());
  SetBlock();
}

// Squeezes the card to zero width in 0.25 s, swaps its sides while it is edge-on and the change
// cannot be seen, then widens it again, 0.5 s in all. Without a body to animate, the sides swap at
// once.
void CardItem::Flip(engine::GameObject* face) {
  engine::Transform* body = _backTransform.Get();
  if (!body) {
    if (face) face->SetActive(true);
    if (engine::GameObject* back = _backFace.Get()) back->SetActive(false);
    return;
  }
  // Ends a flip still running, so two do not fight over the scale.
  engine::Tweens::KillTarget(body);
  engine::Handle<engine::GameObject> faceHandle(face);
  engine::Handle<engine::GameObject> backHandle(_backFace);
  engine::Tweens::Scale(*body, {0.0f, 1.0f, 1.0f}, kHalfFlipSeconds)
      .SetUnscaled()
      .OnComplete([body, faceHandle, backHandle] {
        if (engine::GameObject* back = backHandle.Get()) back->SetActive(false);
        if (engine::GameObject* f = faceHandle.Get()) f->SetActive(true);
        engine::Tweens::Scale(*body, glm::vec3(1.0f), kHalfFlipSeconds).SetUnscaled();
      });
}

void CardItem::SetBlock() {
  _block = true;
  if (engine::Button* button = _selectButton.Get()) button->SetInteractable(false);
  _isAds = false;
  SetShown(_adsIconTransform, false);
}

}  // namespace hc::carving
