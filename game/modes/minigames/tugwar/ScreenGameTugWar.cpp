/*
 * Links the rope meter to the level controller and fades it in and out. The meter starts invisible
 * and waits for ShowProgress, while Update moves it on unscaled time, so a changed time scale does
 * not slow it.
 */
#include "game/modes/minigames/tugwar/ScreenGameTugWar.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/modes/minigames/tugwar/LevelController.h"

namespace hc::modes::minigames::tugwar {

void ScreenGameTugWar::Awake() {
  ScreenMiniGamePlay::Awake();
  if (engine::CanvasGroup* progress = _progressCanvasGroup.Get()) progress->SetAlpha(0.0f);
}

void ScreenGameTugWar::Init(LevelController& levelController) {
  // The listener belongs to this screen, so OnDestroyProgress has to unhook it before the screen
  // goes away.
  levelController.AddProgressListener(_progressViewer.Init(0.5f));
}

void ScreenGameTugWar::OnDestroyProgress(LevelController& levelController) {
  levelController.RemoveProgressListener(&_progressViewer);
}

void ScreenGameTugWar::Update() {
  _progressViewer.UpdateProgress(engine::Time::UnscaledDeltaTime());
}

void ScreenGameTugWar::ShowProgress(bool show) {
  FadeGroup(_progressCanvasGroup.Get(), show);
}

}  // namespace hc::modes::minigames::tugwar
