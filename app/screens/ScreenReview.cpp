/*
 * Runs the rating dialog from the question to the thank-you. Open stores the callback and resets
 * the view, Choose records the stars, and Rate delivers them and swaps the two groups. Putting the
 * dialog away goes through OnHide, which answers 0 if nobody has been told yet. Answer is the one
 * place that calls the callback, and it empties it first, so one Open gives at most one answer.
 */
#include "app/screens/ScreenReview.h"

#include <utility>

#include "app/screens/ScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/screens/GUIController.h"

namespace hc::app::screens {

void ScreenReview::Awake() {
  // Index i stands for i + 1 stars: the first button gives 1, the last gives 5.
  for (int i = 0; i < kStars; ++i)
    if (_starButtons[i]) _starButtons[i]->onClick.AddListener([this, i] { Choose(i + 1); });
  if (_rateButton) _rateButton->onClick.AddListener([this] { Rate(); });
  if (_laterButton) _laterButton->onClick.AddListener([this] { Close(); });
  if (_closeButton) _closeButton->onClick.AddListener([this] { Close(); });
  if (_doneButton) _doneButton->onClick.AddListener([this] { Close(); });
}

ui::ScreenButtons ScreenReview::Buttons() const {
  return {{"star1Button", _starButtons[0].Get()}, {"star2Button", _starButtons[1].Get()},
          {"star3Button", _starButtons[2].Get()}, {"star4Button", _starButtons[3].Get()},
          {"star5Button", _starButtons[4].Get()}, {"rateButton", _rateButton.Get()},
          {"laterButton", _laterButton.Get()},    {"closeButton", _closeButton.Get()},
          {"doneButton", _doneButton.Get()}};
}

void ScreenReview::Open(std::function<void(int)> rated) {
  Answer(0);  // a dialog opened again over an unanswered one puts that one away
  _rated = std::move(rated);
  _stars = 0;
  _thanking = false;
  if (_askGroup) _askGroup->SetActive(true);
  if (_thanksGroup) _thanksGroup->SetActive(false);
  if (_titleText) ScreenKit::Localize(*_titleText, "rate_us_title", true);
  ShowStars();
}

void ScreenReview::Choose(int stars) {
  // The rating has already been delivered, so a later tap must not change the number Stars()
  // reports.
  if (_thanking) return;
  PlayClip("click");
  _stars = stars;
  ShowStars();
}

// Redraws from _stars and _thanking, so it has to run after either changes. With _stars at 3,
// indices 0 to 2 are lit and 3 and 4 are not.
void ScreenReview::ShowStars() {
  for (int i = 0; i < kStars; ++i)
    if (_starImages[i])
      _starImages[i]->SetSprite(_pictures.Get(i < _stars ? "review/star_on" : "review/star_off"));
  if (_rateButton) _rateButton->SetInteractable(_stars > 0);
  for (auto& star : _starButtons)
    if (star) star->SetInteractable(!_thanking);
}

void ScreenReview::Rate() {
  if (_stars < 1 || _thanking) return;
  PlayClip("click");
  // Delivered before the thank-you appears. The OnHide that follows later then finds no callback
  // and its 0 goes nowhere.
  Answer(_stars);
  _thanking = true;
  if (_askGroup) _askGroup->SetActive(false);
  if (_thanksGroup) _thanksGroup->SetActive(true);
  if (_titleText) ScreenKit::Localize(*_titleText, "review_thanks_title", true);
  ShowStars();
}

void ScreenReview::Answer(int stars) {
  if (!_rated) return;
  // The member is emptied before the call, so a callback that hides this dialog cannot be called a
  // second time from OnHide.
  auto rated = std::exchange(_rated, nullptr);
  rated(stars);
}

void ScreenReview::Close() {
  PlayClip("click");
  if (ui::GUIController* controller = ui::GUIController::Current())
    controller->HideScreen(*this);
  else
    Hide();
}

void ScreenReview::OnHide() {
  Answer(0);
}

void ScreenReview::BackButton() {
  Close();
}

}  // namespace hc::app::screens
