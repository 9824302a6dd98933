#pragma once
// Short-hands for building interface trees in code (scene builders, templates, tests): each makes
// an object with a RectTransform under its parent and the usual widget wiring.
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/TextLayout.h"

namespace hc::engine {

class Button;
class GameObject;
class Component;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;

class UiFactory {
 public:
  // A root canvas over the whole screen.
  static GameObject& CreateCanvas(const std::string& name, int sortOrder = 0);
  // A plain rectangle anchored at `anchor` of the parent, pivot there too.
  static GameObject& CreateObject(const std::string& name, Transform& parent, glm::vec2 anchor = {0.5f, 0.5f},
                                  glm::vec2 position = {0.0f, 0.0f}, glm::vec2 size = {100.0f, 100.0f});
  static Image& CreateImage(const std::string& name, Transform& parent, std::shared_ptr<Sprite> sprite,
                            glm::vec4 color = glm::vec4(1.0f));
  // An image placed like CreateObject.
  static Image& CreatePlacedImage(const std::string& name, Transform& parent, std::shared_ptr<Sprite> sprite,
                                  glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                                  glm::vec4 color = glm::vec4(1.0f));
  // A label filling its parent.
  static Text& CreateText(const std::string& name, Transform& parent, const std::string& text, int size,
                          glm::vec4 color = glm::vec4(1.0f), TextAnchor alignment = TextAnchor::MiddleCenter);
  // A label of its own size, placed like CreateObject.
  static Text& CreatePlacedText(const std::string& name, Transform& parent, glm::vec2 anchor,
                                glm::vec2 position, glm::vec2 size, const std::string& text, int fontSize,
                                glm::vec4 color = glm::vec4(1.0f),
                                TextAnchor alignment = TextAnchor::MiddleCenter);
  // A sliced-sprite button with a centred label child named "<name>Label" (no label when empty).
  static Button& CreateButton(const std::string& name, Transform& parent, std::shared_ptr<Sprite> sprite,
                              const std::string& label, int labelSize = 40,
                              glm::vec4 labelColor = glm::vec4(1.0f));

  // The RectTransform of an object made here (or of any interface object): a missing one is a
  // programmer error.
  static RectTransform& Rect(GameObject& object);
  static RectTransform& Rect(Component& component);
};

}  // namespace hc::engine
