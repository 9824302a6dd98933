/*
 * Shows money, level and progress while carving, and eases the two counters toward their targets.
 * Build makes the widgets and keeps plain pointers to them; Bind writes through those pointers
 * unchecked, so Build has to run first. Bind also subscribes to the level and the profile, whose
 * calls set the targets, and Update then moves the shown values a step each frame. OnDestroy ends
 * the subscriptions.
 */
#include "app/scenes/CarvingHud.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/AdmobBannerBack.h"
#include "game/ads/AdmobBannerOffset.h"
#include "game/carving/level/LevelController.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/profile/DataManager.h"
#include "game/ui/ShortNumber.h"

namespace hc::app {
namespace {
using namespace hc::engine;

const glm::vec4 kCream{1.0f, 0.97f, 0.90f, 1.0f};

std::string Localized(const std::string& key) {
  return localization::ZLocalizationManager::Instance().GetLocalText(key);
}
}  // namespace

void CarvingHud::Build() {
  GameObject& canvas = UiFactory::CreateCanvas("HudCanvas", 10);
  // The banner takes the bottom of the screen: a strip behind it, and the HUD laid out above it.
  Image& bannerBack =
      UiFactory::CreateImage("BannerBack", canvas.GetTransform(), nullptr, {0.23f, 0.13f, 0.06f, 1.0f});
  // Spans the full width of the bottom edge, with the pivot there too, so any height it gets grows
  // upward.
  UiFactory::Rect(bannerBack).SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  UiFactory::Rect(bannerBack).SetPivot({0.5f, 0.0f});
  bannerBack.GetGameObject().AddComponent<ads::AdmobBannerBack>();
  GameObject& safe = UiFactory::CreateObject("BannerSafeRoot", canvas.GetTransform());
  UiFactory::Rect(safe).Stretch();
  // With the pivot on the top edge, a change of height moves the bottom edge and leaves the top
  // bar in place.
  UiFactory::Rect(safe).SetPivot({0.5f, 1.0f});
  safe.AddComponent<ads::AdmobBannerOffset>();
  Transform& root = safe.GetTransform();

  Image& bar = UiFactory::CreatePlacedImage("TopBar", root, SpriteLibrary::Get("panel_dark"), {0.0f, 1.0f},
                                            {24.0f, -24.0f}, {300.0f, 88.0f});
  // The pivot is the bar's own corner, so the offset above is a plain margin of 24 from the left
  // and the top.
  UiFactory::Rect(bar).SetPivot({0.0f, 1.0f});
  bar.SetRaycastTarget(false);
  _coinIcon = &UiFactory::CreatePlacedImage("CoinIcon", bar.GetTransform(), SpriteLibrary::Get("coin"),
                                            {0.0f, 0.5f}, {14.0f, 0.0f}, {64.0f, 64.0f});
  UiFactory::Rect(*_coinIcon).SetPivot({0.0f, 0.5f});
  _coinIcon->SetRaycastTarget(false);
  _moneyText = &UiFactory::CreatePlacedText("MoneyText", bar.GetTransform(), {0.0f, 0.5f}, {92.0f, 0.0f},
                                            {200.0f, 64.0f}, "", 44, kCream, TextAnchor::MiddleLeft);
  UiFactory::Rect(*_moneyText).SetPivot({0.0f, 0.5f});

  _levelText = &UiFactory::CreatePlacedText("LevelText", root, {0.5f, 1.0f}, {0.0f, -150.0f}, {520.0f, 70.0f},
                                            "", 52, kCream);
  Image& track = UiFactory::CreatePlacedImage("ProgressBar", root, SpriteLibrary::Get("bar_back"),
                                              {0.5f, 1.0f}, {0.0f, -215.0f}, {520.0f, 44.0f});
  track.SetRaycastTarget(false);
  _progressFill = &UiFactory::CreateImage("ProgressFill", track.GetTransform(),
                                          SpriteLibrary::Get("bar_fill"), {0.40f, 0.78f, 0.33f, 1.0f});
  UiFactory::Rect(*_progressFill).Stretch(4.0f);
  // A filled image is cut off at the fill amount instead of being squeezed, so the rect keeps the
  // track's width.
  _progressFill->SetType(Image::Type::Filled);
  _progressFill->SetFillMethod(Image::FillMethod::Horizontal);
  _progressFill->SetFillAmount(0.0f);
  _progressFill->SetRaycastTarget(false);

  _hintText = &UiFactory::CreatePlacedText("HintText", root, {0.5f, 0.0f}, {0.0f, 150.0f}, {640.0f, 120.0f},
                                           "", 38, kCream);
}

void CarvingHud::Bind(carving::LevelController& level) {
  _level.Reset(&level);
  level.AddProgressListener(this);
  auto& data = profile::DataManager::Instance();
  data.AddMoneyListener(this);
  // Tells OnDestroy that there are subscriptions to undo.
  _listening = true;
  // Both start at the current sum, so the counter does not run up from zero when the level opens.
  _shownMoney = _targetMoney = data.Money();
  _moneyText->SetText(ui::ShortNumber(_shownMoney));
  const auto& language = localization::ZLocalizationManager::Instance().CurrentLanguage();
  for (Text* text : {_moneyText, _levelText, _hintText}) text->SetLanguage(language);
  // The translated text is itself the format string, known only at run time, hence fmt::runtime.
  // Its placeholders have to fit the one number passed, or fmt throws. The index counts from 0, so
  // index 0 is shown as level 1.
  _levelText->SetText("<b>" + fmt::format(fmt::runtime(Localized("level_n")), level.CurrentIndexLevel() + 1) +
                      "</b>");
  _hintText->SetText(level.IsTutor() ? Localized("tutorial_hint") : std::string());
}

// Does nothing before Build. The message has no timer here and stays until another text replaces
// it.
void CarvingHud::ShowHint(const std::string& key) {
  if (_hintText) _hintText->SetText(Localized(key));
}

void CarvingHud::OnProgressChange(float newProgress) {
  // A NaN would pass through clamp and never compare equal to the shown value, so Update would
  // keep easing toward it for good.
  if (!std::isfinite(newProgress)) return;
  _targetProgress = std::clamp(newProgress, 0.0f, 1.0f);
  if (newProgress == 0.0f) _shownProgress = 0.0f;  // a rebuilt cookie starts over at once
}

void CarvingHud::OnMoneyChange(std::int64_t newMoney, std::int64_t /*oldMoney*/) {
  _targetMoney = newMoney;
}

void CarvingHud::Update() {
  // Counters run toward their value: a fifth of the distance per frame, as the game's counters do.
  if (_shownMoney != _targetMoney) {
    const std::int64_t d = _targetMoney - _shownMoney;
    // From 0 to 100 the counter shows 20, 36, 48 and so on. Under a distance of 5 the division
    // gives 0, so the minimum of 1 keeps it moving, and the last unit is closed at once.
    const std::int64_t step = std::max<std::int64_t>(std::llabs(d) / 5, 1);
    _shownMoney += d > 0 ? step : -step;
    if (std::llabs(_targetMoney - _shownMoney) < 2) _shownMoney = _targetMoney;
    _moneyText->SetText(ui::ShortNumber(_shownMoney));
  }
  if (_shownProgress != _targetProgress) {
    // A fifteenth of the remaining distance never quite arrives, so the value snaps once it is
    // within 0.002. Like the money, it moves per frame and not per second.
    _shownProgress += (_targetProgress - _shownProgress) / 15.0f;
    if (std::abs(_targetProgress - _shownProgress) < 0.002f) _shownProgress = _targetProgress;
    _progressFill->SetFillAmount(_shownProgress);
  }
}

glm::vec2 CarvingHud::CoinTargetScreenPoint() const {
  // The fixed point serves callers that ask before Build has made the icon.
  return _coinIcon ? glm::vec2(_coinIcon->GetTransform().Position()) : glm::vec2(60.0f, 900.0f);
}

void CarvingHud::OnDestroy() {
  if (!_listening) return;
  // The level and the data manager were given a plain pointer to this object, so it has to be
  // taken back before it dies. Either of them may be gone first, which is why both are checked.
  if (carving::LevelController* level = _level.Get()) level->RemoveProgressListener(this);
  if (profile::DataManager::IsAwake()) profile::DataManager::Instance().RemoveMoneyListener(this);
}

}  // namespace hc::app
