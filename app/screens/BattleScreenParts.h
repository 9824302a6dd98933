#pragma once
// Pieces the battle screens share: a dark card with a portrait, a name and a progress bar, and the
// kit's pill button with a price instead of a caption.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace hc::engine {
class Button;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace hc::engine

namespace hc::app::screens {

struct RacePlate {
  engine::Text* name = nullptr;
  engine::Slider* progress = nullptr;
};
// A racer's card: portrait `avatar` and the name the game writes above a progress bar in `fill`.
RacePlate MakeRacePlate(engine::Transform& parent, const std::string& name, const std::string& avatar,
                        glm::vec2 anchor, glm::vec2 position, glm::vec4 fill);
// An orange pill whose caption is a coin and the price the game writes into `price`.
engine::Button& PriceButton(engine::Transform& parent, const std::string& name, glm::vec2 position,
                            glm::vec2 size, engine::Text** price);

}  // namespace hc::app::screens
