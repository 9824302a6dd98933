// Screens shown and hidden with their effects: each iteration shows N popups (a quarter each with
// the Scale, Alpha, Animations and None effects; every one a card, a title and two buttons), runs
// one frame, hides them all and runs one more frame. The frames carry the tweens, the routines and
// the interface layout. Compare with BM_UiLayoutAndDraw/200 (bench_engine_ui), one frame of a
// 200-widget screen's layout and quads.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/screens/AnimationObject.h"
#include "game/ui/screens/GUIController.h"
#include "game/ui/screens/GUIScreen.h"

namespace {
using namespace hc::engine;
using hc::ui::GUIScreen;

class BenchScreen : public GUIScreen {};

GUIScreen& BuildPopup(Transform& root, int index) {
  using Effect = GUIScreen::EffectType;
  const Effect effects[] = {Effect::Scale, Effect::Alpha, Effect::Animations, Effect::None};
  GameObject& object = UiFactory::CreateObject("Screen" + std::to_string(index), root);
  UiFactory::Rect(object).Stretch();
  auto& screen = object.AddComponent<BenchScreen>();
  screen.guiLayer = hc::ui::ScreenLayer::Popup;
  screen.offsetZ = index % 7;
  screen.appearEffect = screen.fadeEffect = effects[index % 4];
  screen.canvasGroup.Reset(&object.AddComponent<CanvasGroup>());
  Image& card = UiFactory::CreatePlacedImage("Card", object.GetTransform(), SpriteLibrary::Get("popup_frame"),
                                             {0.5f, 0.5f}, {0, 0}, {560, 480});
  screen.panelScreenTransform.Reset(&UiFactory::Rect(card));
  UiFactory::CreatePlacedText("Title", card.GetTransform(), {0.5f, 1}, {0, -60}, {440, 70}, "<b>Title</b>",
                              50, {0.34f, 0.18f, 0.08f, 1});
  for (int b = 0; b < 2; ++b) {
    Button& button = UiFactory::CreateButton("Button" + std::to_string(b), card.GetTransform(),
                                             SpriteLibrary::Get(b ? "pill_green" : "pill_red"), "OK", 40);
    UiFactory::Rect(button).Place({0.5f, 0.5f}, {b ? 130.0f : -130.0f, -150.0f}, {240, 110});
    if (screen.appearEffect == Effect::Animations) {
      auto& slide = button.GetGameObject().AddComponent<hc::ui::AnimationObject>();
      slide._showState = {0.3f + 0.1f * b, {b ? 130.0f : -130.0f, -150.0f}, Ease::OutBack};
      slide._hideState = {0.3f + 0.1f * b, {b ? 130.0f : -130.0f, -900.0f}, Ease::InBack};
      screen._animationObjectList.emplace_back(&slide);
    }
  }
  return screen;
}

void BM_ScreenShowHide(benchmark::State& state) {
  Log::SetEcho(false);
  FileSystem::SetContentDir(HC_BENCH_CONTENT_DIR);
  Engine engine;
  Application::Info().screenWidth = 540;
  Application::Info().screenHeight = 960;
  engine.AddSystem<TweenManager>();
  engine.AddSystem<UiSystem>();
  GameObject& canvas = UiFactory::CreateCanvas("Canvas");
  GameObject& root = UiFactory::CreateObject("Screens", canvas.GetTransform());
  UiFactory::Rect(root).Stretch();
  auto& controller = root.AddComponent<hc::ui::GUIController>();
  std::vector<GUIScreen*> screens;
  for (int i = 0; i < state.range(0); ++i) {
    GUIScreen& screen = BuildPopup(root.GetTransform(), i);
    controller.currentScreens.emplace_back(&screen);
    screens.push_back(&screen);
  }
  engine.RunFrame(1.0 / 60.0);  // the controller starts and shows them once
  for (auto _ : state) {
    for (GUIScreen* screen : screens) controller.ShowScreen(*screen);
    engine.RunFrame(1.0 / 60.0);
    for (GUIScreen* screen : screens) controller.HideScreen(*screen);
    engine.RunFrame(1.0 / 60.0);
  }
  state.counters["tweens"] = static_cast<double>(engine.GetSystem<TweenManager>()->ActiveCount());
}
BENCHMARK(BM_ScreenShowHide)->Arg(50);

}  // namespace

BENCHMARK_MAIN();
