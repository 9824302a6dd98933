#include "app/scenes/BootScene.h"

#include "app/scenes/LoadingLook.h"
#include "app/scenes/SpineScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiFactory.h"
#include "game/core/Bootstrapper.h"
#include "game/core/BootstrapperConfig.h"
#include "game/core/BootstrapperFakeLoading.h"

namespace hc::app {
namespace {
using namespace hc::engine;

// Room kept at the right of the groove so the honey is never narrower than its rounded ends.
constexpr float kFillNub = 30.0f;

core::BootstrapperFakeLoading& BuildBar() {
  GameObject& canvas = UiFactory::CreateCanvas("BootCanvas", 0);
  GameObject& root = UiFactory::CreateObject("BootstrapperFakeLoading", canvas.GetTransform());
  UiFactory::Rect(root).Stretch();
  const LoadingLook look = BuildLoadingLook(root.GetTransform());

  GameObject& area = UiFactory::CreateObject("FillArea", look.barGroove->GetTransform());
  RectTransform& areaRect = UiFactory::Rect(area);
  areaRect.Stretch(7.0f);
  areaRect.SetPivot({0.0f, 0.5f});
  areaRect.SetSizeDelta(areaRect.SizeDelta() - glm::vec2(kFillNub, 0.0f));
  areaRect.SetAnchoredPosition({7.0f, 0.0f});
  Image& fill = UiFactory::CreateImage("Fill", area.GetTransform(), SpriteLibrary::Get("loading_bar_fill"));
  fill.SetRaycastTarget(false);
  RectTransform& fillRect = UiFactory::Rect(fill);
  fillRect.SetPivot({0.0f, 0.5f});
  fillRect.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
  fillRect.SetSizeDelta({kFillNub, 0.0f});
  fillRect.SetAnchoredPosition({0.0f, 0.0f});

  Slider& slider = look.barGroove->GetGameObject().AddComponent<Slider>();
  slider.SetFillRect(&fillRect);
  slider.SetInteractable(false);  // it shows progress; nobody drags it
  ColorBlock colors = slider.Colors();
  colors.disabled = glm::vec4(1.0f);  // not greyed out for that
  slider.SetColors(colors);
  slider.SetValueWithoutNotify(0.0f);

  auto& bar = root.AddComponent<core::BootstrapperFakeLoading>();
  bar._loadSlider.Reset(&slider);
  bar._fakeTimeValue = 1.8f;
  bar._stopTimeValue = 1.2f;
  return bar;
}

}  // namespace

void BuildBootScene(Scene&) {
  AddManagersCreator();
  auto& bootstrapper = GameObject::Create("Bootstrapper").AddComponent<core::Bootstrapper>();
  // The content check refuses to start without a valid one, so a missing asset here means a
  // broken install; the boot then logs it and stays.
  bootstrapper._bootstrapperConfig =
      Resources::Load<core::BootstrapperConfig>(core::BootstrapperConfig::kAssetName);
  bootstrapper._bootstrapperFakeLoading.Reset(&BuildBar());
}

}  // namespace hc::app
