#include "engine/ui/UiFactory.h"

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
    if (sprite->HasBorder()) image.SetType(Image::Type::Sliced);
    image.SetSprite(std::move(sprite));
  }
  image.SetColor(color);
  return image;
}

Text& UiFactory::CreateText(const std::string& name, Transform& parent, const std::string& text, int size,
                            glm::vec4 color, TextAnchor alignment) {
  GameObject& go = CreateObject(name, parent);
  go.GetComponent<RectTransform>()->Stretch();
  Text& t = go.AddComponent<Text>();
  t.SetText(text);
  t.SetFontSize(size);
  t.SetColor(color);
  t.SetAlignment(alignment);
  t.SetRaycastTarget(false);
  return t;
}

Button& UiFactory::CreateButton(const std::string& name, Transform& parent, std::shared_ptr<Sprite> sprite,
                                const std::string& label, int labelSize, glm::vec4 labelColor) {
  Image& image = CreateImage(name, parent, std::move(sprite));
  Button& button = image.GetGameObject().AddComponent<Button>();
  button.SetTargetGraphic(&image);
  if (!label.empty()) {
    Text& t = CreateText(name + "Label", image.GetTransform(), label, labelSize, labelColor);
    t.SetBestFit(true, labelSize / 2);
    t.GetGameObject().GetComponent<RectTransform>()->Stretch(12.0f);
  }
  return button;
}

}  // namespace hc::engine
