#pragma once
// The battle rating as a plain number, counting toward each change (or jumping, as a fast
// counter). A plain record inside its screen; it listens to the profile from Init to OnDestroy.
#include <cstdint>

#include "engine/core/Object.h"
#include "game/profile/IRatingListener.h"
#include "game/ui/counters/SmoothInt64Changer.h"

namespace hc::engine {
class Text;
}

namespace hc::ui {

class RatingViewer : public profile::IRatingListener {
 public:
  engine::Handle<engine::Text> _ratingText;
  bool _isFastCounter = false;

  RatingViewer() = default;
  RatingViewer(const RatingViewer&) = delete;  // the profile holds its address
  RatingViewer& operator=(const RatingViewer&) = delete;

  void Init();
  void UpdateRating();
  void OnRatingChange(std::int64_t newRating) override;
  void OnDestroy();

  std::int64_t ShownValue() const { return _smoothIntChanger.CurValue(); }

 private:
  void Show();

  SmoothInt64Changer _smoothIntChanger;
  bool _listening = false;
};

}  // namespace hc::ui
