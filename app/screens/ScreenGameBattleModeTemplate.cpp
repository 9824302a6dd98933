#include "app/screens/BattleScreenParts.h"
#include "app/screens/BattleScreenTemplates.h"
#include "app/screens/MenuParts.h"
#include "app/screens/ScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/modes/battle/screens/ScreenGameBattleMode.h"

namespace hc::app::screens {

// Where the opponent's band ends, as a share of the screen's height from the bottom; the split
// screen gives the opponent the top 30 % in portrait.
inline constexpr float kSplitLine = 0.7f;

engine::GameObject& BuildScreenGameBattleMode(engine::Transform* parent) {
  using namespace hc::engine;
  GameObject& root =
      parent ? ScreenKit::Root("ScreenGameBattleMode", *parent) : GameObject::Create("ScreenGameBattleMode");
  auto& screen = root.AddComponent<modes::battle::ScreenGameBattleMode>();
  screen.guiLayer = ui::ScreenLayer::Main;
  Transform& face = root.GetTransform();

  // The seam between the two halves: a honey band across the screen.
  Image& seam = UiFactory::CreatePlacedImage("Seam", face, SpriteLibrary::Get("bar_fill"), {0.5f, kSplitLine},
                                             {0.0f, 0.0f}, {760.0f, 14.0f});
  UiFactory::Rect(seam).SetPivot({0.5f, 0.5f});
  seam.SetColor({1.0f, 0.74f, 0.22f, 1.0f});
  seam.SetRaycastTarget(false);

  // The cards sit at the left of the seam, each on its own side: the opponent's cookie stays whole
  // in the middle of its band.
  const RacePlate bot = MakeRacePlate(face, "OpponentPlate", "avatar_bot", {0.0f, kSplitLine},
                                      {178.0f, 84.0f}, {0.36f, 0.66f, 0.98f, 1.0f});
  screen._botNameText.Reset(bot.name);
  screen._progressBotViewer._progressSlider.Reset(bot.progress);
  const RacePlate player = MakeRacePlate(face, "PlayerPlate", "avatar_player", {0.0f, kSplitLine},
                                         {178.0f, -84.0f}, {0.52f, 0.86f, 0.36f, 1.0f});
  screen._playerNameText.Reset(player.name);
  screen._progressPlayerViewer._progressSlider.Reset(player.progress);

  // Portrait: the seam across at the opponent's band, each card at the left of its side of it.
  // Landscape: the seam down the middle, each card at the top left of its half, under the top bar.
  const glm::vec2 card = UiFactory::Rect(*bot.name).ParentRect()->SizeDelta();
  screen._splitPlacements = {
      {.rect = Handle<RectTransform>(&UiFactory::Rect(seam)),
       .portraitAnchor = {0.5f, kSplitLine},
       .portraitSize = {760.0f, 14.0f},
       .landscapeAnchor = {0.5f, 0.5f},
       .landscapeSize = {14.0f, 2000.0f}},
      {.rect = Handle<RectTransform>(UiFactory::Rect(*bot.name).ParentRect()),
       .portraitAnchor = {0.0f, kSplitLine},
       .portraitPosition = {178.0f, 84.0f},
       .portraitSize = card,
       .landscapeAnchor = {0.5f, 1.0f},
       .landscapePosition = {198.0f, -210.0f},
       .landscapeSize = card},
      {.rect = Handle<RectTransform>(UiFactory::Rect(*player.name).ParentRect()),
       .portraitAnchor = {0.0f, kSplitLine},
       .portraitPosition = {178.0f, -84.0f},
       .portraitSize = card,
       .landscapeAnchor = {0.0f, 1.0f},
       .landscapePosition = {198.0f, -210.0f},
       .landscapeSize = card},
  };

  screen._ratingViewer._ratingText.Reset(
      &CounterPill(face, "Rating", "icon_cup", {0.0f, 0.0f}, {25.0f, 30.0f}, {210.0f, 80.0f}));
  screen._ticketsViewer._ratingText.Reset(
      &CounterPill(face, "Tickets", "icon_ticket", {1.0f, 0.0f}, {-25.0f, 30.0f}, {210.0f, 80.0f}));
  screen._buttonClickAudioClip = "click";
  return root;
}

}  // namespace hc::app::screens
