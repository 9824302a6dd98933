/*
 * Builds interface objects in layers: CreateObject makes the placed rectangle, CreateImage and
 * CreateText add a graphic to it, and CreateButton combines both. The placed variants reuse the
 * plain ones and then overwrite their rectangle. Objects other than canvases need a parent, and
 * callers get references to the new component or object.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace hc::engine {

GameObject& UiFactory::CreateCanvas(const std::string& name, int sortOrder) {
  GameObject& go = GameObject::Create(name);
  go.AddComponent<RectTransform>();
  go.AddComponent<Canvas>().SetSortOrder(sortOrder);
  return go;
}

// The local position is zeroed before Place, which then sets the rectangle from the anchor,
// position and size.
GameObject& UiFactory::CreateObject(const std::string& name, Transform& parent, glm::vec2 anchor,
                                    glm::vec2 position, glm::vec2 size) {
  GameObject& go = GameObject::Create(name, &parent);
  go.GetTransform().SetLocalPosition(glm::vec3(0.0f));
  go.AddComponent<RectTransform>().Place(anchor, position, size);
  return go;
}

Image& UiFactory::CreateImage(const std::string& name, Transform& parent, std::shared_ptr<Sprite> sprite,
                              glm::vec4 color) {
  GameObject& go = CreateObject(name, parent);
  Image& image = go.AddComponent<Image>();
  if (sprite) {
    // The border has to be read before the move on the next line, which leaves the local pointer
    // empty. A null sprite skips both steps, leaving a plain image with just its colour.
    if (sprite->HasBorder()) image.SetType(Image::Type::Sliced);
    image.SetSprite(std::move(sprite));
  }
  image.SetColor(color);
  return image;
}

Image& UiFactory::CreatePlacedImage(const std::string& name, Transform& parent,
                                    std::shared_ptr<Sprite> sprite, glm::vec2 anchor, glm::vec2 position,
                                    glm::vec2 size, glm::vec4 color) {
  Image& image = CreateImage(name, parent, std::move(sprite), color);
  Rect(image).Place(anchor, position, size);
  return image;
}

Text& UiFactory::CreateText(const std::string& name, Transform& parent, const std::string& text, int size,
                            glm::vec4 color, TextAnchor alignment) {
  GameObject& go = CreateObject(name, parent);
  Rect(go).Stretch();
  Text& t = go.AddComponent<Text>();
  t.SetText(text);
  t.SetFontSize(size);
  t.SetColor(color);
  t.SetAlignment(alignment);
  // A label doesn't take the pointer itself, so it can't block the button image it covers.
  t.SetRaycastTarget(false);
  return t;
}

Text& UiFactory::CreatePlacedText(const std::string& name, Transform& parent, glm::vec2 anchor,
                                  glm::vec2 position, glm::vec2 size, const std::string& text, int fontSize,
                                  glm::vec4 color, TextAnchor alignment) {
  Text& t = CreateText(name, parent, text, fontSize, color, alignment);
  Rect(t).Place(anchor, position, size);
  return t;
}

Button& UiFactory::CreateButton(const std::string& name, Transform& parent, std::shared_ptr<Sprite> sprite,
                                const std::string& label, int labelSize, glm::vec4 labelColor) {
  // The button sits on the image's own object and uses that image as its target graphic; the label
  // is a child of it.
  Image& image = CreateImage(name, parent, std::move(sprite));
  Button& button = image.GetGameObject().AddComponent<Button>();
  button.SetTargetGraphic(&image);
  if (!label.empty()) {
    Text& t = CreateText(name + "Label", image.GetTransform(), label, labelSize, labelColor);
    // The label may shrink to half its size, so 40 goes down to 20 at the least. Size 1 halves to
    // 0, which SetBestFit raises to 1.
    t.SetBestFit(true, labelSize / 2);
    // Replaces the plain stretch from CreateText with one that passes 12 as its margin argument.
    Rect(t).Stretch(12.0f);
  }
  return button;
}

RectTransform& UiFactory::Rect(GameObject& object) {
  RectTransform* rect = object.GetComponent<RectTransform>();
  HC_ASSERT(rect, "an interface object carries a RectTransform");
  return *rect;
}

RectTransform& UiFactory::Rect(Component& component) {
  return Rect(component.GetGameObject());
}

}  // namespace hc::engine
