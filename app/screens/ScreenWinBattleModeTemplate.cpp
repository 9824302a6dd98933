#include "app/screens/BattleScreenParts.h"
#include "app/screens/BattleScreenTemplates.h"
#include "app/screens/GameScreenParts.h"
#include "app/screens/MenuParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/modes/battle/screens/ScreenWinBattleMode.h"

namespace hc::app::screens {
namespace {
using namespace hc::engine;

struct Zone {
  float from, to;
  int multiplier;
  glm::vec4 colour;
};
// The main mode's strip: wide low zones at the ends, the best one narrow in the middle.
constexpr Zone kZones[] = {
    {0.00f, 0.16f, 2, {1.00f, 0.84f, 0.47f, 1.0f}}, {0.16f, 0.38f, 3, {1.00f, 0.63f, 0.24f, 1.0f}},
    {0.38f, 0.62f, 5, {0.45f, 0.80f, 0.32f, 1.0f}}, {0.62f, 0.84f, 3, {1.00f, 0.63f, 0.24f, 1.0f}},
    {0.84f, 1.00f, 2, {1.00f, 0.84f, 0.47f, 1.0f}},
};
constexpr glm::vec2 kStrip{540.0f, 76.0f};

CanvasGroup& Group(Transform& card, const std::string& name, glm::vec2 position, glm::vec2 size) {
  GameObject& object = UiFactory::CreateObject(name, card, {0.5f, 0.5f}, position, size);
  return object.AddComponent<CanvasGroup>();
}

}  // namespace

GameObject& BuildScreenWinBattleMode(Transform* parent) {
  GameObject& root =
      parent ? ScreenKit::Root("ScreenWinBattleMode", *parent) : GameObject::Create("ScreenWinBattleMode");
  auto& screen = root.AddComponent<modes::battle::ScreenWinBattleMode>();
  ScreenKit::Backdrop(root.GetTransform());
  RectTransform& cardRect = ScreenKit::Popup(root.GetTransform(), {640.0f, 900.0f}, {0.0f, -20.0f});
  Transform& card = cardRect.GetTransform();
  ScreenKit::Icon(card, "icon_cup", {0.0f, 440.0f}, {200.0f, 200.0f});
  ScreenKit::Title(card, "battle_win_title", 110.0f);
  screen._ratingViewer._ratingText.Reset(
      &CounterPill(card, "Rating", "icon_cup", {0.5f, 0.5f}, {0.0f, 205.0f}, {210.0f, 76.0f}));

  CanvasGroup& earned = Group(card, "EarnedPanel", {0.0f, 85.0f}, {560.0f, 150.0f});
  Text& caption = GameLabel(earned.GetTransform(), "EarnedCaption", {0.5f, 0.5f}, {0.0f, 44.0f},
                            {520.0f, 48.0f}, 34, palette::kCocoaSoft);
  ScreenKit::Localize(caption, "battle_rating_earned");
  ScreenKit::Icon(earned.GetTransform(), "icon_cup", {-100.0f, -22.0f}, {80.0f, 80.0f});
  Text& reward = GameLabel(earned.GetTransform(), "AddRating", {0.5f, 0.5f}, {84.0f, -20.0f}, {260.0f, 90.0f},
                           72, palette::kCocoa);
  reward.SetAlignment(TextAnchor::MiddleLeft);
  screen._addMoneyText.Reset(&reward);
  screen._panelEarnedCanvasGroup.Reset(&earned);

  CanvasGroup& sliderGroup = Group(card, "SliderPanel", {0.0f, -80.0f}, {kStrip.x, 190.0f});
  GameObject& strip =
      UiFactory::CreateObject("BonusSlider", sliderGroup.GetTransform(), {0.5f, 0.5f}, {0.0f, 10.0f}, kStrip);
  for (const Zone& zone : kZones) {
    Image& cell =
        UiFactory::CreateImage("Zone", strip.GetTransform(), SpriteLibrary::Get("zone_cell"), zone.colour);
    RectTransform& rect = UiFactory::Rect(cell);
    rect.SetAnchors({zone.from, 0.0f}, {zone.to, 1.0f});
    rect.SetSizeDelta({-4.0f, 0.0f});
    cell.SetRaycastTarget(false);
    Text& label = ScreenKit::Label(cell.GetTransform(), "ZoneLabel", "", {0.0f, 2.0f}, {80.0f, 56.0f},
                                   zone.multiplier >= 5 ? 40 : 34, palette::kCocoa);
    label.SetText("<b>x" + std::to_string(zone.multiplier) + "</b>");
    screen._bonusPanelInfos.push_back({Handle<Text>(&label), {zone.from, zone.to}, zone.multiplier});
  }
  Slider& slider = strip.AddComponent<Slider>();
  slider.SetInteractable(false);
  ColorBlock plain;
  plain.disabled = glm::vec4(1.0f);
  slider.SetColors(plain);
  GameObject& area = UiFactory::CreateObject("PointerArea", strip.GetTransform());
  UiFactory::Rect(area).Stretch();
  Image& pointer =
      UiFactory::CreateImage("Pointer", area.GetTransform(), SpriteLibrary::Get("slider_pointer"));
  RectTransform& pointerRect = UiFactory::Rect(pointer);
  pointerRect.SetSizeDelta({52.0f, 60.0f});
  pointerRect.SetPivot({0.5f, 0.0f});
  pointerRect.SetAnchoredPosition({0.0f, kStrip.y * 0.5f - 14.0f});
  pointer.SetRaycastTarget(false);
  slider.SetHandleRect(&pointerRect);
  screen._bonusSlider.Reset(&slider);
  Text& bonus = GameLabel(sliderGroup.GetTransform(), "AddRatingBonus", {0.5f, 0.5f}, {0.0f, -62.0f},
                          {400.0f, 56.0f}, 44, {0.20f, 0.52f, 0.16f, 1.0f});
  screen._addMoneyBonusText.Reset(&bonus);
  screen._sliderCanvasGroup.Reset(&sliderGroup);

  CanvasGroup& doubleGroup = Group(card, "DoubleRewardPanel", {0.0f, -245.0f}, {460.0f, 130.0f});
  Text* doubleLabel = nullptr;
  screen._doubleRewardMoneyButton.Reset(&VideoButton(doubleGroup.GetTransform(), "DoubleRewardButton",
                                                     "btn_get_multiplied", {0.0f, 0.0f}, {440.0f, 124.0f},
                                                     &doubleLabel));
  screen._doubleRewardLabel.Reset(doubleLabel);
  screen._doubleRewardCanvasGroup.Reset(&doubleGroup);

  CanvasGroup& nextGroup = Group(card, "NextPanel", {0.0f, -368.0f}, {300.0f, 100.0f});
  screen._nextLevelButton.Reset(&ScreenKit::MakeButton(nextGroup.GetTransform(), "NextButton", "btn_next",
                                                       ButtonStyle::Secondary, {0.0f, 0.0f},
                                                       {270.0f, 96.0f}));
  screen._nextCanvasGroup.Reset(&nextGroup);

  screen.guiLayer = ui::ScreenLayer::Main;
  screen.offsetZ = 10;
  screen.appearEffect = screen.fadeEffect = ui::GUIScreen::EffectType::Scale;
  screen.panelScreenTransform.Reset(&cardRect);
  screen._buttonClickAudioClip = "click";
  screen._showAudioClip = "reward";
  return root;
}

}  // namespace hc::app::screens
