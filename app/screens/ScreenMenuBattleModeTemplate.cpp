#include "app/screens/BattleScreenTemplates.h"
#include "app/screens/GameScreenParts.h"
#include "app/screens/ScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/modes/battle/screens/ScreenMenuBattleMode.h"

namespace hc::app::screens {

engine::GameObject& BuildScreenMenuBattleMode(engine::Transform* parent) {
  using namespace hc::engine;
  GameObject& root =
      parent ? ScreenKit::Root("ScreenMenuBattleMode", *parent) : GameObject::Create("ScreenMenuBattleMode");
  auto& screen = root.AddComponent<modes::battle::ScreenMenuBattleMode>();
  Transform& face = root.GetTransform();
  // A light veil: both cookies stay in sight while the count runs.
  Image& veil = ScreenKit::Backdrop(face);
  veil.SetColor({0.16f, 0.08f, 0.03f, 0.30f});
  // It leaves the top bar's home and settings buttons pressable; the cookie takes no input yet.
  veil.SetRaycastTarget(false);

  Text& ready =
      ShadowedLabel(face, "Ready", {0.5f, 0.5f}, {0.0f, -20.0f}, {620.0f, 90.0f}, 60, palette::kCream);
  ScreenKit::Localize(ready, "battle_get_ready", true);
  Image& ring = ScreenKit::Icon(face, "round_cream", {0.0f, -210.0f}, {250.0f, 250.0f});
  Text& digit = GameLabel(ring.GetTransform(), "Timer", {0.5f, 0.5f}, {0.0f, 8.0f}, {200.0f, 180.0f}, 150,
                          palette::kCocoa);
  screen._timerText.Reset(&digit);

  screen.guiLayer = ui::ScreenLayer::Top;
  screen.offsetZ = 20;
  screen._tickAudioClip = "click";
  return root;
}

}  // namespace hc::app::screens
