#pragma once
// The mode the next game scene is chosen by.
#include "game/base/TypeGameEnum.h"

namespace hc::profile {

struct SaveModeGameData {
  base::TypeGameEnum CurrentModeGame = base::TypeGameEnum::Default;

  bool operator==(const SaveModeGameData&) const = default;

  // The stored fields, once each, in file order; the reader and the writer both walk this list.
  template <class Self, class Visitor>
  static void Visit(Self& self, Visitor& v) {
    v("CurrentModeGame", self.CurrentModeGame);
  }
};

// Whether a stored integer names a game mode; no default, so a new mode that is not listed here
// fails the build instead of being dropped from every profile.
constexpr bool IsKnown(base::TypeGameEnum v) {
  switch (v) {
    case base::TypeGameEnum::Default:
    case base::TypeGameEnum::HalloweenMode:
    case base::TypeGameEnum::ChristmasMode:
    case base::TypeGameEnum::CreatorCookieMode:
    case base::TypeGameEnum::BattleMode:
    case base::TypeGameEnum::StickerMode:
      return true;
  }
  return false;
}

}  // namespace hc::profile
