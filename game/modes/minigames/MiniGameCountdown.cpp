/*
 * Runs the shared start as a coroutine that drives the mini-game through the callbacks and sound
 * clips in CountdownSteps. Unset callbacks and empty clip names are skipped, but their waits still
 * pass.
 */
#include "game/modes/minigames/MiniGameCountdown.h"

#include "engine/audio/SoundSystem.h"
#include "game/base/StateGameEnum.h"
#include "game/core/GameManager.h"
#include "game/localization/ZLocalizationManager.h"

namespace hc::modes::minigames {

// The steps are taken by value so that the callbacks live in the coroutine across its waits.
engine::Routine MiniGameCountdown::Run(CountdownSteps steps) {
  co_await engine::NextFrame{};
  if (steps.showCounter) steps.showCounter(true);
  const std::string go = localization::ZLocalizationManager::Instance().GetLocalText(kGoKey);
  const std::string shown[] = {"3", "2", "1", go};
  for (int i = 0; i < 4; ++i) {
    if (steps.setText) steps.setText(shown[i]);
    const std::string& clip = i < 3 ? steps.tickClip : steps.goClip;
    if (!clip.empty()) engine::Sound::PlayEffect(clip);
    co_await engine::WaitForSeconds{kStepSeconds};
  }
  if (steps.showCounter) steps.showCounter(false);
  if (steps.onOpening) steps.onOpening();
  co_await engine::WaitForSeconds{kStartDelaySeconds};
  // Comes before onStart, so the callback already finds the Game state.
  core::GameManager::Instance().SetStateGame(base::StateGameEnum::Game);
  if (steps.onStart) steps.onStart();
}

}  // namespace hc::modes::minigames
