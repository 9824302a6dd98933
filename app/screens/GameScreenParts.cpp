/*
 * Makes the widgets that several game screens share: round icon buttons, video buttons, value
 * bars, labels and the bonus strip. Each function creates its objects under the given parent and
 * returns the component the caller goes on to use. Labels with a shadow consist of two texts;
 * callers write to the front one, and a small component copies the words to the other at the end
 * of the frame.
 */
#include "app/screens/GameScreenParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/ui/ButtonSquash.h"

namespace hc::app::screens {
namespace {
using namespace hc::engine;

// Hovering and selection leave the picture untinted, and a press darkens it only to 0.92, as the
// squash already shows the press.
void PlainColors(Selectable& selectable) {
  ColorBlock colors;
  colors.highlighted = colors.selected = glm::vec4(1.0f);
  colors.pressed = {0.92f, 0.92f, 0.92f, 1.0f};
  colors.disabled = {0.7f, 0.7f, 0.7f, 0.8f};
  selectable.SetColors(colors);
}

// The shadow copies what the game writes into its label, in the frame it changes.
class ShadowMirror : public Component {
 public:
  Handle<Text> from, to;
  // Runs after the ordinary updates, so text written during them reaches the shadow before the
  // frame is drawn. The copy goes one way only: text set on the shadow is overwritten. If either
  // text is gone, nothing happens, and equal texts are left alone to spare a new layout every
  // frame.
  void LateUpdate() override {
    Text* f = from.Get();
    Text* t = to.Get();
    if (!f || !t || f->GetText() == t->GetText()) return;
    t->SetText(f->GetText());
  }
};

}  // namespace

Button& RoundIconButton(Transform& parent, const std::string& name, const std::string& face,
                        const std::string& icon, glm::vec2 anchor, glm::vec2 position, float size) {
  Button& button = UiFactory::CreateButton(name, parent, SpriteLibrary::Get(face), "");
  RectTransform& rect = UiFactory::Rect(button);
  rect.Place(anchor, position, {size, size});
  rect.SetPivot({0.5f, 0.5f});  // `position` is the button's centre
  PlainColors(button);
  button.GetGameObject().AddComponent<ui::ButtonSquash>();
  // The icon takes 0.62 of the diameter, so a button of 100 gets an icon of 62, raised by 4.
  Image& mark = ScreenKit::Icon(button.GetTransform(), icon, {0.0f, 4.0f}, {size * 0.62f, size * 0.62f});
  mark.SetRaycastTarget(false);
  return button;
}

// Takes the kit's button and makes room for a play mark. For a size of 420 by 112, `mark` is 56:
// the caption moves right by 42 and loses 84 in width, so its left edge moves in by 84 while the
// right edge stays. The icon is 67.2 wide and starts 30 from the button's left edge.
Button& VideoButton(Transform& parent, const std::string& name, const std::string& key, glm::vec2 position,
                    glm::vec2 size, Text** label) {
  Button& button = ScreenKit::MakeButton(parent, name, key, ButtonStyle::Info, position, size);
  // The kit centres its caption; make room on the left for the play mark.
  const float mark = size.y * 0.5f;
  // Relies on the kit naming the two texts after the button with these endings. Both get the same
  // change, or the shadow would no longer lie under the caption.
  for (const char* part : {"Label", "Shadow"})
    if (Transform* text = button.GetTransform().Find(name + part)) {
      RectTransform& rect = UiFactory::Rect(text->GetGameObject());
      rect.SetAnchoredPosition(rect.AnchoredPosition() + glm::vec2(mark * 0.75f, 0.0f));
      rect.SetSizeDelta(rect.SizeDelta() - glm::vec2(mark * 1.5f, 0.0f));
      // The captions of video buttons run long in German and Russian ("Level überspringen").
      if (Text* t = text->GetGameObject().GetComponent<Text>())
        t->SetBestFit(true, ScreenKit::kButtonTextSize / 2);
    }
  ScreenKit::Icon(button.GetTransform(), "icon_video", {-size.x * 0.5f + 30.0f + mark * 0.6f, 6.0f},
                  {mark * 1.2f, mark * 1.2f});
  Transform* caption = button.GetTransform().Find(name + "Label");
  Transform* shadow = button.GetTransform().Find(name + "Shadow");
  if (caption && shadow) {
    auto& mirror = button.GetGameObject().AddComponent<ShadowMirror>();
    mirror.from.Reset(caption->GetGameObject().GetComponent<Text>());
    mirror.to.Reset(shadow->GetGameObject().GetComponent<Text>());
  }
  // `label` may be null. If no caption is found, the caller's pointer is left as it was, so it
  // should be initialised beforehand.
  if (label && caption) *label = caption->GetGameObject().GetComponent<Text>();
  return button;
}

// A slider used only as a display. It can't be dragged, which puts it in the disabled state, so
// the disabled colour is set to white to keep the bar from looking greyed out.
Slider& ValueBar(Transform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                 glm::vec2 size, glm::vec4 fill) {
  Image& back =
      UiFactory::CreatePlacedImage(name, parent, SpriteLibrary::Get("bar_back"), anchor, position, size);
  back.SetRaycastTarget(false);
  Slider& slider = back.GetGameObject().AddComponent<Slider>();
  slider.SetInteractable(false);
  ColorBlock colors;
  colors.disabled = glm::vec4(1.0f);
  slider.SetColors(colors);
  GameObject& area = UiFactory::CreateObject(name + "FillArea", back.GetTransform());
  UiFactory::Rect(area).Stretch(5.0f);
  Image& bar =
      UiFactory::CreateImage(name + "Fill", area.GetTransform(), SpriteLibrary::Get("bar_fill"), fill);
  RectTransform& rect = UiFactory::Rect(bar);
  // The fill starts at the left edge with no width and the full height of the area; from then on
  // the slider sizes it by its value.
  rect.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
  rect.SetPivot({0.0f, 0.5f});
  rect.SetSizeDelta({0.0f, 0.0f});
  bar.SetRaycastTarget(false);
  slider.SetFillRect(&rect);
  // Sets the empty state without calling listeners, as nothing has changed for the game yet.
  slider.SetValueWithoutNotify(0.0f);
  return slider;
}

// The text starts empty for the game to write and may shrink to half its size, rounded down: 45
// gives 22. The language is the one current at creation.
Text& GameLabel(Transform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                glm::vec2 size, int fontSize, glm::vec4 color) {
  Text& text = UiFactory::CreatePlacedText(name, parent, anchor, position, size, "", fontSize, color);
  text.SetBestFit(true, fontSize / 2);
  text.SetLanguage(localization::ZLocalizationManager::Instance().CurrentLanguage());
  return text;
}

// Returns the front text, the only one to write to. The shadow is created first, 3 units lower,
// and the mirror on the holder keeps its words the same.
Text& ShadowedLabel(Transform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                    glm::vec2 size, int fontSize, glm::vec4 color) {
  GameObject& holder = UiFactory::CreateObject(name, parent, anchor, position, size);
  Text& shadow = GameLabel(holder.GetTransform(), name + "Shadow", {0.5f, 0.5f}, {0.0f, -3.0f}, size,
                           fontSize, {0.20f, 0.10f, 0.04f, 0.55f});
  Text& text =
      GameLabel(holder.GetTransform(), name + "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, size, fontSize, color);
  auto& mirror = holder.AddComponent<ShadowMirror>();
  mirror.from.Reset(&text);
  mirror.to.Reset(&shadow);
  return text;
}

// Builds the strip with a moving pointer and appends one entry per coloured zone to `zones`,
// without clearing it first. The entries hold the same bounds the cells are drawn with, so a
// slider value of 0.5 puts the pointer on the x5 cell and also falls in its range, 0.38 to 0.62.
engine::Slider& MultiplierStrip(engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                                std::vector<ui::ScreenWin::BonusPanelInfo>& zones) {
  using namespace hc::engine;
  struct Zone {
    float from, to;
    int multiplier;
    glm::vec4 colour;
  };
  // The zones must cover 0 to 1 without a gap, or some pointer positions would have no multiplier.
  // Neighbours share their bound, so a value of exactly 0.16 fits both x2 and x3.
  static constexpr Zone kZones[] = {
      {0.00f, 0.16f, 2, {1.00f, 0.84f, 0.47f, 1.0f}}, {0.16f, 0.38f, 3, {1.00f, 0.63f, 0.24f, 1.0f}},
      {0.38f, 0.62f, 5, {0.45f, 0.80f, 0.32f, 1.0f}}, {0.62f, 0.84f, 3, {1.00f, 0.63f, 0.24f, 1.0f}},
      {0.84f, 1.00f, 2, {1.00f, 0.84f, 0.47f, 1.0f}},
  };
  GameObject& strip = UiFactory::CreateObject("BonusSlider", parent, {0.5f, 0.5f}, position, size);
  for (const Zone& zone : kZones) {
    Image& cell =
        UiFactory::CreateImage("Zone", strip.GetTransform(), SpriteLibrary::Get("zone_cell"), zone.colour);
    RectTransform& rect = UiFactory::Rect(cell);
    rect.SetAnchors({zone.from, 0.0f}, {zone.to, 1.0f});
    // Leaves 4 units between cells. On a strip 540 wide the narrowest zone is 0.16 * 540 - 4 =
    // 82.4, just enough for the 80 wide label.
    rect.SetSizeDelta({-4.0f, 0.0f});
    cell.SetRaycastTarget(false);
    Text& label = ScreenKit::Label(cell.GetTransform(), "ZoneLabel", "", {0.0f, 2.0f}, {80.0f, 56.0f},
                                   zone.multiplier >= 5 ? 40 : 34, palette::kCocoa);
    label.SetText("<b>x" + std::to_string(zone.multiplier) + "</b>");
    zones.push_back({Handle<Text>(&label), {zone.from, zone.to}, zone.multiplier});
  }
  Slider& slider = strip.AddComponent<Slider>();
  slider.SetInteractable(false);
  ColorBlock plain;
  plain.disabled = glm::vec4(1.0f);
  slider.SetColors(plain);
  GameObject& area = UiFactory::CreateObject("PointerArea", strip.GetTransform());
  UiFactory::Rect(area).Stretch();
  Image& pointer =
      UiFactory::CreateImage("Pointer", area.GetTransform(), SpriteLibrary::Get("slider_pointer"));
  RectTransform& pointerRect = UiFactory::Rect(pointer);
  pointerRect.SetSizeDelta({52.0f, 60.0f});
  pointerRect.SetPivot({0.5f, 0.0f});
  // The offset follows the strip's height: 76 gives 38 - 14 = 24.
  pointerRect.SetAnchoredPosition({0.0f, size.y * 0.5f - 14.0f});
  pointer.SetRaycastTarget(false);
  slider.SetHandleRect(&pointerRect);
  return slider;
}

}  // namespace hc::app::screens
