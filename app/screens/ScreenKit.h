#pragma once
// The look every screen shares, as building blocks for screen templates: a dimmed backdrop, the
// honey-rimmed popup card, title and body text in cocoa on cream, candy pill buttons that squash
// when pressed, the round close button and the toast pill. Texts are text-table keys, filled in
// the player's language. Sizes are canvas units of the 720 x 1280 reference screen.
//
//   GameObject& root = ScreenKit::Root("ScreenPause", parent);
//   auto& screen = root.AddComponent<ScreenPause>();
//   ScreenKit::Backdrop(root.GetTransform());
//   RectTransform& card = ScreenKit::Popup(root.GetTransform(), {600, 560});
//   ScreenKit::Title(card.GetTransform(), "pause_title");
//   screen._resumeButton = &ScreenKit::MakeButton(card.GetTransform(), "Resume", "pause_resume",
//                                                 ButtonStyle::Primary, {0, 70});
//   ScreenKit::AsPopup(screen, card);   // Popup layer, the card pops in and out
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/TextLayout.h"

namespace hc::engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace hc::engine

namespace hc::ui {
class GUIScreen;
}

namespace hc::app::screens {

namespace palette {
inline constexpr glm::vec4 kCocoa{0.34f, 0.18f, 0.08f, 1.0f};      // titles, body text
inline constexpr glm::vec4 kCocoaSoft{0.52f, 0.32f, 0.18f, 1.0f};  // secondary text
inline constexpr glm::vec4 kCream{1.0f, 0.97f, 0.90f, 1.0f};       // text on dark and coloured
inline constexpr glm::vec4 kBackdrop{0.16f, 0.08f, 0.03f, 0.62f};  // behind popups
}  // namespace palette

enum class ButtonStyle {
  Primary,    // green: the main way on
  Secondary,  // cream with cocoa text: the quiet choice
  Warning,    // orange: buy, spend
  Danger,     // red: leave, delete
  Info,       // blue: watch a video, more
};

class ScreenKit {
 public:
  static constexpr glm::vec2 kButtonSize{270.0f, 118.0f};
  static constexpr int kTitleSize = 54;
  static constexpr int kBodySize = 36;
  static constexpr int kButtonTextSize = 44;

  // A screen's root object, filling its parent; put the screen component on it.
  static engine::GameObject& Root(const std::string& name, engine::Transform& parent);
  // A dark veil over the whole screen that takes every tap meant for what lies behind.
  static engine::Image& Backdrop(engine::Transform& screen);
  // The popup card, centred (plus `offset`); returns its rectangle, the panel a screen pops.
  static engine::RectTransform& Popup(engine::Transform& screen, glm::vec2 size, glm::vec2 offset = {0, 0});
  // A card's title, bold, across its top.
  static engine::Text& Title(engine::Transform& card, const std::string& key, float fromTop = 56.0f);
  // Wrapped text centred at `position` (from the card's centre) in a box of `size`.
  static engine::Text& Body(engine::Transform& card, const std::string& key, glm::vec2 position,
                            glm::vec2 size);
  // A text without a key (numbers, names): `text` as given.
  static engine::Text& Label(engine::Transform& parent, const std::string& name, const std::string& text,
                             glm::vec2 position, glm::vec2 size, int fontSize,
                             glm::vec4 color = palette::kCocoa);
  // A pill button with a localized label, centred at `position` from the parent's centre.
  static engine::Button& MakeButton(engine::Transform& parent, const std::string& name,
                                    const std::string& key, ButtonStyle style, glm::vec2 position,
                                    glm::vec2 size = kButtonSize);
  // The round close button on the card's top-right corner.
  static engine::Button& CloseButton(engine::Transform& card);
  // A sprite from content/ui centred at `position`.
  static engine::Image& Icon(engine::Transform& parent, const std::string& sprite, glm::vec2 position,
                             glm::vec2 size);
  // The toast's pill with its message label; returns the label.
  static engine::Text& ToastPill(engine::Transform& screen, glm::vec2 position);

  // Sets a screen up as a popup: Popup layer, the card pops in and shrinks away.
  static void AsPopup(ui::GUIScreen& screen, engine::RectTransform& card);

  // Fills a label with the text of `key` in the player's language (screens are built with their
  // scene, so they follow a language change at the next scene).
  static void Localize(engine::Text& text, const std::string& key, bool bold = false);
};

}  // namespace hc::app::screens
