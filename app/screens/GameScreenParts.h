#pragma once
// Pieces the level screens share on top of the screen kit: round icon buttons, video buttons with
// their play mark, a bar that shows a value, and labels whose text the game fills in later.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "app/screens/ScreenKit.h"
#include "game/ui/game/ScreenWin.h"

namespace hc::engine {
class Button;
class Slider;
class Text;
class Transform;
}  // namespace hc::engine

namespace hc::app::screens {

// A round candy button with an icon, anchored at `anchor` of its parent.
engine::Button& RoundIconButton(engine::Transform& parent, const std::string& name, const std::string& face,
                                const std::string& icon, glm::vec2 anchor, glm::vec2 position, float size);
// A blue pill with the play mark before its label: the button plays a rewarded video. Returns the
// button; `label` receives the caption so the game can rewrite it.
engine::Button& VideoButton(engine::Transform& parent, const std::string& name, const std::string& key,
                            glm::vec2 position, glm::vec2 size, engine::Text** label = nullptr);
// A bar of `size` whose fill follows a slider's value (0..1); the slider takes no touches.
engine::Slider& ValueBar(engine::Transform& parent, const std::string& name, glm::vec2 anchor,
                         glm::vec2 position, glm::vec2 size, glm::vec4 fill);
// A label the game writes into, set up for the player's script (Chinese and Japanese faces).
engine::Text& GameLabel(engine::Transform& parent, const std::string& name, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size, int fontSize, glm::vec4 color);
// The same label with a soft drop shadow under it, for text straight on the table.
engine::Text& ShadowedLabel(engine::Transform& parent, const std::string& name, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size, int fontSize, glm::vec4 color);

// The win screens' multiplier strip of `size`: one tinted cell per zone (wide low ones at the
// ends, the best narrow in the middle), the arrow riding the returned slider's value. Each zone is
// appended to `zones`, the rule both the label and the payment read.
engine::Slider& MultiplierStrip(engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                                std::vector<ui::ScreenWin::BonusPanelInfo>& zones);

}  // namespace hc::app::screens
