#pragma once
// The Halloween mode's orchestrator: its row of the twins' table and its screens.
#include "game/modes/seasonal/SeasonalModeGame.h"

namespace hc::modes::seasonal {

class HalloweenModeGame : public SeasonalModeGame {
 public:
  const SeasonalTwin& Twin() const override { return SeasonalTwin::Halloween(); }

 protected:
  ScreenMenuSeasonal* MenuScreen() const override;
  ui::ScreenGame* GameScreen() const override;
  ui::ScreenFail* FailScreen() const override;
};

}  // namespace hc::modes::seasonal
