#pragma once
// The store's review flow, in the game: five stars to tap, Rate and Later; after Rate a thank-you.
// Whoever opened it hears the stars given once, as soon as the player rates (0 when the dialog is
// put away without a rating), so a rating is on record even if the game ends on the thank-you.
#include <array>
#include <functional>

#include "app/screens/ContentPictures.h"
#include "engine/core/Object.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace hc::engine

namespace hc::app::screens {

class ScreenReview : public ui::GUIScreen {
 public:
  static constexpr int kStars = 5;

  // Configured by the template.
  std::array<engine::Handle<engine::Button>, kStars> _starButtons;
  std::array<engine::Handle<engine::Image>, kStars> _starImages;
  engine::Handle<engine::Button> _rateButton;
  engine::Handle<engine::Button> _laterButton;
  engine::Handle<engine::Button> _closeButton;
  engine::Handle<engine::Button> _doneButton;
  engine::Handle<engine::GameObject> _askGroup;     // stars, prompt, Rate and Later
  engine::Handle<engine::GameObject> _thanksGroup;  // the thank-you and its button
  engine::Handle<engine::Text> _titleText;

  void Awake() override;
  void OnHide() override;
  void BackButton() override;
  ui::ScreenButtons Buttons() const override;

  // Back to the question with no star lit; `rated` hears the answer.
  void Open(std::function<void(int stars)> rated);
  int Stars() const { return _stars; }
  bool IsThanking() const { return _thanking; }

 private:
  void Choose(int stars);
  void Rate();
  void Close();
  void Answer(int stars);
  void ShowStars();

  ContentPictures _pictures;
  std::function<void(int)> _rated;
  int _stars = 0;
  bool _thanking = false;
};

}  // namespace hc::app::screens
