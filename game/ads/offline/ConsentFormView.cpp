/*
 * Builds a full-screen consent card with two buttons and passes the player's choice to the
 * callback given to Create. Both buttons lead to Answer, which takes the form down and then
 * reports. The claim on the back key is made in Create and given up in OnDestroy, so it ends with
 * the form whether or not an answer came.
 */
#include "game/ads/offline/ConsentFormView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/offline/AdUi.h"
#include "game/ads/offline/HouseAds.h"
#include "game/ui/BackKeyGate.h"

namespace hc::ads::offline {

using engine::UiFactory;

ConsentFormView& ConsentFormView::Create(engine::Transform& canvasRoot, std::function<void(bool)> answered) {
  engine::GameObject& root = UiFactory::CreateObject("OfflineConsentForm", canvasRoot);
  UiFactory::Rect(root).Stretch();
  auto& view = root.AddComponent<ConsentFormView>();
  view._answered = std::move(answered);
  // The form must be answered: the back key does nothing behind it.
  view._gate = ui::BackKeyGate::Claim(view);
  view.Build();
  return view;
}

void ConsentFormView::Build() {
  engine::Transform& root = GetTransform();
  engine::Image& backdrop = UiFactory::CreateImage("Backdrop", root, nullptr, {0.05f, 0.03f, 0.02f, 0.8f});
  UiFactory::Rect(backdrop).Stretch();
  engine::Image& card = UiFactory::CreatePlacedImage("Card", root, engine::SpriteLibrary::Get("panel"),
                                                     {0.5f, 0.5f}, {0.0f, 0.0f}, {620.0f, 860.0f});
  engine::Transform& c = card.GetTransform();
  engine::Image& shield =
      UiFactory::CreatePlacedImage("Shield", c, engine::SpriteLibrary::Get("circle"), {0.5f, 1.0f},
                                   {0.0f, -50.0f}, {120.0f, 120.0f}, {0.98f, 0.72f, 0.20f, 1.0f});
  // The shield and its check mark are ornaments and take no touches.
  shield.SetRaycastTarget(false);
  UiFactory::CreatePlacedImage("Check", shield.GetTransform(), engine::SpriteLibrary::Get("check"),
                               {0.5f, 0.5f}, {0.0f, 0.0f}, {70.0f, 70.0f}, AdUi::kWhite)
      .SetRaycastTarget(false);
  // Title and body are offset down from the card's top edge, the buttons up from its bottom edge,
  // so a change to the height of 860 moves the two groups apart or together.
  AdUi::Label("Title", c, {0.5f, 1.0f}, {0.0f, -190.0f}, {540.0f, 76.0f},
              "<b>" + HouseAds::Localized("ads_consent_title") + "</b>", 52, AdUi::kBrown);
  engine::Text& body = AdUi::Label("Body", c, {0.5f, 1.0f}, {0.0f, -280.0f}, {540.0f, 230.0f},
                                   HouseAds::Localized("ads_consent_body"), 34, AdUi::kBrown);
  body.SetLineSpacing(1.1f);
  // The button listeners hold this handle rather than a bare pointer, so a press that arrives once
  // the view is gone does nothing.
  engine::Handle<ConsentFormView> self(this);
  engine::Button& accept =
      AdUi::PillButton(kAcceptButton, c, {0.5f, 0.0f}, {0.0f, 220.0f}, {480.0f, 110.0f},
                       HouseAds::Localized("ads_consent_accept"), 42, {0.40f, 0.74f, 0.30f, 1.0f});
  accept.onClick.AddListener([self] {
    if (ConsentFormView* view = self.Get()) view->Answer(true);
  });
  engine::Button& decline =
      AdUi::PillButton(kDeclineButton, c, {0.5f, 0.0f}, {0.0f, 90.0f}, {480.0f, 100.0f},
                       HouseAds::Localized("ads_consent_decline"), 36, {0.62f, 0.55f, 0.50f, 1.0f});
  decline.onClick.AddListener([self] {
    if (ConsentFormView* view = self.Get()) view->Answer(false);
  });
}

void ConsentFormView::Answer(bool consent) {
  // Emptying the member makes the answer count once: a second press before the object is gone
  // finds no callback. The local copy also stays valid if the view is destroyed first.
  auto answered = std::exchange(_answered, nullptr);
  // The form is told to go before the callback runs, and no member is used after this point, so
  // the callback may open another screen.
  engine::GameObject::Destroy(&GetGameObject());
  if (answered) answered(consent);
}

void ConsentFormView::OnDestroy() {
  // Without the release, the claim on the back key would outlast the form.
  ui::BackKeyGate::Release(_gate);
}

}  // namespace hc::ads::offline
