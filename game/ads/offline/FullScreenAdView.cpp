/*
 * Builds one full-screen house ad as a tree of UI objects and runs it until it leaves the screen.
 * One timer, _left, drives it: Update shrinks it, Refresh draws it, and its reaching zero either
 * unlocks the close button or, for a rewarded ad, pays through Earn. Create has to store the spec,
 * the events and the timer before it calls Build and Refresh, which read them. Both ways of
 * ending, Close and OnDestroy, go through the _closed flag, so the closed callback is handed out
 * at most once.
 */
#include "game/ads/offline/FullScreenAdView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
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

FullScreenAdView& FullScreenAdView::Create(engine::Transform& canvasRoot, const FullScreenSpec& spec,
                                           FullScreenEvents events) {
  engine::GameObject& root = UiFactory::CreateObject("OfflineFullScreenAd", canvasRoot);
  UiFactory::Rect(root).Stretch();
  auto& view = root.AddComponent<FullScreenAdView>();
  view._spec = spec;
  view._events = std::move(events);
  // A negative setting counts as zero: a rewarded ad then pays on its first Update, and the other
  // kinds can be closed as soon as they are up.
  view._left = spec.kind == FullScreenKind::Rewarded ? std::max(spec.rewardSeconds, 0.0f)
                                                     : std::max(spec.closeAfter, 0.0f);
  view._gate = ui::BackKeyGate::Claim(view);
  view.Build();
  view.Refresh();
  return view;
}

void FullScreenAdView::Build() {
  const HouseAd& ad = HouseAds::At(_spec.creative);
  engine::Transform& root = GetTransform();

  // Dims the game and takes every touch meant for it.
  engine::Image& backdrop = UiFactory::CreateImage("Backdrop", root, nullptr, {0.05f, 0.03f, 0.02f, 0.9f});
  UiFactory::Rect(backdrop).Stretch();

  engine::Image& card = UiFactory::CreatePlacedImage("Card", root, engine::SpriteLibrary::Get("panel"),
                                                     {0.5f, 0.5f}, {0.0f, 0.0f}, {620.0f, 940.0f});
  engine::Transform& c = card.GetTransform();

  engine::Image& header =
      UiFactory::CreatePlacedImage("Accent", c, engine::SpriteLibrary::Get("button"), {0.5f, 1.0f},
                                   {0.0f, -18.0f}, {586.0f, 388.0f}, ad.accent);
  header.SetBorderScale(0.5f);
  UiFactory::Rect(header).SetPivot({0.5f, 1.0f});
  header.SetRaycastTarget(false);
  engine::Image& picture = UiFactory::CreatePlacedImage(
      "Picture", header.GetTransform(), HouseAds::Picture(ad), {0.5f, 0.5f}, {0.0f, 3.0f}, {562.0f, 351.0f});
  picture.SetPreserveAspect(true);
  picture.SetRaycastTarget(false);
  AdUi::Badge(c, {0.0f, 1.0f}, {36.0f, -36.0f}, 46.0f);

  AdUi::Label("Title", c, {0.5f, 1.0f}, {0.0f, -428.0f}, {560.0f, 80.0f},
              "<b>" + HouseAds::Localized(ad.titleKey) + "</b>", 56, AdUi::Darker(ad.accent, 0.25f));
  engine::Text& body = AdUi::Label("Body", c, {0.5f, 1.0f}, {0.0f, -514.0f}, {550.0f, 110.0f},
                                   HouseAds::Localized(ad.bodyKey), 38, AdUi::kBrown);
  body.SetLineSpacing(1.1f);

  // The listeners keep a handle instead of `this` and look the view up at each press, so a press
  // that finds no view does nothing.
  engine::Handle<FullScreenAdView> self(this);
  if (IsRewarded()) {
    engine::Image& track = UiFactory::CreatePlacedImage("Track", c, engine::SpriteLibrary::Get("bar_back"),
                                                        {0.5f, 0.0f}, {0.0f, 250.0f}, {520.0f, 40.0f});
    track.SetRaycastTarget(false);
    engine::Image& fill = UiFactory::CreateImage("Fill", track.GetTransform(),
                                                 engine::SpriteLibrary::Get("bar_fill"), ad.accent);
    UiFactory::Rect(fill).Stretch(4.0f);
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill.SetFillAmount(0.0f);
    fill.SetRaycastTarget(false);
    _progress.Reset(&fill);
    _countdown.Reset(
        &AdUi::Label("Countdown", c, {0.5f, 0.0f}, {0.0f, 184.0f}, {560.0f, 60.0f}, "", 40, AdUi::kBrown));
    engine::Text& hint = AdUi::Label("Hint", c, {0.5f, 0.0f}, {0.0f, 64.0f}, {540.0f, 100.0f},
                                     HouseAds::Localized("video_skipped"), 30, {0.55f, 0.42f, 0.32f, 1.0f});
    _hint.Reset(&hint);
    engine::Button& next =
        AdUi::PillButton(kContinueButton, c, {0.5f, 0.0f}, {0.0f, 52.0f}, {440.0f, 120.0f},
                         HouseAds::Localized("ads_continue"), 46, {0.40f, 0.74f, 0.30f, 1.0f});
    next.onClick.AddListener([self] {
      if (FullScreenAdView* view = self.Get()) view->Close();
    });
    // The hint and this button overlap at the foot of the card, so they take turns: the button
    // starts inactive and Earn swaps the two.
    next.GetGameObject().SetActive(false);
    _continue.Reset(&next);
  } else {
    engine::Button& action = AdUi::PillButton(kActionButton, c, {0.5f, 0.0f}, {0.0f, 90.0f}, {440.0f, 120.0f},
                                              HouseAds::Localized("ads_cta"), 46, ad.accent);
    // A press is only logged: the ad stays up and neither event fires.
    action.onClick.AddListener([] { engine::Log::Info("ADS: house ad clicked"); });
  }

  engine::Button& close = AdUi::CloseButton(kCloseButton, c, {1.0f, 1.0f}, {-62.0f, -62.0f}, 76.0f);
  close.onClick.AddListener([self] {
    // The check belongs here because Close itself asks nothing about the timer. The continue
    // button skips it, as it is not shown before the reward is earned.
    if (FullScreenAdView* view = self.Get(); view && view->CanClose()) view->Close();
  });
  _close.Reset(&close);
  // The button's own text doubles as the countdown, so Refresh needs a handle to it.
  _closeLabel.Reset(close.GetGameObject().GetComponentInChildren<engine::Text>());
}

bool FullScreenAdView::CanClose() const {
  // A rewarded ad can be left from the start, at the price of the reward. The other kinds wait for
  // the timer: with closeAfter at 3, this turns true after three real seconds.
  return !_closed && (IsRewarded() || _left <= 0.0f);
}

void FullScreenAdView::Update() {
  if (_closed) return;
  if (engine::Input::BackKeyDown()) {
    // The back key never waits for the close button: the player wants out.
    Close();
    // Without this return the same frame could still run the count out and mark a closed ad as
    // earned.
    return;
  }
  const float before = _left;
  // Unscaled time keeps the count going while the game's time scale is zero. The clamp stops it at
  // exactly zero, which the tests for an open or earned ad rely on.
  _left = std::max(0.0f, _left - engine::Time::UnscaledDeltaTime());
  // Earning comes before the redraw, so this frame already shows the reward line and not a count
  // of zero.
  if (IsRewarded() && !_earned && _left <= 0.0f) Earn();
  // The close label needs a redraw only when the whole second changes: going from 2.01 to 1.99
  // turns 3 into 2, while 1.99 to 1.97 changes nothing. The last step, from 0.01 to 0, turns 1
  // into 0 and so unlocks the button. A rewarded ad's bar moves with every frame.
  if (std::ceil(before) != std::ceil(_left) || IsRewarded()) Refresh();
}

void FullScreenAdView::Earn() {
  // Set first, so Update cannot pay a second time and a callback that asks Earned() gets true. The
  // callback runs last, once the buttons show the paid state.
  _earned = true;
  if (engine::Button* next = _continue.Get()) next->GetGameObject().SetActive(true);
  if (engine::Text* hint = _hint.Get()) hint->GetGameObject().SetActive(false);
  if (_events.earned) _events.earned();
}

void FullScreenAdView::Refresh() {
  // Rounded up, so the label never shows 0 while time remains: 0.2 seconds left still reads 1.
  const int seconds = static_cast<int>(std::ceil(_left));
  if (IsRewarded()) {
    // The bar fills as the time runs down: with 15 seconds in all and 6 left it stands at 1 - 6 /
    // 15 = 0.6. A length of zero counts as full, which avoids dividing by zero.
    if (engine::Image* fill = _progress.Get())
      fill->SetFillAmount(_spec.rewardSeconds > 0.0f ? 1.0f - _left / _spec.rewardSeconds : 1.0f);
    if (engine::Text* text = _countdown.Get())
      text->SetText(_earned ? "<b>" + HouseAds::Localized("ads_reward_earned") + "</b>"
                            : fmt::format(fmt::runtime(HouseAds::Localized("ads_reward_in")), seconds));
    return;
  }
  const bool open = _left <= 0.0f;
  if (engine::Button* close = _close.Get()) close->SetInteractable(open);
  if (engine::Text* label = _closeLabel.Get())
    label->SetText(open ? "<b>×</b>" : "<b>" + std::to_string(seconds) + "</b>");
}

void FullScreenAdView::Close() {
  if (_closed) return;
  _closed = true;
  // The callback is moved to a local and the events are emptied before Destroy. OnDestroy then
  // finds _closed set and reports nothing, and the callback runs last, after the final use of a
  // member.
  auto closed = std::move(_events.closed);
  _events = {};
  engine::GameObject::Destroy(&GetGameObject());
  if (closed) closed();
}

void FullScreenAdView::OnDestroy() {
  // Gone with its scene or its canvas, never closed: whoever showed it must still hear the end.
  if (!_closed) {
    _closed = true;
    auto closed = std::move(_events.closed);
    _events = {};
    if (closed) closed();
  }
  // Needed on both paths, after Close as well as when the scene took the view, or the claim made
  // in Create would outlive the ad.
  ui::BackKeyGate::Release(_gate);
}

}  // namespace hc::ads::offline
