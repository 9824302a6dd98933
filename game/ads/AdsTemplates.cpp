/*
 * Builds two interface trees in code, the rewarded interstitial popup and the canvas with its ad
 * places, and registers each builder under a template name. A builder creates its canvas, attaches
 * it to the parent if there is one, adds the child objects and stores them in the component that
 * drives them. BuildImmersiveCanvas gets its places from BuildPlace, which derives frame and ad
 * sizes from a PlaceLayout.
 */
#include "game/ads/AdsTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/ImmersiveAdsCanvas.h"
#include "game/ads/PlaceAdsData.h"
#include "game/ads/RewardedInterAdPopup.h"
#include "game/ads/elements/AnimationObject.h"
#include "game/ads/offline/AdUi.h"

namespace hc::ads {
namespace {

using engine::UiFactory;
using offline::AdUi;

// Far above the places' 40, so the popup's canvas draws over them.
constexpr int kPopupSortOrder = 29000;
constexpr int kPlacesSortOrder = 40;

engine::GameObject& BuildPopup(engine::Transform* parent) {
  engine::GameObject& root = UiFactory::CreateCanvas(AdsTemplates::kRewardedInterAdPopup, kPopupSortOrder);
  if (parent) root.GetTransform().SetParent(parent, false);
  auto& group = root.AddComponent<engine::CanvasGroup>();
  // Created before the panel, so it lies behind it; stretched, it covers the whole canvas.
  engine::Image& dim =
      UiFactory::CreateImage("Dim", root.GetTransform(), nullptr, {0.05f, 0.03f, 0.02f, 0.7f});
  UiFactory::Rect(dim).Stretch();
  engine::Image& base =
      UiFactory::CreatePlacedImage("PopupBase", root.GetTransform(), engine::SpriteLibrary::Get("panel"),
                                   {0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 600.0f});
  engine::Transform& b = base.GetTransform();
  engine::Image& coin = UiFactory::CreatePlacedImage("Coin", b, engine::SpriteLibrary::Get("coin"),
                                                     {0.5f, 1.0f}, {0.0f, -40.0f}, {110.0f, 110.0f});
  coin.SetRaycastTarget(false);
  engine::Text& title =
      AdUi::Label("Title", b, {0.5f, 1.0f}, {0.0f, -165.0f}, {540.0f, 70.0f}, "", 50, AdUi::kBrown);
  engine::Text& content =
      AdUi::Label("Content", b, {0.5f, 1.0f}, {0.0f, -245.0f}, {520.0f, 90.0f}, "", 34, AdUi::kBrown);
  engine::Text& counter = AdUi::Label("Counter", b, {0.5f, 0.0f}, {0.0f, 190.0f}, {520.0f, 56.0f}, "", 40,
                                      {0.86f, 0.45f, 0.10f, 1.0f});
  engine::Button& cancel = AdUi::PillButton("CancelButton", b, {0.5f, 0.0f}, {0.0f, 60.0f}, {360.0f, 100.0f},
                                            "", 40, {0.62f, 0.55f, 0.50f, 1.0f});
  // Wired once the widgets it points to exist. The texts and the button label are created empty,
  // so their words have to be set after the build.
  auto& popup = root.AddComponent<RewardedInterAdPopup>();
  popup._titleText.Reset(&title);
  popup._contentText.Reset(&content);
  popup._counterText.Reset(&counter);
  popup._cancelButton.Reset(&cancel);
  popup._canvasGroup.Reset(&group);
  popup._popupBase.Reset(&UiFactory::Rect(base));
  return root;
}

struct PlaceLayout {
  const char* name;
  glm::vec2 anchor;
  glm::vec2 shown;   // anchored position at rest
  glm::vec2 hidden;  // anchored position off screen
  float width;       // of the ad inside the frame, in canvas units
};

// Lays out one ad place from its width. For 160 the ad scale is 160 / 300 = 0.533, and the frame
// is 160 + 28 = 188 wide and 160 / 1.2 + 28 = 161.3 high. The object starts at its hidden
// position.
PlaceAdsData& BuildPlace(engine::Transform& canvas, const PlaceLayout& layout) {
  constexpr float kRim = 14.0f;
  const glm::vec2 target{300.0f, 300.0f};
  const float scale = layout.width / target.x;
  const glm::vec2 frameSize{layout.width + 2 * kRim, layout.width / 1.2f + 2 * kRim};
  engine::GameObject& root =
      UiFactory::CreateObject(layout.name, canvas, layout.anchor, layout.hidden, frameSize);
  // Pivot and anchor are the same point, so the layout's positions place that point of the frame:
  // for the play screen its lower left corner, which at x = -300 leaves the 188 wide frame
  // entirely left of the screen.
  UiFactory::Rect(root).SetPivot(layout.anchor);

  engine::Image& back =
      UiFactory::CreateImage("BackAds", root.GetTransform(), engine::SpriteLibrary::Get("frame"));
  UiFactory::Rect(back).Stretch();
  back.SetBorderScale(0.45f);
  back.SetRaycastTarget(false);
  engine::GameObject& ads = UiFactory::CreateObject("PlaceAds", root.GetTransform(), {0.5f, 0.5f},
                                                    {0.0f, 0.0f}, {target.x, target.x / 1.2f});
  // The ad area stays 300 by 250 units and is scaled instead of resized, so its content is laid
  // out at one size in both places: 0.533 makes it 160 by 133.3, and a width of 300 leaves it at
  // scale 1.
  UiFactory::Rect(ads).SetLocalScale({scale, scale, 1.0f});

  auto& slider = root.AddComponent<elements::AnimationObject>();
  slider._showState = {
      ._moveDuration = 0.35f, ._localPosition = layout.shown, ._ease = engine::Ease::OutBack};
  slider._hideState = {
      ._moveDuration = 0.25f, ._localPosition = layout.hidden, ._ease = engine::Ease::InQuad};
  slider._specialState = {._moveDuration = 0.35f,
                          ._localPosition = layout.shown + glm::vec2(0.0f, 40.0f),
                          ._ease = engine::Ease::OutQuad};
  auto& animator = root.AddComponent<engine::Animator>();
  animator.SetController(PlaceAdsData::MakeAnimatorController());
  auto& place = root.AddComponent<PlaceAdsData>();
  place.PlaceAds.Reset(&UiFactory::Rect(ads));
  place.AnimationObject.Reset(&slider);
  place.MainAnimator.Reset(&animator);
  place._mainBackAds.Reset(&UiFactory::Rect(back));
  place._targetAdsSize = {layout.width + 2 * kRim, layout.width + 2 * kRim};
  return place;
}

engine::GameObject& BuildImmersiveCanvas(engine::Transform* parent) {
  engine::GameObject& root = UiFactory::CreateCanvas(AdsTemplates::kImmersiveAdsCanvas, kPlacesSortOrder);
  if (parent) root.GetTransform().SetParent(parent, false);
  auto& canvas = root.AddComponent<ImmersiveAdsCanvas>();
  // The play screen's place rests small in the lower left corner above the banner, clear of the
  // cookie, of the needle resting at the lower right and of the popups' buttons; the win screen's
  // under its card, where the win screen leaves room.
  canvas.PlaceAdsDataset.emplace_back(&BuildPlace(
      root.GetTransform(), {"PlacePlayScreen", {0.0f, 0.0f}, {64.0f, 150.0f}, {-300.0f, 150.0f}, 160.0f}));
  // Second in the dataset, so it has index 1 and the play screen's place index 0.
  canvas.PlaceAdsDataset.emplace_back(&BuildPlace(
      root.GetTransform(), {"PlaceWinScreen", {0.5f, 0.5f}, {0.0f, -260.0f}, {0.0f, -1100.0f}, 300.0f}));
  return root;
}

}  // namespace

// Must run before a template is asked for by name, since AdsService::InstantiateTemplate returns
// null for an unregistered one. This hands over the builder functions only; no object is built
// here.
void AdsTemplates::Register() {
  engine::Templates::Register(kRewardedInterAdPopup, BuildPopup);
  engine::Templates::Register(kImmersiveAdsCanvas, BuildImmersiveCanvas);
}

}  // namespace hc::ads
