/*
 * Lays out a loading screen under a given root: background, glowing logo, title, loading line, bar
 * groove and tip card, each at a fixed place. Nothing here animates or tracks progress. Only the
 * groove is handed back, because the caller puts the moving fill inside it. The product name is
 * written in directly, while the loading line and the tip take their words from localisation keys.
 */
#include "app/scenes/LoadingLook.h"

#include <glm/vec4.hpp>

#include "app/screens/ScreenKit.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace hc::app {
namespace {
using namespace hc::engine;

using screens::palette::kCocoa;
using screens::palette::kCream;

// Under cocoa letters a light edge below reads as letters pressed into the wax.
const glm::vec4 kWaxEdge{1.0f, 0.95f, 0.78f, 0.85f};

// A cocoa label with a light edge under it, so it reads on the bright honey.
Text& EmbossedText(const std::string& name, Transform& parent, glm::vec2 position, glm::vec2 size,
                   int fontSize, const std::string& key, const std::string& text) {
  GameObject& holder = UiFactory::CreateObject(name, parent, {0.5f, 0.5f}, position, size);
  Text* labels[2] = {};
  // The edge is made first and the cocoa copy second, so that siblings drawn in order put the
  // letters on top. The edge hangs 3 units lower and shows as a rim beneath them.
  for (int i = 0; i < 2; ++i) {
    const bool shadow = i == 0;
    Text& label = UiFactory::CreateText(shadow ? name + "Shadow" : name + "Text", holder.GetTransform(), text,
                                        fontSize, shadow ? kWaxEdge : kCocoa);
    if (shadow) UiFactory::Rect(label).SetAnchoredPosition({0.0f, -3.0f});
    // Both copies get the same size limits, so they shrink alike and stay aligned: the title's 104
    // may fall to 52, the loading line's 44 to 22.
    label.SetBestFit(true, fontSize / 2);
    // An empty key leaves the text as passed, which the product name relies on. Otherwise both
    // copies take the same key, so edge and letters show the same words.
    if (!key.empty()) screens::ScreenKit::Localize(label, key, true);
    labels[i] = &label;
  }
  return *labels[1];
}

}  // namespace

LoadingLook BuildLoadingLook(Transform& root) {
  // Big enough to cover any portrait window without stretching the honeycomb pattern.
  Image& background = UiFactory::CreatePlacedImage("Background", root, SpriteLibrary::Get("background"),
                                                   {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 1600.0f});
  background.SetRaycastTarget(true);  // the loading screen takes every touch meant for the scene behind

  Image& glow = UiFactory::CreatePlacedImage("LogoGlow", root, SpriteLibrary::Get("loading_glow"),
                                             {0.5f, 0.5f}, {0.0f, 200.0f}, {640.0f, 640.0f});
  glow.SetRaycastTarget(false);
  Image& logo = UiFactory::CreatePlacedImage("Logo", root, SpriteLibrary::Get("logo_honeycomb"), {0.5f, 0.5f},
                                             {0.0f, 200.0f}, {400.0f, 400.0f});
  logo.SetRaycastTarget(false);

  Text& title = EmbossedText("Title", root, {0.0f, -70.0f}, {640.0f, 120.0f}, 104, "",
                             "<b>" + Application::ProductName() + "</b>");
  title.SetRichText(true);

  EmbossedText("Loading", root, {0.0f, -230.0f}, {560.0f, 60.0f}, 44, "loading", "");

  Image& groove = UiFactory::CreatePlacedImage("Bar", root, SpriteLibrary::Get("loading_bar_back"),
                                               {0.5f, 0.5f}, {0.0f, -310.0f}, {560.0f, 64.0f});
  groove.SetRaycastTarget(false);

  Image& tipCard = UiFactory::CreatePlacedImage("TipCard", root, SpriteLibrary::Get("panel_dark"),
                                                {0.5f, 0.0f}, {0.0f, 120.0f}, {620.0f, 130.0f});
  tipCard.SetRaycastTarget(false);
  // The tip is a child of the card and keeps a margin of 22 inside it; a long tip shrinks from 32
  // down to 20.
  Text& tip = UiFactory::CreateText("TipText", tipCard.GetTransform(), "", 32, kCream);
  UiFactory::Rect(tip).Stretch(22.0f);
  tip.SetBestFit(true, 20);
  screens::ScreenKit::Localize(tip, "loading_tip");

  // The pointer leads into the hierarchy just built, so it is good only while the objects under
  // the root live.
  return {&UiFactory::Rect(groove)};
}

}  // namespace hc::app
