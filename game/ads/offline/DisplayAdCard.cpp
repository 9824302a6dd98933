/*
 * Builds the card that stands in for an in-game display ad: a picture above, a title below and a
 * badge in the corner. Create works out the shape, fills the card and returns it inactive, so
 * whoever asked for it decides when it appears. A press anywhere on the frame goes to the click
 * callback.
 */
#include "game/ads/offline/DisplayAdCard.h"

#include <algorithm>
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

namespace hc::ads::offline {

using engine::UiFactory;

DisplayAdCard& DisplayAdCard::Create(engine::Transform& parent, int creative, int ratioWidth, int ratioHeight,
                                     std::function<void()> onClick) {
  // A zero or negative term falls back to 1.1, which also avoids dividing by zero; 6 : 5 gives
  // 1.2.
  const float aspect =
      ratioWidth > 0 && ratioHeight > 0 ? static_cast<float>(ratioWidth) / ratioHeight : 1.1f;
  // Extreme strips are drawn as the nearest card the art still fits.
  const float shown = std::clamp(aspect, 0.5f, 4.0f);
  // The width is fixed and the height follows the limited ratio: 364 : 45 is about 8.09 and is
  // drawn at 4, a quarter as high as wide, while 1 : 2 is drawn twice as high as wide.
  engine::GameObject& root =
      UiFactory::CreateObject(kName, parent, {0.5f, 0.5f}, {0.0f, 0.0f}, {kWidth, kWidth / shown});
  root.SetActive(false);
  auto& card = root.AddComponent<DisplayAdCard>();
  // Keeps the ratio as asked for, which for extreme shapes differs from the one drawn.
  card._aspect = aspect;
  card._onClick = std::move(onClick);
  card.Build(creative);
  return card;
}

void DisplayAdCard::Build(int creative) {
  const HouseAd& ad = HouseAds::At(creative);
  engine::Transform& root = GetTransform();
  engine::Image& frame = UiFactory::CreateImage("Frame", root, engine::SpriteLibrary::Get("panel"));
  UiFactory::Rect(frame).Stretch();
  frame.SetBorderScale(0.5f);
  engine::Button& press = frame.GetGameObject().AddComponent<engine::Button>();
  press.SetTargetGraphic(&frame);
  engine::Handle<DisplayAdCard> self(this);
  press.onClick.AddListener([self] {
    // The callback may be empty, and then a press has no effect.
    if (DisplayAdCard* card = self.Get(); card && card->_onClick) card->_onClick();
  });

  engine::Image& picture =
      UiFactory::CreateImage("Picture", frame.GetTransform(), HouseAds::Picture(ad), AdUi::kWhite);
  engine::RectTransform& pictureRect = UiFactory::Rect(picture);
  // The picture gets the upper 70 percent of the frame and the title the lower 30; the two anchor
  // pairs must change together.
  pictureRect.SetAnchors({0.0f, 0.3f}, {1.0f, 1.0f});
  // On stretched anchors a negative size delta shrinks: the picture is 20 units smaller than its
  // area both ways.
  pictureRect.SetSizeDelta({-20.0f, -20.0f});
  pictureRect.SetAnchoredPosition({0.0f, -4.0f});
  picture.SetPreserveAspect(true);
  // Touches on the picture have to reach the frame, which carries the button.
  picture.SetRaycastTarget(false);

  engine::Text& title =
      UiFactory::CreateText("Title", frame.GetTransform(), "<b>" + HouseAds::Localized(ad.titleKey) + "</b>",
                            30, AdUi::Darker(ad.accent, 0.2f));
  engine::RectTransform& titleRect = UiFactory::Rect(title);
  titleRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.3f});
  titleRect.SetSizeDelta({-24.0f, -8.0f});
  title.SetBestFit(true, 14);
  HouseAds::UseLanguage(title);
  AdUi::Badge(frame.GetTransform(), {0.0f, 1.0f}, {14.0f, -14.0f}, 26.0f);
}

}  // namespace hc::ads::offline
