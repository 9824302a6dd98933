/*
 * Builds the widgets that mini-game screens are put together from, each under a parent the caller
 * gives, and returns the parts that change later. Labels, the countdown, the title, the bar and
 * the hint go through PassTouches so they don't block the game below, while the touch area and the
 * joystick are left out of it. Texts with a shadow make the shadow first, so the bright copy is
 * drawn over it.
 */
#include "app/minigames/MiniGameUi.h"

#include "app/minigames/UiPulse.h"
#include "app/screens/ScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/input/Joystick.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/JoystickView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/AdmobBannerOffset.h"

namespace hc::app::minigames {

using namespace hc::engine;
using screens::ScreenKit;

Transform& BannerSafeRoot(Transform& screen) {
  GameObject& safe = UiFactory::CreateObject("BannerSafeRoot", screen);
  UiFactory::Rect(safe).Stretch();
  // With the pivot at the top centre the upper edge stays in place when the height changes, so
  // room for the banner comes off the bottom.
  UiFactory::Rect(safe).SetPivot({0.5f, 1.0f});
  safe.AddComponent<ads::AdmobBannerOffset>();
  return safe.GetTransform();
}

// Only graphics that exist at the time of the call are reached, so call it after the last child is
// added.
void PassTouches(GameObject& object) {
  for (Graphic* graphic : object.GetComponentsInChildren<Graphic>(true)) graphic->SetRaycastTarget(false);
}

Text& ShadowLabel(Transform& parent, const std::string& name, const std::string& key, glm::vec2 anchor,
                  glm::vec2 position, glm::vec2 size, int fontSize, glm::vec4 colour) {
  GameObject& holder = UiFactory::CreateObject(name, parent, anchor, position, size);
  Text& shadow = UiFactory::CreateText(name + "Shadow", holder.GetTransform(), "", fontSize,
                                       {0.25f, 0.12f, 0.04f, 0.65f});
  UiFactory::Rect(shadow).SetAnchoredPosition({0.0f, -4.0f});
  Text& text = UiFactory::CreateText(name + "Text", holder.GetTransform(), "", fontSize, colour);
  // Both copies get the same lower font limit and key, so they shrink alike and stay aligned. The
  // limit is an integer half: 45 gives 22. An empty key leaves both blank.
  for (Text* t : {&shadow, &text}) {
    t->SetBestFit(true, fontSize / 2);
    if (!key.empty()) ScreenKit::Localize(*t, key, true);
  }
  PassTouches(holder);
  return text;
}

Countdown BigCountdown(Transform& screen) {
  GameObject& holder =
      UiFactory::CreateObject("Counter", screen, {0.5f, 0.5f}, {0.0f, 120.0f}, {600.0f, 300.0f});
  auto& group = holder.AddComponent<CanvasGroup>();
  // Hidden through alpha, not by switching the object off, so raising the group's alpha is enough
  // to show it.
  group.SetAlpha(0.0f);
  Text& shadow =
      UiFactory::CreateText("CounterShadow", holder.GetTransform(), "", 210, {0.35f, 0.16f, 0.04f, 0.7f});
  UiFactory::Rect(shadow).SetAnchoredPosition({0.0f, -10.0f});
  Text& text =
      UiFactory::CreateText("CounterText", holder.GetTransform(), "", 210, {1.0f, 0.86f, 0.3f, 1.0f});
  for (Text* t : {&shadow, &text}) t->SetBestFit(true, 90);
  PassTouches(holder);
  // The order follows the fields of Countdown. Text and shadow have the same type, so swapping
  // them would still compile.
  return {&group, &text, &shadow};
}

GameObject& TitlePill(Transform& screen, const std::string& key) {
  Image& pill = UiFactory::CreatePlacedImage("TitlePill", screen, SpriteLibrary::Get("toast_pill"),
                                             {0.5f, 1.0f}, {0.0f, -70.0f}, {520.0f, 96.0f});
  Text& title = UiFactory::CreateText("Title", pill.GetTransform(), "", 42, screens::palette::kCream);
  UiFactory::Rect(title).SetAnchoredPosition({0.0f, 3.0f});
  // The negative delta insets the title in its pill: 520 by 96 leaves 450 by 72.
  UiFactory::Rect(title).SetSizeDelta({-70.0f, -24.0f});
  title.SetBestFit(true, 24);
  ScreenKit::Localize(title, key, true);
  PassTouches(pill.GetGameObject());
  return pill.GetGameObject();
}

Bar FillBar(Transform& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec4 track,
            glm::vec4 fill) {
  Image& back = UiFactory::CreatePlacedImage("Bar", parent, SpriteLibrary::Get("bar_back"), anchor, position,
                                             size, track);
  back.SetType(Image::Type::Sliced);
  Image& front = UiFactory::CreateImage("Fill", back.GetTransform(), SpriteLibrary::Get("bar_fill"), fill);
  // A margin of 6 keeps the track visible around the fill, so a 480 by 46 bar has a 468 by 34
  // fill.
  UiFactory::Rect(front).Stretch(6.0f);
  front.SetType(Image::Type::Filled);
  front.SetFillMethod(Image::FillMethod::Horizontal);
  front.SetFillOrigin(Image::Left);
  PassTouches(back.GetGameObject());
  return {&back.GetGameObject(), &front};
}

Image& TouchArea(Transform& screen) {
  // Zero alpha keeps it unseen, yet it can still take touches because PassTouches is not called on
  // it.
  Image& area = UiFactory::CreateImage("TouchArea", screen, nullptr, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
  UiFactory::Rect(area).Stretch();
  return area;
}

JoystickView& MakeJoystick(Transform& screen, glm::vec2 position, float size) {
  GameObject& object = UiFactory::CreateObject("Joystick", screen, {0.5f, 0.0f}, position, {size, size});
  object.AddComponent<Joystick>();
  auto& view = object.AddComponent<JoystickView>();
  view.SetPadSprite(SpriteLibrary::Get("mg_joystick_pad"));
  view.SetKnobSprite(SpriteLibrary::Get("mg_joystick_knob"));
  view.SetKnobScale(0.42f);
  // See-through, so a character behind it stays in view.
  view.SetColor({1.0f, 1.0f, 1.0f, 0.7f});
  return view;
}

GameObject& PulsingHint(Transform& screen, const std::string& key, const std::string& icon, glm::vec2 anchor,
                        glm::vec2 position) {
  GameObject& hint = UiFactory::CreateObject("Hint", screen, anchor, position, {560.0f, 220.0f});
  if (!icon.empty()) {
    Image& hand = ScreenKit::Icon(hint.GetTransform(), icon, {0.0f, 50.0f}, {150.0f, 150.0f});
    hand.GetGameObject().AddComponent<UiPulse>();
  }
  if (!key.empty()) {
    // With an icon the text sits 120 below the icon's centre, at -70 against 50; alone it is
    // centred.
    Text& label = ScreenKit::ToastPill(hint.GetTransform(), {0.0f, icon.empty() ? 0.0f : -70.0f});
    label.SetBestFit(true, 22);
    ScreenKit::Localize(label, key, true);
  }
  PassTouches(hint);
  hint.SetActive(false);
  return hint;
}

}  // namespace hc::app::minigames
