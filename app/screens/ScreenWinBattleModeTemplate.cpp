/*
 * Builds the win popup of the battle mode and connects its parts to a ScreenWinBattleMode
 * component. The builder works down the card: rating pill, earned reward, multiplier strip, double
 * reward button, next button. The last four each sit in a CanvasGroup of their own, and the screen
 * receives both the group and the controls in it, so it can show or block one part without the
 * others. No amounts are set here; the builder only lays out and connects.
 */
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

// Also gives the slider group its width, so the strip spans its panel from edge to edge. On the
// 640 wide card that leaves 50 units on either side.
constexpr glm::vec2 kStrip{540.0f, 76.0f};

// Makes an empty panel whose position counts from the card's centre. A canvas group acts on what
// lies under it, so the parts of a panel must be parented to the returned group and not to the
// card.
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
  // Keeps the number beside the cup whatever its length. The label is 260 wide around x 84, so it
  // starts at 84 - 130 = -46, while the cup ends at -100 + 40 = -60.
  reward.SetAlignment(TextAnchor::MiddleLeft);
  // The fields named after money carry rating on this screen, as the cup and the caption key show.
  screen._addMoneyText.Reset(&reward);
  screen._panelEarnedCanvasGroup.Reset(&earned);

  CanvasGroup& sliderGroup = Group(card, "SliderPanel", {0.0f, -80.0f}, {kStrip.x, 190.0f});
  screen._bonusSlider.Reset(
      &MultiplierStrip(sliderGroup.GetTransform(), {0.0f, 10.0f}, kStrip, screen._bonusPanelInfos));
  Text& bonus = GameLabel(sliderGroup.GetTransform(), "AddRatingBonus", {0.5f, 0.5f}, {0.0f, -62.0f},
                          {400.0f, 56.0f}, 44, {0.20f, 0.52f, 0.16f, 1.0f});
  screen._addMoneyBonusText.Reset(&bonus);
  screen._sliderCanvasGroup.Reset(&sliderGroup);

  CanvasGroup& doubleGroup = Group(card, "DoubleRewardPanel", {0.0f, -245.0f}, {460.0f, 130.0f});
  // VideoButton returns the button and hands its label back through this pointer, so the label can
  // be stored only after that call.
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
  // The panel is the card and not the root; the backdrop hangs from the root and so lies outside
  // it.
  screen.panelScreenTransform.Reset(&cardRect);
  screen._buttonClickAudioClip = "click";
  screen._showAudioClip = "reward";
  return root;
}

}  // namespace hc::app::screens
