#pragma once
// Pieces the menu screens share on top of the screen kit and the level screens' parts: the round
// doors with their caption and "soon" badge, the counters' pills, the upgrade cards, the settings'
// switch rows and the nickname field.
#include <string>

#include <glm/vec2.hpp>

#include "app/screens/GameScreenParts.h"

namespace hc::engine {
class Button;
class GameObject;
class InputField;
class RectTransform;
class Text;
class Toggle;
class Transform;
}  // namespace hc::engine

namespace hc::ui {
class UpgradeButton;
}

namespace hc::app::screens {

// Places `rect` with its centre at `position` from `anchor` of the parent.
void Centre(engine::RectTransform& rect, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);

// A candy pill without a caption, for buttons whose face the game fills in (prices).
engine::Button& PlainPill(engine::Transform& parent, const std::string& name, const std::string& sprite,
                          glm::vec2 size);

struct Door {
  engine::Button* button = nullptr;
  engine::Text* caption = nullptr;
  engine::GameObject* comingBadge = nullptr;  // hidden until the menu says the door leads nowhere
};
// A round candy door with its icon and its caption under it.
Door MakeDoor(engine::Transform& parent, const std::string& name, const std::string& face,
              const std::string& icon, const std::string& captionKey, glm::vec2 anchor, glm::vec2 position,
              float size);

// A dark pill with an icon at its left and a number; returns the number's label.
engine::Text& CounterPill(engine::Transform& parent, const std::string& name, const std::string& icon,
                          glm::vec2 anchor, glm::vec2 position, glm::vec2 size);

// A cream card that sells one upgrade: its icon, name, level and the buy buttons.
ui::UpgradeButton& UpgradeCard(engine::Transform& parent, const std::string& name,
                               const std::string& titleKey, const std::string& icon, glm::vec2 anchor,
                               glm::vec2 position, glm::vec2 size);

struct SwitchRow {
  engine::Button* button = nullptr;
  engine::Toggle* toggle = nullptr;
};
// An icon, a caption and an on/off switch across a card, its centre `y` below the card's top.
SwitchRow MakeSwitchRow(engine::Transform& card, const std::string& name, const std::string& icon,
                        const std::string& captionKey, float y, float width);

// A one-line text field on a cream pill, its text shown exactly as typed.
engine::InputField& NameField(engine::Transform& parent, const std::string& name, const std::string& hintKey,
                              glm::vec2 anchor, glm::vec2 position, glm::vec2 size);

}  // namespace hc::app::screens
