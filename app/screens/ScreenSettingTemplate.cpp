/*
 * Builds the settings popup: three switch rows, the games service button and the privacy button,
 * all on one card. The switch rows return a button and a toggle that are wired to the screen
 * together. The wide buttons are made first and then re-anchored to the card's top, and a final
 * loop shifts their captions to make room for the icons on the left. That loop finds the captions
 * by child name, so the button names matter.
 */
#include "app/screens/MenuParts.h"
#include "app/screens/MenuScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/menu/ScreenSetting.h"

namespace hc::app::screens {

engine::GameObject& BuildScreenSetting(engine::Transform* parent) {
  using namespace hc::engine;
  GameObject& root = parent ? ScreenKit::Root("ScreenSetting", *parent) : GameObject::Create("ScreenSetting");
  auto& screen = root.AddComponent<ui::ScreenSetting>();
  ScreenKit::Backdrop(root.GetTransform());
  const glm::vec2 size(600.0f, 800.0f);
  RectTransform& cardRect = ScreenKit::Popup(root.GetTransform(), size);
  Transform& card = cardRect.GetTransform();
  ScreenKit::Title(card, "settings_title");
  screen._closeButton.Reset(&ScreenKit::CloseButton(card));

  // 600 less 70 gives rows 530 wide, used by the switches and the wide buttons alike.
  const float rowWidth = size.x - 70.0f;
  const SwitchRow sound = MakeSwitchRow(card, "Sound", "icon_sound", "settings_sound", 190.0f, rowWidth);
  const SwitchRow music = MakeSwitchRow(card, "Music", "icon_music", "settings_music", 310.0f, rowWidth);
  const SwitchRow vibration =
      MakeSwitchRow(card, "Vibration", "icon_vibration", "settings_vibration", 430.0f, rowWidth);
  screen._soundButton.Reset(sound.button);
  screen._soundToggle.Reset(sound.toggle);
  screen._musicButton.Reset(music.button);
  screen._musicToggle.Reset(music.toggle);
  screen._vibrationButton.Reset(vibration.button);
  screen._vibrationToggle.Reset(vibration.toggle);

  // The games service: sign in, or the achievements once signed in; its caption says which.
  const glm::vec2 wide(rowWidth, 104.0f);
  // Everything hangs from the card's top, so the card can drop the privacy row at its bottom.
  const auto fromTop = [&](Button& button, float y) {
    // The distance is given as a positive number and negated here: 572 puts the button's centre
    // 572 below the card's top edge.
    Centre(UiFactory::Rect(button), {0.5f, 1.0f}, {0.0f, -y}, wide);
  };
  Button& signIn =
      ScreenKit::MakeButton(card, "SignInButton", "SingIn", ButtonStyle::Info, {0.0f, 0.0f}, wide);
  fromTop(signIn, 572.0f);
  // The icon is measured from the button's left end: -265 + 58 puts it at -207 from the middle.
  ScreenKit::Icon(signIn.GetTransform(), "icon_gamepad", {-wide.x * 0.5f + 58.0f, 6.0f}, {76.0f, 76.0f});
  // The label is a child named after its button plus "Label". Renaming the button without this
  // string would leave the handle unset.
  if (Transform* label = signIn.GetTransform().Find("SignInButtonLabel"))
    screen._titleButtonConnect.Reset(label->GetGameObject().GetComponent<Text>());
  // The caption changes with the sign-in; a drop shadow of the old caption would not.
  if (Transform* shadow = signIn.GetTransform().Find("SignInButtonShadow"))
    shadow->GetGameObject().SetActive(false);
  screen._singInServiceButton.Reset(&signIn);
  // The other platform's sign-in: never shown here, kept for the screen's wiring.
  Button& other =
      ScreenKit::MakeButton(card, "SignInOtherButton", "SingIn", ButtonStyle::Info, {0.0f, 0.0f}, wide);
  // The same place as the first sign-in button, so the two overlap if both are active.
  fromTop(other, 572.0f);
  screen._singInServiceIosButton.Reset(&other);

  Button& privacy = ScreenKit::MakeButton(card, "PrivacyButton", "settings_privacy", ButtonStyle::Secondary,
                                          {0.0f, 0.0f}, wide);
  fromTop(privacy, 696.0f);
  ScreenKit::Icon(privacy.GetTransform(), "icon_privacy", {-wide.x * 0.5f + 58.0f, 6.0f}, {70.0f, 70.0f});
  screen._privacyButton.Reset(&privacy);
  for (Button* button : {&signIn, &privacy, &other})
    for (const char* part : {"Label", "Shadow"})
      if (Transform* text = button->GetTransform().Find(button->GetGameObject().Name() + part)) {
        // Moves the caption 40 to the right and makes it 100 narrower. With a centred pivot its
        // left edge moves in by 90, clear of the icon, and its right edge by 10.
        RectTransform& rect = UiFactory::Rect(text->GetGameObject());
        rect.SetAnchoredPosition(rect.AnchoredPosition() + glm::vec2(40.0f, 0.0f));
        rect.SetSizeDelta(rect.SizeDelta() - glm::vec2(100.0f, 0.0f));
      }

  ScreenKit::AsPopup(screen, cardRect);
  screen._cardTransform.Reset(&cardRect);
  // The step from the sign-in row to the privacy row: 696 - 572 = 124. It has to change if either
  // row moves, since the card gives up this height when it drops the row.
  screen._policyRowHeight = 124.0f;
  // Empty: the advertising layer opens its configured policy page.
  screen._privacyUrl.clear();
  screen._buttonClickAudioClip = "click";
  return root;
}

}  // namespace hc::app::screens
