/*
 * Assembles the two popups that end a mini-game, one for a win and one for a fail. Both builders
 * follow the same path: a root with the screen component, a backdrop, a card, the widgets on the
 * card, and last the layer, effect and sound settings. Each widget the screen has to change or
 * listen to is handed to it through a handle as it is made; the rest is decoration. The win card
 * holds two alternative middle sections in the same area, an outfit offer and a praise panel, and
 * starts with the offer showing.
 */
#include "app/minigames/MiniGameUi.h"
#include "app/minigames/PlayScreenTemplates.h"
#include "app/screens/ScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/modes/minigames/ScreenMiniGameFail.h"
#include "game/modes/minigames/ScreenMiniGameWin.h"

namespace hc::app::minigames {

using namespace hc::engine;
using screens::ButtonStyle;
using screens::ScreenKit;
namespace palette = screens::palette;

namespace {

// An empty holder anchored at its parent's centre, so positions are offsets from there. It gets a
// CanvasGroup only when the caller passes a pointer to receive it; that lets a whole section be
// handled as one.
GameObject& Group(Transform& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                  CanvasGroup** group = nullptr) {
  GameObject& object = UiFactory::CreateObject(name, parent, {0.5f, 0.5f}, position, size);
  if (group) *group = &object.AddComponent<CanvasGroup>();
  return object;
}

// With an empty key the label stays blank and is not localized, which suits texts the screen fills
// in itself, such as the sum or the outfit's name. `bold` has an effect only when there is a key.
Text& CardLabel(Transform& parent, const std::string& name, const std::string& key, glm::vec2 position,
                glm::vec2 size, int fontSize, glm::vec4 colour, bool bold = true) {
  Text& text = ScreenKit::Label(parent, name, "", position, size, fontSize, colour);
  if (!key.empty()) ScreenKit::Localize(text, key, bold);
  // Labels do not catch taps, so they cannot block a button they overlap.
  text.SetRaycastTarget(false);
  return text;
}

// A blue pill that plays a rewarded video: the play mark before its label.
Button& VideoPill(Transform& parent, const std::string& name, const std::string& key, glm::vec2 position,
                  glm::vec2 size) {
  Button& button = ScreenKit::MakeButton(parent, name, key, ButtonStyle::Info, position, size);
  // The children are found by the button's name plus a suffix, so this depends on how ScreenKit
  // names them; one that is not found is skipped. Shadow and label must move together or the text
  // would part from its shadow.
  for (const char* part : {"Shadow", "Label"})
    if (Transform* label = button.GetTransform().Find(name + part)) {
      RectTransform& rect = UiFactory::Rect(label->GetGameObject());
      rect.SetAnchoredPosition(rect.AnchoredPosition() + glm::vec2(30.0f, 0.0f));
      // Moving 30 to the right while losing 60 of width keeps a centred text box's right edge in
      // place and frees 60 on the left for the play mark.
      rect.SetSizeDelta(rect.SizeDelta() - glm::vec2(60.0f, 0.0f));
    }
  // Placed from the left edge: on a 330 wide button the centre is at -165 + 58 = -107, so the mark
  // covers -136 to -78.
  ScreenKit::Icon(button.GetTransform(), "mg_video", {-size.x * 0.5f + 58.0f, 6.0f}, {58.0f, 58.0f});
  return button;
}

}  // namespace

GameObject& BuildScreenMiniGameWin(Transform* parent) {
  // Without a parent the screen becomes a bare object of the same name, not one made by
  // ScreenKit::Root.
  GameObject& root =
      parent ? ScreenKit::Root(kScreenMiniGameWin, *parent) : GameObject::Create(kScreenMiniGameWin);
  auto& screen = root.AddComponent<modes::minigames::ScreenMiniGameWin>();
  ScreenKit::Backdrop(root.GetTransform());
  RectTransform& cardRect = ScreenKit::Popup(root.GetTransform(), {640.0f, 900.0f}, {0.0f, -20.0f});
  Transform& card = cardRect.GetTransform();
  screen._titleText.Reset(&ScreenKit::Title(card, modes::minigames::ScreenMiniGameWin::kKeyTitleWin, 44.0f));

  // What the win paid.
  GameObject& earned = Group(card, "Earned", {0.0f, 250.0f}, {560.0f, 150.0f});
  CardLabel(earned.GetTransform(), "EarnedCaption", "minigame_win_earned", {0.0f, 48.0f}, {520.0f, 44.0f}, 32,
            palette::kCocoaSoft, false);
  ScreenKit::Icon(earned.GetTransform(), "coin", {-96.0f, -26.0f}, {86.0f, 86.0f});
  Text& money =
      CardLabel(earned.GetTransform(), "AddMoney", "", {60.0f, -24.0f}, {240.0f, 92.0f}, 76, palette::kCocoa);
  // Left-aligned so that the number starts right beside the coin however many digits it has;
  // centred, a short sum would drift away from it.
  money.SetAlignment(TextAnchor::MiddleLeft);
  screen._addMoneyText.Reset(&money);

  // The outfit on offer: the player's character in it, its name and the video button.
  CanvasGroup* unlockGroup = nullptr;
  GameObject& offer = Group(card, "SkinOffer", {0.0f, -40.0f}, {560.0f, 420.0f}, &unlockGroup);
  CardLabel(offer.GetTransform(), "NewOutfit", "minigame_win_new_outfit", {0.0f, 168.0f}, {520.0f, 56.0f}, 40,
            {0.86f, 0.42f, 0.1f, 1.0f});
  // Shares its centre with the outfit picture and is 330 wide against 260, so the rays show as a
  // rim of 35 around it. They are created first to lie behind it.
  Image& rays = ScreenKit::Icon(offer.GetTransform(), "mg_rays", {0.0f, 10.0f}, {330.0f, 330.0f});
  rays.SetColor({1.0f, 0.78f, 0.3f, 1.0f});
  // Until the picture is taken the frame shows a soft disc in the outfit's place.
  Image& picture =
      UiFactory::CreatePlacedImage("SkinPicture", offer.GetTransform(), SpriteLibrary::Get("circle"),
                                   {0.5f, 0.5f}, {0.0f, 10.0f}, {260.0f, 260.0f}, {1.0f, 0.93f, 0.78f, 1.0f});
  picture.SetRaycastTarget(false);
  screen._skinPicture.Reset(&picture);
  screen._skinNameText.Reset(&CardLabel(offer.GetTransform(), "SkinName", "", {0.0f, -138.0f},
                                        {520.0f, 50.0f}, 36, palette::kCocoa));
  screen._unlockButton.Reset(&VideoPill(offer.GetTransform(), "UnlockButton", "minigame_win_unlock",
                                        {0.0f, -214.0f}, {330.0f, 104.0f}));
  // Stands on the same spot as the unlock button and therefore starts hidden; the two are meant to
  // replace each other.
  GameObject& mark = Group(offer.GetTransform(), "Unlocked", {0.0f, -214.0f}, {420.0f, 90.0f});
  ScreenKit::Icon(mark.GetTransform(), "check", {-150.0f, 0.0f}, {64.0f, 64.0f})
      .SetColor({0.3f, 0.72f, 0.24f, 1.0f});
  CardLabel(mark.GetTransform(), "UnlockedLabel", "minigame_win_unlocked", {30.0f, 0.0f}, {330.0f, 70.0f}, 42,
            {0.25f, 0.6f, 0.2f, 1.0f});
  mark.SetActive(false);
  screen._unlockedMark.Reset(&mark);
  screen._skinTransform.Reset(&offer);
  screen._unlockCanvasGroup.Reset(unlockGroup);

  // Every outfit owned: a word of praise instead.
  GameObject& none = Group(card, "NoSkin", {0.0f, -20.0f}, {560.0f, 360.0f});
  Image& glow = ScreenKit::Icon(none.GetTransform(), "mg_rays", {0.0f, 40.0f}, {300.0f, 300.0f});
  glow.SetColor({1.0f, 0.8f, 0.35f, 1.0f});
  ScreenKit::Icon(none.GetTransform(), "coin", {0.0f, 40.0f}, {150.0f, 150.0f});
  CardLabel(none.GetTransform(), "AllOutfits", "minigame_win_all_outfits", {0.0f, -150.0f}, {520.0f, 90.0f},
            38, palette::kCocoa);
  none.SetActive(false);
  screen._noSkinTransform.Reset(&none);

  CanvasGroup* buttons = nullptr;
  // The row's button reaches up to -310 on the card, and the unlock button comes down to -40 - 214
  // - 52 = -306. Only 4 units separate them, so check both before moving or enlarging either.
  GameObject& buttonRow = Group(card, "Buttons", {0.0f, -368.0f}, {400.0f, 130.0f}, &buttons);
  screen._nextLevelButton.Reset(&ScreenKit::MakeButton(buttonRow.GetTransform(), "NextButton",
                                                       "minigame_win_next", ButtonStyle::Primary,
                                                       {0.0f, 0.0f}, {330.0f, 116.0f}));
  screen._buttonCanvasGroup.Reset(buttons);

  screen.guiLayer = ui::ScreenLayer::Popup;
  screen.appearEffect = screen.fadeEffect = ui::GUIScreen::EffectType::Scale;
  // The panel is the card, not the root, which also holds the backdrop.
  screen.panelScreenTransform.Reset(&cardRect);
  screen._buttonClickAudioClip = "click";
  screen._showAudioClip = "reward";
  return root;
}

GameObject& BuildScreenMiniGameFail(Transform* parent) {
  GameObject& root =
      parent ? ScreenKit::Root(kScreenMiniGameFail, *parent) : GameObject::Create(kScreenMiniGameFail);
  auto& screen = root.AddComponent<modes::minigames::ScreenMiniGameFail>();
  ScreenKit::Backdrop(root.GetTransform());
  RectTransform& cardRect = ScreenKit::Popup(root.GetTransform(), {600.0f, 620.0f}, {0.0f, -10.0f});
  Transform& card = cardRect.GetTransform();
  // The card is 620 high, so its top is at 310; centred at 300 and 200 high, the cookie sticks out
  // 90 above it.
  ScreenKit::Icon(card, "icon_cookie_sad", {0.0f, 300.0f}, {200.0f, 200.0f});
  screen._titleText.Reset(&ScreenKit::Title(card, "minigame_fail_title", 130.0f));
  ScreenKit::Body(card, "minigame_fail_body", {0.0f, 10.0f}, {500.0f, 130.0f});
  CanvasGroup* buttons = nullptr;
  // One CanvasGroup covers both buttons, so the screen can treat skip and restart as a pair.
  GameObject& row = Group(card, "Buttons", {0.0f, -190.0f}, {560.0f, 130.0f}, &buttons);
  screen._skipButton.Reset(&ScreenKit::MakeButton(row.GetTransform(), "SkipButton", "minigame_fail_skip",
                                                  ButtonStyle::Secondary, {-134.0f, 0.0f}, {250.0f, 112.0f}));
  // Centres at -134 and 134 with a width of 250 leave a gap of 18 between the buttons and keep
  // both inside the 560 wide row.
  screen._restartButton.Reset(&ScreenKit::MakeButton(row.GetTransform(), "RestartButton",
                                                     "minigame_fail_restart", ButtonStyle::Primary,
                                                     {134.0f, 0.0f}, {250.0f, 112.0f}));
  screen._buttonCanvasGroup.Reset(buttons);
  screen.guiLayer = ui::ScreenLayer::Popup;
  screen.appearEffect = screen.fadeEffect = ui::GUIScreen::EffectType::Scale;
  screen.panelScreenTransform.Reset(&cardRect);
  screen.buttonClickAudioClip = "click";
  screen._showAudioClip = "lose";
  return root;
}

}  // namespace hc::app::minigames
