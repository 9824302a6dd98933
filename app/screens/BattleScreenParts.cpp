/*
 * Builds two compound pieces of battle interface from the shared kit: a racer's plate with face,
 * name and progress bar, and a button that shows a price in coins. Both hand back the parts that
 * change during play, while the objects themselves stay in the parent's tree.
 */
#include "app/screens/BattleScreenParts.h"

#include "app/screens/GameScreenParts.h"
#include "app/screens/ScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace hc::app::screens {
namespace {
using namespace hc::engine;
// Widths inside the plate derive from this size, but the offsets are fixed numbers and need
// checking when it changes.
constexpr glm::vec2 kPlate{316.0f, 136.0f};
}  // namespace

// The returned pointers refer to objects under the plate and are valid only as long as it lives.
RacePlate MakeRacePlate(Transform& parent, const std::string& name, const std::string& avatar,
                        glm::vec2 anchor, glm::vec2 position, glm::vec4 fill) {
  Image& plate =
      UiFactory::CreatePlacedImage(name, parent, SpriteLibrary::Get("toast_pill"), anchor, position, kPlate);
  UiFactory::Rect(plate).SetPivot({0.5f, 0.5f});
  plate.SetRaycastTarget(false);
  Transform& t = plate.GetTransform();
  Image& face = ScreenKit::Icon(t, avatar, {0.0f, 0.0f}, {70.0f, 70.0f});
  UiFactory::Rect(face).Place({0.0f, 1.0f}, {48.0f, -44.0f}, {70.0f, 70.0f});
  UiFactory::Rect(face).SetPivot({0.5f, 0.5f});
  RacePlate out;
  // The name box starts at 92, past the face that ends at 83, and is 316 - 112 = 204 wide, which
  // leaves 20 before the plate's right edge.
  out.name = &GameLabel(t, name + "Name", {0.0f, 1.0f}, {92.0f, -44.0f}, {kPlate.x - 112.0f, 48.0f}, 32,
                        palette::kCream);
  UiFactory::Rect(*out.name).SetPivot({0.0f, 0.5f});
  out.name->SetAlignment(TextAnchor::MiddleLeft);
  // A name is one line: a long one shrinks rather than breaking in two.
  out.name->SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
  out.name->SetBestFit(true, 13);
  // A light groove under the bar: the bar's own back is made for the table and vanishes on the card.
  Image& groove = UiFactory::CreatePlacedImage(name + "Groove", t, SpriteLibrary::Get("bar_fill"),
                                               {0.5f, 0.0f}, {0.0f, 34.0f}, {kPlate.x - 36.0f, 36.0f});
  UiFactory::Rect(groove).SetPivot({0.5f, 0.5f});
  groove.SetColor({1.0f, 0.94f, 0.84f, 0.30f});
  groove.SetRaycastTarget(false);
  // At 276 by 32 over a groove of 280 by 36, the bar leaves a rim of 2 all round.
  out.progress =
      &ValueBar(t, name + "Progress", {0.5f, 0.0f}, {0.0f, 34.0f}, {kPlate.x - 40.0f, 32.0f}, fill);
  UiFactory::Rect(*out.progress).SetPivot({0.5f, 0.5f});
  return out;
}

// The price pointer is optional; pass null when the text will not change. The width must exceed
// 130, or no room is left for the price.
Button& PriceButton(Transform& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                    Text** price) {
  Button& button =
      ScreenKit::MakeButton(parent, name, "battle_tickets_title", ButtonStyle::Warning, position, size);
  // The kit's caption gives way to the coin and the price.
  for (const char* part : {"Label", "Shadow"})
    if (Transform* text = button.GetTransform().Find(name + part)) text->GetGameObject().SetActive(false);
  // The coin's middle stays 62 from the left edge at any width: a button 300 wide gives -150 + 62
  // = -88.
  ScreenKit::Icon(button.GetTransform(), "coin", {-size.x * 0.5f + 62.0f, 6.0f}, {64.0f, 64.0f});
  Text& label = GameLabel(button.GetTransform(), name + "Price", {0.5f, 0.5f}, {28.0f, 6.0f},
                          {size.x - 130.0f, size.y * 0.55f}, ScreenKit::kButtonTextSize, palette::kCream);
  if (price) *price = &label;
  return button;
}

}  // namespace hc::app::screens
