/*
 * Builds the loading screen's widgets and hooks the screen into a scene. A scene builder calls
 * AddFakeLoading, which registers BuildScreen under the template's name, puts that name in the
 * screen manager's list and returns a new controller. BuildScreen is left as a callback for the
 * template registry, and it hands the bar's fill image to the screen component.
 */
#include "app/scenes/FakeLoadingScreen.h"

#include <algorithm>

#include "app/scenes/LoadingLook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiFactory.h"
#include "game/core/FakeLoadingController.h"
#include "game/core/ScreenFakeLoading.h"
#include "game/ui/screens/GUIController.h"

namespace hc::app {
namespace {
using namespace hc::engine;

GameObject& BuildScreen(Transform* parent) {
  GameObject& root = parent ? UiFactory::CreateObject(kScreenFakeLoadingTemplate, *parent)
                            : UiFactory::CreateCanvas(kScreenFakeLoadingTemplate, 30);
  UiFactory::Rect(root).Stretch();
  const LoadingLook look = BuildLoadingLook(root.GetTransform());

  Image& fill =
      UiFactory::CreateImage("Fill", look.barGroove->GetTransform(), SpriteLibrary::Get("loading_bar_fill"));
  UiFactory::Rect(fill).Stretch(7.0f);
  fill.SetType(Image::Type::Filled);
  fill.SetFillMethod(Image::FillMethod::Horizontal);
  fill.SetFillOrigin(Image::Left);
  // The bar starts empty and grows from the left: an amount of 0.25 would show its leftmost
  // quarter.
  fill.SetFillAmount(0.0f);
  fill.SetRaycastTarget(false);

  auto& screen = root.AddComponent<core::ScreenFakeLoading>();
  // Above the menus and the top bar it hands over to, under the quit popup.
  screen.guiLayer = ui::ScreenLayer::Popup;
  screen.offsetZ = 99;
  screen.appearEffect = ui::GUIScreen::EffectType::None;
  screen.fadeEffect = ui::GUIScreen::EffectType::None;
  screen._loadImage.Reset(&fill);
  return root;
}

}  // namespace

void RegisterFakeLoadingTemplate() {
  if (!Templates::Has(kScreenFakeLoadingTemplate))
    Templates::Register(kScreenFakeLoadingTemplate, BuildScreen);
}

core::FakeLoadingController& AddFakeLoading(ui::GUIController& screens) {
  RegisterFakeLoadingTemplate();
  auto& prefabs = screens.screenPrefabs;
  // The name is added once, so a second call for the same manager doesn't list the screen twice.
  // The controller has no such check: each call creates another.
  if (std::find(prefabs.begin(), prefabs.end(), kScreenFakeLoadingTemplate) == prefabs.end())
    prefabs.emplace_back(kScreenFakeLoadingTemplate);
  return GameObject::Create("FakeLoadingController").AddComponent<core::FakeLoadingController>();
}

}  // namespace hc::app
