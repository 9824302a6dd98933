#pragma once
// The result screens' reveal: groups that each wait, then fade in, one after the other, on the
// unscaled clock (a result screen may come up while the game is slowed or paused).
#include <vector>

#include "engine/core/Object.h"

namespace hc::engine {
class CanvasGroup;
}

namespace hc::modes::creator {

struct FadeInGroup {
  engine::Handle<engine::CanvasGroup> group;
  float wait = 0.0f;
  float fade = 0.5f;
};

class FadeInGroups {
 public:
  static void Hide(const std::vector<FadeInGroup>& groups);
  static void Reveal(const std::vector<FadeInGroup>& groups);
};

}  // namespace hc::modes::creator
