/*
 * Shows the profile's rating as a number that catches up with the stored one. OnRatingChange sets
 * the target, and UpdateRating must be called repeatedly for the label to follow. Registration
 * lasts from Init to OnDestroy.
 */
#include "game/ui/counters/RatingViewer.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/profile/DataManager.h"

namespace hc::ui {

void RatingViewer::Init() {
  auto& data = profile::DataManager::Instance();
  _smoothIntChanger.Init(data.RatingPlayer());
  Show();
  data.AddRatingListener(this);
  _listening = true;
}

void RatingViewer::UpdateRating() {
  if (_smoothIntChanger.UpdateValue()) Show();
}

void RatingViewer::OnRatingChange(std::int64_t newRating) {
  if (_isFastCounter) {
    // Init moves the shown value and the target together, so the next UpdateRating finds nothing
    // to do.
    _smoothIntChanger.Init(newRating);
    Show();
  } else {
    _smoothIntChanger.SetNewValue(newRating);
  }
}

void RatingViewer::OnDestroy() {
  if (_listening && profile::DataManager::IsAwake())
    profile::DataManager::Instance().RemoveRatingListener(this);
  _listening = false;
}

void RatingViewer::Show() {
  if (engine::Text* text = _ratingText.Get()) text->SetText(std::to_string(_smoothIntChanger.CurValue()));
}

}  // namespace hc::ui
