/*
 * Registers the builders of the shared quit popup and toast by name, together with the game, menu
 * and scenery templates, and makes the canvas and controller that show them. A scene refers to its
 * screens by name, so registration has to run before a controller looks those names up.
 */
#include "app/screens/ScreenTemplates.h"

#include "app/screens/GameScreenTemplates.h"
#include "app/screens/MenuScreenTemplates.h"
#include "app/screens/QuitPopupTemplate.h"
#include "app/screens/SceneryScreens.h"
#include "app/screens/ToastTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/screens/GUIController.h"

namespace hc::app::screens {

namespace {
// Above the heads-up display (10), below anything that must cover the whole game.
constexpr int kScreensCanvasOrder = 20;
}  // namespace

void RegisterScreenTemplates() {
  engine::Templates::Register(kQuitPopupTemplate, BuildQuitPopup);
  engine::Templates::Register(kToastTemplate, BuildToast);
  RegisterGameScreenTemplates();
  RegisterMenuScreenTemplates();
  RegisterSceneryScreenTemplates();
}

ui::GUIController& AddScreenController(std::vector<std::string> templates) {
  engine::GameObject& canvas = engine::UiFactory::CreateCanvas("ScreensCanvas", kScreensCanvasOrder);
  engine::GameObject& root = engine::UiFactory::CreateObject("Screens", canvas.GetTransform());
  // Fills the canvas, so that screens placed under this root have the whole area to lay themselves
  // out in.
  engine::UiFactory::Rect(root).Stretch();
  auto& controller = root.AddComponent<ui::GUIController>();
  controller.screensRoot.Reset(&root.GetTransform());
  // Only names are handed over here; this function builds no screen itself.
  controller.screenPrefabs = std::move(templates);
  return controller;
}

}  // namespace hc::app::screens
