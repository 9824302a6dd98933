/*
 * Builds the popup for a won level and connects its parts to a ScreenWin component. The card holds
 * the title, the earned coins, the multiplier strip and the double reward button, while the next
 * button hangs from the root, below the card. Four canvas groups split these parts, and the screen
 * gets each group next to its controls, so it can reveal or block them separately. The amounts are
 * left to the screen.
 */
#include "app/screens/GameScreenParts.h"
#include "app/screens/GameScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/game/ScreenWin.h"

namespace hc::app::screens {
namespace {
using namespace hc::engine;

// The slider group takes its width from here too, so strip and panel stay equally wide when this
// changes.
constexpr glm::vec2 kStrip{540.0f, 76.0f};

// The panel is placed from the centre of whatever transform is passed as `card`. That is the card
// for three of the panels and the screen's root for the next button.
CanvasGroup& Group(Transform& card, const std::string& name, glm::vec2 position, glm::vec2 size) {
  GameObject& object = UiFactory::CreateObject(name, card, {0.5f, 0.5f}, position, size);
  return object.AddComponent<CanvasGroup>();
}

}  // namespace

GameObject& BuildScreenWin(Transform* parent) {
  GameObject& root = parent ? ScreenKit::Root("ScreenWin", *parent) : GameObject::Create("ScreenWin");
  auto& screen = root.AddComponent<ui::ScreenWin>();
  // Made before the card, so that the card comes later among the root's children and is drawn over
  // it.
  ScreenKit::Backdrop(root.GetTransform());
  // The card keeps to the upper half: the display ad's place of this screen lies under it, and
  // the next button under that.
  RectTransform& cardRect = ScreenKit::Popup(root.GetTransform(), {640.0f, 600.0f}, {0.0f, 185.0f});
  Transform& card = cardRect.GetTransform();
  ScreenKit::Icon(card, "icon_star", {0.0f, 300.0f}, {150.0f, 150.0f});
  screen._titleText.Reset(&ScreenKit::Title(card, "maingame_win_title", 64.0f));

  CanvasGroup& earned = Group(card, "EarnedPanel", {0.0f, 62.0f}, {560.0f, 150.0f});
  Text& caption = GameLabel(earned.GetTransform(), "EarnedCaption", {0.5f, 0.5f}, {0.0f, 52.0f},
                            {520.0f, 48.0f}, 34, palette::kCocoaSoft);
  ScreenKit::Localize(caption, "maingame_earned");
  ScreenKit::Icon(earned.GetTransform(), "coin", {-112.0f, -22.0f}, {84.0f, 84.0f});
  Text& reward = GameLabel(earned.GetTransform(), "AddMoney", {0.5f, 0.5f}, {74.0f, -20.0f}, {260.0f, 90.0f},
                           72, palette::kCocoa);
  reward.SetAlignment(TextAnchor::MiddleLeft);
  screen._addMoneyText.Reset(&reward);
  screen._panelEarnedCanvasGroup.Reset(&earned);

  // The multiplier strip: one tinted cell per zone, the arrow riding the slider's value.
  CanvasGroup& sliderGroup = Group(card, "SliderPanel", {0.0f, -78.0f}, {kStrip.x, 170.0f});
  screen._bonusSlider.Reset(
      &MultiplierStrip(sliderGroup.GetTransform(), {0.0f, 8.0f}, kStrip, screen._bonusPanelInfos));
  // Shares the strip's group, so the boosted amount appears and disappears together with the
  // slider it depends on.
  Text& bonus = GameLabel(sliderGroup.GetTransform(), "AddMoneyBonus", {0.5f, 0.5f}, {0.0f, -56.0f},
                          {400.0f, 52.0f}, 44, {0.20f, 0.52f, 0.16f, 1.0f});
  screen._addMoneyBonusText.Reset(&bonus);
  screen._sliderCanvasGroup.Reset(&sliderGroup);

  CanvasGroup& doubleGroup = Group(card, "DoubleRewardPanel", {0.0f, -226.0f}, {460.0f, 124.0f});
  // Filled by VideoButton, whose return value is the button; it must not be read before that call.
  Text* doubleLabel = nullptr;
  screen._doubleRewardMoneyButton.Reset(&VideoButton(doubleGroup.GetTransform(), "DoubleRewardButton",
                                                     "btn_get_multiplied", {0.0f, 0.0f}, {420.0f, 116.0f},
                                                     &doubleLabel));
  screen._doubleRewardLabel.Reset(doubleLabel);
  screen._doubleRewardCanvasGroup.Reset(&doubleGroup);

  // Parented to the root, so y counts from the middle of the screen and the button is no part of
  // the card's panel. The card's lower edge is at 185 - 300 = -115 and this group's upper edge at
  // -480 + 50 = -430, which leaves 315 units between them for the ad.
  CanvasGroup& nextGroup = Group(root.GetTransform(), "NextPanel", {0.0f, -480.0f}, {300.0f, 100.0f});
  screen._nextLevelButton.Reset(&ScreenKit::MakeButton(nextGroup.GetTransform(), "NextButton", "btn_next",
                                                       ButtonStyle::Secondary, {0.0f, 0.0f},
                                                       {270.0f, 96.0f}));
  screen._nextCanvasGroup.Reset(&nextGroup);

  // Under the top bar, so the money counter stays in sight while the bonus is paid.
  screen.guiLayer = ui::ScreenLayer::Main;
  screen.offsetZ = 10;
  screen.appearEffect = screen.fadeEffect = ui::GUIScreen::EffectType::Scale;
  // Names the card as the panel, which leaves the backdrop and the next button outside it.
  screen.panelScreenTransform.Reset(&cardRect);
  screen._buttonClickAudioClip = "click";
  screen._showAudioClip = "reward";
  return root;
}

}  // namespace hc::app::screens
