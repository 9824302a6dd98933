#include "app/screens/GameScreenParts.h"
#include "app/screens/GameScreenTemplates.h"
#include "app/screens/SceneryScreens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/AdmobBannerOffset.h"
#include "game/ui/game/ScreenGame.h"

namespace hc::app::screens {

engine::GameObject& BuildScreenGame(engine::Transform* parent) {
  return BuildScreenGameAs(parent, "ScreenGame", [](engine::GameObject& root) -> ui::ScreenGame& {
    return root.AddComponent<ui::ScreenGame>();
  });
}

engine::GameObject& BuildScreenGameAs(engine::Transform* parent, const char* name,
                                      ui::ScreenGame& (*add)(engine::GameObject&)) {
  using namespace hc::engine;
  GameObject& root = parent ? ScreenKit::Root(name, *parent) : GameObject::Create(name);
  ui::ScreenGame& screen = add(root);
  screen.guiLayer = ui::ScreenLayer::Main;
  // Everything of the play screen lies above the banner at the bottom.
  GameObject& safe = UiFactory::CreateObject("BannerSafeRoot", root.GetTransform());
  UiFactory::Rect(safe).Stretch();
  UiFactory::Rect(safe).SetPivot({0.5f, 1.0f});
  safe.AddComponent<ads::AdmobBannerOffset>();
  Transform& face = safe.GetTransform();

  // The red flash of a broken tutorial figure, under everything else of the screen.
  Image& red = UiFactory::CreateImage("RedFlash", face, nullptr, {0.85f, 0.12f, 0.10f, 0.38f});
  UiFactory::Rect(red).Stretch(-40.0f);
  red.SetRaycastTarget(false);
  screen._redCanvasGroup.Reset(&red.GetGameObject().AddComponent<CanvasGroup>());
  screen._redCanvasGroup->SetBlocksRaycasts(false);

  // Carving happens under this screen: nothing of it but its buttons may take the finger.
  GameObject& block = UiFactory::CreateObject("BlockPanel", face);
  UiFactory::Rect(block).Stretch();
  screen._blockPanelTransform.Reset(&block);

  // The level's name sits on a dark pill: under it the wallpaper's window is as light as the text.
  Image& levelPill = UiFactory::CreatePlacedImage("LevelPill", face, SpriteLibrary::Get("toast_pill"),
                                                  {0.5f, 1.0f}, {0.0f, -205.0f}, {380.0f, 76.0f});
  UiFactory::Rect(levelPill).SetPivot({0.5f, 0.5f});
  levelPill.SetRaycastTarget(false);
  screen._levelText.Reset(
      &ShadowedLabel(face, "Level", {0.5f, 1.0f}, {0.0f, -170.0f}, {340.0f, 74.0f}, 54, palette::kCream));
  Slider& progress =
      ValueBar(face, "Progress", {0.5f, 1.0f}, {0.0f, -236.0f}, {440.0f, 42.0f}, {0.52f, 0.86f, 0.36f, 1.0f});
  screen._progressViewer._progressSlider.Reset(&progress);

  screen._restartButton.Reset(&RoundIconButton(face, "RestartButton", "round_cream", "icon_restart",
                                               {1.0f, 1.0f}, {-72.0f, -190.0f}, 96.0f));
  screen._skipButton.Reset(&VideoButton(face, "SkipButton", "btn_skip", {0.0f, 0.0f}, {440.0f, 104.0f}));
  UiFactory::Rect(*screen._skipButton).Place({0.5f, 1.0f}, {0.0f, -330.0f}, {440.0f, 104.0f});
  UiFactory::Rect(*screen._skipButton).SetPivot({0.5f, 0.5f});

  // The rotate hint of the tutorial's first step (the main mode's tutorial does not use it).
  GameObject& tutorOne =
      UiFactory::CreateObject("TutorOne", face, {0.5f, 0.0f}, {0.0f, 360.0f}, {600.0f, 120.0f});
  screen._tutorOneTransform.Reset(&tutorOne);
  tutorOne.SetActive(false);
  screen._rotateButton.Reset(&RoundIconButton(face, "RotateButton", "round_blue", "icon_restart",
                                              {0.5f, 0.0f}, {0.0f, 230.0f}, 110.0f));

  // The tutorial's hint under the progress bar, where the skip button would be (the tutorial has
  // none), clear of the needle resting at the bottom and of the banner: three lines fit in every
  // language, shrinking if needed.
  Image& hint = UiFactory::CreatePlacedImage("TutorTwo", face, SpriteLibrary::Get("toast_pill"), {0.5f, 1.0f},
                                             {0.0f, -362.0f}, {640.0f, 176.0f});
  UiFactory::Rect(hint).SetPivot({0.5f, 0.5f});
  hint.SetRaycastTarget(false);
  Text& hintText = GameLabel(hint.GetTransform(), "TutorTwoText", {0.5f, 0.5f}, {0.0f, 2.0f},
                             {560.0f, 150.0f}, 38, palette::kCream);
  hintText.SetLineSpacing(1.05f);
  ScreenKit::Localize(hintText, "tutorial_hint");
  screen._tutorTwoTransform.Reset(&hint.GetGameObject());
  screen._tutorTwoText.Reset(&hintText);
  hint.GetGameObject().SetActive(false);

  // The location strip: filled by the locations once they come; hidden without a location to earn.
  GameObject& strip =
      UiFactory::CreateObject("WallpaperPanel", face, {0.5f, 0.0f}, {0.0f, 60.0f}, {520.0f, 80.0f});
  screen._wallpaperPanelCanvasGroup.Reset(&strip.AddComponent<CanvasGroup>());
  screen._wallpaperPanelCanvasGroup->SetAlpha(0.0f);
  BuildWallpaperStrip(strip.GetTransform(), screen);

  screen._levelKey = "level_n";
  screen._buttonClickAudioClip = "click";
  return root;
}

}  // namespace hc::app::screens
