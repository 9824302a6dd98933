/*
 * Looks up a mode's door picture and caption key in a fixed table. The pointer returned by `Find`
 * stays valid for the whole run; a mode without a row gives null, which hides the door.
 */
#include "game/modes/seasonal/SeasonalLooks.h"

namespace hc::modes::seasonal {
namespace {

constexpr SeasonalLook kLooks[] = {
    {base::TypeGameEnum::HalloweenMode, "locations/halloween/icon", "seasonal_door_halloween"},
    {base::TypeGameEnum::ChristmasMode, "locations/christmas/icon", "seasonal_door_christmas"},
};

}  // namespace

const SeasonalLook* SeasonalLook::Find(base::TypeGameEnum mode) {
  for (const SeasonalLook& look : kLooks)
    if (look.mode == mode) return &look;
  return nullptr;
}

}  // namespace hc::modes::seasonal
