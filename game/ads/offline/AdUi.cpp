/*
 * Assembles the widgets the offline ads share out of UiFactory pieces, then hands their visible
 * text to HouseAds::UseLanguage. The round button and the badge derive their inner sizes from the
 * one size they are given, so they keep their proportions at different scales.
 */
#include "game/ads/offline/AdUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/offline/HouseAds.h"

namespace hc::ads::offline {

using engine::UiFactory;

engine::Text& AdUi::Label(const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                          glm::vec2 position, glm::vec2 size, const std::string& text, int fontSize,
                          glm::vec4 color) {
  engine::Text& label =
      UiFactory::CreatePlacedText(name, parent, anchor, position, size, text, fontSize, color);
  // Integer division sets the smallest size: a label of 34 may shrink to 17, one of 35 also to 17.
  label.SetBestFit(true, fontSize / 2);
  HouseAds::UseLanguage(label);
  return label;
}

engine::Button& AdUi::PillButton(const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                                 glm::vec2 position, glm::vec2 size, const std::string& label, int fontSize,
                                 glm::vec4 color) {
  // The factory puts the picture on the button itself and the label in a child, which is why the
  // two lookups below differ. Each is checked for null, so a missing part only goes unstyled.
  engine::Button& button = UiFactory::CreateButton(name, parent, engine::SpriteLibrary::Get("button"),
                                                   "<b>" + label + "</b>", fontSize);
  UiFactory::Rect(button).Place(anchor, position, size);
  if (auto* image = button.GetGameObject().GetComponent<engine::Image>()) image->SetColor(color);
  if (auto* text = button.GetGameObject().GetComponentInChildren<engine::Text>()) {
    HouseAds::UseLanguage(*text);
    UiFactory::Rect(*text).Stretch(18.0f);
  }
  return button;
}

engine::Button& AdUi::CloseButton(const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                                  glm::vec2 position, float size) {
  // The built-in label starts empty and the cross is a separate text, named after the button with
  // "Label" appended. For a size of 100 the built-in font is 55 and the cross 62.
  engine::Button& button = UiFactory::CreateButton(name, parent, engine::SpriteLibrary::Get("circle"), "",
                                                   static_cast<int>(size * 0.55f));
  UiFactory::Rect(button).Place(anchor, position, {size, size});
  if (auto* image = button.GetGameObject().GetComponent<engine::Image>())
    image->SetColor({0.0f, 0.0f, 0.0f, 0.55f});
  engine::Text& cross = UiFactory::CreateText(name + "Label", button.GetTransform(), "<b>×</b>",
                                              static_cast<int>(size * 0.62f), kWhite);
  HouseAds::UseLanguage(cross);
  return button;
}

engine::Image& AdUi::Badge(engine::Transform& parent, glm::vec2 anchor, glm::vec2 position, float height) {
  engine::Image& badge =
      UiFactory::CreatePlacedImage("AdBadge", parent, engine::SpriteLibrary::Get("panel_dark"), anchor,
                                   position, {height * 1.9f, height}, {1.0f, 1.0f, 1.0f, 0.85f});
  // With the pivot equal to the anchor, the badge hangs inwards from its corner: anchor {0, 1} and
  // position {6, -4} put its top left corner 6 right of and 4 below the parent's.
  UiFactory::Rect(badge).SetPivot(anchor);
  // The border shrinks with the badge: a height of 26 gives a scale of about 0.41, along with a
  // width of 49.4 and a font of 14.
  badge.SetBorderScale(height / 64.0f);
  // The badge only marks the ad, so it must not take touches meant for what lies under it.
  badge.SetRaycastTarget(false);
  engine::Text& text = UiFactory::CreateText("AdBadgeLabel", badge.GetTransform(),
                                             "<b>" + HouseAds::Localized("ads_label") + "</b>",
                                             static_cast<int>(height * 0.55f), kCream);
  text.SetBestFit(true, static_cast<int>(height * 0.3f));
  UiFactory::Rect(text).Stretch(height * 0.12f);
  HouseAds::UseLanguage(text);
  return badge;
}

// Scales red, green and blue by 1 - by and keeps alpha: with 0.2, a channel of 0.5 becomes 0.4.
// Nothing is clamped, so by is expected between 0 and 1.
glm::vec4 AdUi::Darker(glm::vec4 color, float by) {
  return {color.r * (1.0f - by), color.g * (1.0f - by), color.b * (1.0f - by), color.a};
}

}  // namespace hc::ads::offline
