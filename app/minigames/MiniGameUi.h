#pragma once
// Pieces the mini-games' screens share on top of the screen kit: labels straight on the game view
// with a soft shadow, the big countdown, the title pill across the top, a bar with a fill, the
// joystick and a hint that pulses.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace hc::engine {
class CanvasGroup;
class GameObject;
class Image;
class JoystickView;
class RectTransform;
class Text;
class Transform;
}  // namespace hc::engine

namespace hc::app::minigames {

// The part of a play screen that keeps clear of the banner at the bottom; build the screen in it.
engine::Transform& BannerSafeRoot(engine::Transform& screen);

// A label (bold, localized from `key` when given) with a darker copy under it, readable over any
// part of the game view. Takes no touches. Returns the front label.
engine::Text& ShadowLabel(engine::Transform& parent, const std::string& name, const std::string& key,
                          glm::vec2 anchor, glm::vec2 position, glm::vec2 size, int fontSize,
                          glm::vec4 colour = {1.0f, 0.97f, 0.9f, 1.0f});

struct Countdown {
  engine::CanvasGroup* group = nullptr;
  engine::Text* text = nullptr;
  engine::Text* shadow = nullptr;
};
// The "3, 2, 1, GO" in the middle of the screen, hidden.
Countdown BigCountdown(engine::Transform& screen);

// A dark pill across the top holding the mini-game's name.
engine::GameObject& TitlePill(engine::Transform& screen, const std::string& key);

struct Bar {
  engine::GameObject* root = nullptr;
  engine::Image* fill = nullptr;
};
// A rounded track with a fill growing from the left.
Bar FillBar(engine::Transform& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec4 track,
            glm::vec4 fill);

// An invisible image over the whole screen that takes the presses nothing above it takes.
engine::Image& TouchArea(engine::Transform& screen);

// The on-screen joystick resting at `position` from the bottom centre.
engine::JoystickView& MakeJoystick(engine::Transform& screen, glm::vec2 position, float size);

// A hint (icon and/or text in a pill) that breathes while shown; starts hidden.
engine::GameObject& PulsingHint(engine::Transform& screen, const std::string& key, const std::string& icon,
                                glm::vec2 anchor, glm::vec2 position);

// Switches every graphic under `object` off as a touch target, so a touch goes to what is below.
void PassTouches(engine::GameObject& object);

}  // namespace hc::app::minigames
