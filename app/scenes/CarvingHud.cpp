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
#include "game/carving/level/LevelController.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/profile/DataManager.h"
#include "game/ui/ShortNumber.h"

namespace hc::app {
namespace {
using namespace hc::engine;

const glm::vec4 kCream{1.0f, 0.97f, 0.90f, 1.0f};

RectTransform& Rt(Component& c) {
  return *c.GetComponent<RectTransform>();
}

Text& Label(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
            int fontSize, glm::vec4 colour, TextAnchor align) {
  GameObject& holder = UiFactory::CreateObject(name, parent, anchor, pos, size);
  Text& text = holder.AddComponent<Text>();
  text.SetFontSize(fontSize);
  text.SetColor(colour);
  text.SetAlignment(align);
  text.SetRaycastTarget(false);
  return text;
}

std::string Localized(const std::string& key) {
  return localization::ZLocalizationManager::Instance().GetLocalText(key);
}
}  // namespace

void CarvingHud::Build() {
  GameObject& canvas = UiFactory::CreateCanvas("HudCanvas", 10);
  Transform& root = canvas.GetTransform();

  Image& bar = UiFactory::CreateImage("TopBar", root, SpriteLibrary::Get("panel_dark"), glm::vec4(1.0f));
  Rt(bar).Place({0.0f, 1.0f}, {24.0f, -24.0f}, {300.0f, 88.0f});
  Rt(bar).SetPivot({0.0f, 1.0f});
  bar.SetRaycastTarget(false);
  _coinIcon = &UiFactory::CreateImage("CoinIcon", bar.GetTransform(), SpriteLibrary::Get("coin"));
  Rt(*_coinIcon).Place({0.0f, 0.5f}, {14.0f, 0.0f}, {64.0f, 64.0f});
  Rt(*_coinIcon).SetPivot({0.0f, 0.5f});
  _coinIcon->SetRaycastTarget(false);
  _moneyText = &Label("MoneyText", bar.GetTransform(), {0.0f, 0.5f}, {92.0f, 0.0f}, {200.0f, 64.0f}, 44,
                      kCream, TextAnchor::MiddleLeft);
  Rt(*_moneyText).SetPivot({0.0f, 0.5f});

  _levelText = &Label("LevelText", root, {0.5f, 1.0f}, {0.0f, -150.0f}, {520.0f, 70.0f}, 52, kCream,
                      TextAnchor::MiddleCenter);
  Image& track = UiFactory::CreateImage("ProgressBar", root, SpriteLibrary::Get("bar_back"), glm::vec4(1.0f));
  Rt(track).Place({0.5f, 1.0f}, {0.0f, -215.0f}, {520.0f, 44.0f});
  track.SetRaycastTarget(false);
  _progressFill = &UiFactory::CreateImage("ProgressFill", track.GetTransform(),
                                          SpriteLibrary::Get("bar_fill"), {0.40f, 0.78f, 0.33f, 1.0f});
  Rt(*_progressFill).Stretch(4.0f);
  _progressFill->SetType(Image::Type::Filled);
  _progressFill->SetFillMethod(Image::FillMethod::Horizontal);
  _progressFill->SetFillAmount(0.0f);
  _progressFill->SetRaycastTarget(false);

  _hintText = &Label("HintText", root, {0.5f, 0.0f}, {0.0f, 150.0f}, {640.0f, 120.0f}, 38, kCream,
                     TextAnchor::MiddleCenter);
}

void CarvingHud::Bind(carving::LevelController& level) {
  _level.Reset(&level);
  level.AddProgressListener(this);
  auto& data = profile::DataManager::Instance();
  data.AddMoneyListener(this);
  _listening = true;
  _shownMoney = _targetMoney = data.Money();
  _moneyText->SetText(ui::ShortNumber(_shownMoney));
  const auto& language = localization::ZLocalizationManager::Instance().CurrentLanguage();
  for (Text* text : {_moneyText, _levelText, _hintText}) text->SetLanguage(language);
  _levelText->SetText("<b>" + fmt::format(fmt::runtime(Localized("level_n")), level.CurrentIndexLevel() + 1) +
                      "</b>");
  _hintText->SetText(level.IsTutor() ? Localized("tutorial_hint") : std::string());
}

void CarvingHud::ShowHint(const std::string& key) {
  if (_hintText) _hintText->SetText(Localized(key));
}

void CarvingHud::OnProgressChange(float newProgress) {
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
    const std::int64_t step = std::max<std::int64_t>(std::llabs(d) / 5, 1);
    _shownMoney += d > 0 ? step : -step;
    if (std::llabs(_targetMoney - _shownMoney) < 2) _shownMoney = _targetMoney;
    _moneyText->SetText(ui::ShortNumber(_shownMoney));
  }
  if (_shownProgress != _targetProgress) {
    _shownProgress += (_targetProgress - _shownProgress) / 15.0f;
    if (std::abs(_targetProgress - _shownProgress) < 0.002f) _shownProgress = _targetProgress;
    _progressFill->SetFillAmount(_shownProgress);
  }
}

glm::vec2 CarvingHud::CoinTargetScreenPoint() const {
  return _coinIcon ? glm::vec2(_coinIcon->GetTransform().Position()) : glm::vec2(60.0f, 900.0f);
}

void CarvingHud::OnDestroy() {
  if (!_listening) return;
  if (carving::LevelController* level = _level.Get()) level->RemoveProgressListener(this);
  if (profile::DataManager::IsAwake()) profile::DataManager::Instance().RemoveMoneyListener(this);
}

}  // namespace hc::app
