#pragma once
// The holiday modes' play and fail screens: the main mode's, under each mode's own name (the
// skip button only after a loss, no tutorial and no location strip are the orchestrator's say).
#include "game/ui/game/ScreenFail.h"
#include "game/ui/game/ScreenGame.h"

namespace hc::modes::seasonal {

class ScreenGameHalloweenMode : public ui::ScreenGame {};
class ScreenGameChristmasMode : public ui::ScreenGame {};
class ScreenFailHalloweenMode : public ui::ScreenFail {};
class ScreenFailChristmasMode : public ui::ScreenFail {};

}  // namespace hc::modes::seasonal
