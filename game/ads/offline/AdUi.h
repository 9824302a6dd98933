#pragma once
// The look the offline network's ads share: cream cards, candy buttons in the ad's accent, the
// small "Ad" badge every ad wears.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace hc::engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace hc::engine

namespace hc::ads::offline {

class AdUi {
 public:
  static constexpr glm::vec4 kCream{1.0f, 0.97f, 0.90f, 1.0f};
  static constexpr glm::vec4 kBrown{0.36f, 0.20f, 0.09f, 1.0f};
  static constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

  // A label of its own rectangle, best-fit down to half its size, in the player's language.
  static engine::Text& Label(const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                             glm::vec2 position, glm::vec2 size, const std::string& text, int fontSize,
                             glm::vec4 color);
  // A candy button tinted `color` with a white label.
  static engine::Button& PillButton(const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                                    glm::vec2 position, glm::vec2 size, const std::string& label,
                                    int fontSize, glm::vec4 color);
  // The round close button in a corner; its label shows the cross or the seconds left.
  static engine::Button& CloseButton(const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                                     glm::vec2 position, float size);
  static engine::Image& Badge(engine::Transform& parent, glm::vec2 anchor, glm::vec2 position, float height);
  static glm::vec4 Darker(glm::vec4 color, float by);
};

}  // namespace hc::ads::offline
