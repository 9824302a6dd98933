/*
 * Builds the play screen of the red light mini-game and hands its parts to the screen component,
 * which keeps references to the groups, texts, touch pad and joystick it drives. The widgets go
 * under the banner-safe root, with the full-screen touch area made first so that the rest lies
 * above it.
 */
#include "app/minigames/MiniGameUi.h"
#include "app/minigames/PlayScreenTemplates.h"
#include "app/screens/ScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/JoystickView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/modes/minigames/TouchPad.h"
#include "game/modes/minigames/redlight/ScreenGameRedLightGreenLight.h"

namespace hc::app::minigames {

using namespace hc::engine;
using screens::ScreenKit;

namespace {

// One state of the light panel: its lamp and its words, over the panel's pill.
CanvasGroup& Light(Transform& panel, const std::string& name, const std::string& lamp, const std::string& key,
                   glm::vec4 colour) {
  // Both states fill the same panel, each under a group of its own, so one can be shown while the
  // other is hidden without moving anything.
  GameObject& holder = UiFactory::CreateObject(name, panel);
  UiFactory::Rect(holder).Stretch();
  auto& group = holder.AddComponent<CanvasGroup>();
  ScreenKit::Icon(holder.GetTransform(), lamp, {-212.0f, 2.0f}, {92.0f, 92.0f});
  // 420 wide around 46, the words span -164 to 256 from the centre, inside the 600-wide pill and
  // clear of the lamp on the left.
  Text& text = UiFactory::CreatePlacedText("Words", holder.GetTransform(), {0.5f, 0.5f}, {46.0f, 4.0f},
                                           {420.0f, 70.0f}, "", 44, colour);
  // Translations differ in length, so the text may shrink from 44 to fit its box.
  text.SetBestFit(true, 24);
  ScreenKit::Localize(text, key, true);
  return group;
}

}  // namespace

GameObject& BuildScreenGameRedLight(Transform* parent) {
  // Without a parent the screen is created as an object of its own.
  GameObject& root =
      parent ? ScreenKit::Root(kScreenGameRedLight, *parent) : GameObject::Create(kScreenGameRedLight);
  auto& screen = root.AddComponent<modes::minigames::redlight::ScreenGameRedLightGreenLight>();
  Transform& r = BannerSafeRoot(root.GetTransform());
  Image& area = TouchArea(r);
  screen._touchPad.Reset(&area.GetGameObject().AddComponent<modes::minigames::TouchPad>());
  TitlePill(r, "minigame_red_title");

  Image& panel = UiFactory::CreatePlacedImage("LightPanel", r, SpriteLibrary::Get("toast_pill"), {0.5f, 1.0f},
                                              {0.0f, -190.0f}, {600.0f, 120.0f});
  // This group covers the whole panel, lamps included, so the panel can be faded apart from the
  // choice between go and stop.
  auto& information = panel.GetGameObject().AddComponent<CanvasGroup>();
  screen._informationCanvasGroup.Reset(&information);
  screen._goCanvasGroup.Reset(
      &Light(panel.GetTransform(), "Go", "mg_lamp_green", "minigame_red_go", {0.6f, 1.0f, 0.55f, 1.0f}));
  screen._stopCanvasGroup.Reset(
      &Light(panel.GetTransform(), "Stop", "mg_lamp_red", "minigame_red_stop", {1.0f, 0.62f, 0.55f, 1.0f}));
  // Has to follow both Light calls, since it works on the graphics already under the panel.
  // Touches on the pill then reach the touch area below.
  PassTouches(panel.GetGameObject());

  // At rest in the corner, off the player's runner; a touch anywhere brings it to the finger.
  screen._joystick.Reset(&MakeJoystick(r, {210.0f, 150.0f}, 230.0f));
  const Countdown counter = BigCountdown(r);
  // The front text and its shadow are separate objects, so the screen needs both to keep them
  // showing the same count.
  screen._counterCanvasGroup.Reset(counter.group);
  screen._counterText.Reset(counter.text);
  screen._counterShadowText.Reset(counter.shadow);
  screen._fingerPanelTransform.Reset(&PulsingHint(r, "minigame_red_hint", "", {0.5f, 1.0f}, {0.0f, -640.0f}));
  screen._fingerSeconds = 3.5f;
  screen._timerAudioClip = "popup";
  screen.guiLayer = ui::ScreenLayer::Main;
  return root;
}

}  // namespace hc::app::minigames
