/*
 * Runs one round of the rope on a single progress value. Init loads the level and stands both
 * teams by, then Started plays the countdown, whose last step launches Pull. Pull drains the value
 * frame by frame while AddProgress raises it from the taps, and the end that is reached decides
 * which team Finish lets win. DisplayProgress turns the value into a fraction from 0 to 1 that
 * drives both the listeners and the platform.
 */
#include "game/modes/minigames/tugwar/LevelController.h"

#include <algorithm>

#include "engine/audio/SoundSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/modes/minigames/MiniGameCountdown.h"
#include "game/modes/minigames/tugwar/BotTugWar.h"
#include "game/modes/minigames/tugwar/PlayerTugWar.h"
#include "game/modes/minigames/tugwar/TugWarConfig.h"

namespace hc::modes::minigames::tugwar {

void LevelController::Init(const TugWarConfig& config, Actions actions) {
  _actions = std::move(actions);
  // An empty list falls back to the record's defaults, so the rope still starts at 50.
  _currentTugWarData = config.TugWarDataList().empty() ? TugWarData{} : config.TugWarDataList().front();
  _progress = _currentTugWarData.StartProgress();
  _addProgress = _currentTugWarData.AddPlayerProgress();
  _removeProgress = _currentTugWarData.RemoveProgress();
  _finished = false;
  _firstTap = true;
  for (PlayerTugWar* puller : Team(true)) puller->Init();
  for (PlayerTugWar* puller : Team(false)) puller->Init();
  DisplayProgress(_progress, TugWarData::kMaxProgress);
}

// Puts the lead first and leaves out handles that hold nothing, so callers can use the pointers
// without testing them.
std::vector<PlayerTugWar*> LevelController::Team(bool players) const {
  std::vector<PlayerTugWar*> team;
  if (PlayerTugWar* lead = players ? _player.Get() : static_cast<PlayerTugWar*>(_bot.Get()))
    team.push_back(lead);
  for (const auto& member : players ? _playerTeam : _botTeam)
    if (PlayerTugWar* puller = member.Get()) team.push_back(puller);
  return team;
}

void LevelController::Started(std::function<void()> onStartAction) {
  if (_started) return;
  // Init does not clear this flag, so a controller runs its countdown once even if it is
  // initialised again.
  _started = true;
  StartRoutine(MiniGameCountdown::Run({
      .showCounter = _actions.showCounter,
      .setText = _actions.setText,
      .onOpening =
          [this] {
            for (PlayerTugWar* puller : Team(true)) puller->StartGame();
            for (PlayerTugWar* puller : Team(false)) puller->StartGame();
            if (_actions.showProgress) _actions.showProgress(true);
          },
      .onStart =
          [this, onStartAction = std::move(onStartAction)] {
            if (_actions.showFinger) _actions.showFinger(true);
            // The caller's action comes before Pull, so tap input is already on when the drain
            // begins.
            if (onStartAction) onStartAction();
            StartRoutine(Pull());
          },
  }));
}

void LevelController::AddProgress() {
  if (_finished) return;
  // With _addProgress at 120 a tap adds 120 / 60 = 2, so 25 taps would carry the rope from 50 to
  // 100 if nothing drained. The sum may pass 100 here; Finish brings it back to the end value.
  _progress += _addProgress * kTapFrameSeconds;
  if (_firstTap && _actions.showFinger) _actions.showFinger(false);
  _firstTap = false;
  if (!_addProgressAudioClip.empty())
    engine::Sound::PlayEffect(_addProgressAudioClip[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(_addProgressAudioClip.size())))]);
}

engine::Routine LevelController::Pull() {
  // The ends are tested before the drain, so a tap that reached 100 since the last pass wins
  // before this frame's loss can pull it back under.
  while (_progress > 0.0f && _progress < TugWarData::kMaxProgress) {
    // In any other game state the drain stops but the routine stays alive, and it resumes from the
    // value it finds.
    if (core::GameManager::Instance().CurrentStateGame() == base::StateGameEnum::Game) {
      _progress -= _removeProgress * engine::Time::DeltaTime();
      DisplayProgress(_progress, TugWarData::kMaxProgress);
    }
    co_await engine::NextFrame{};
  }
  Finish(_progress >= TugWarData::kMaxProgress);
}

void LevelController::Finish(bool isWin) {
  // Set first, so AddProgress ignores taps from here on and the result cannot change.
  _finished = true;
  _progress = isWin ? TugWarData::kMaxProgress : 0.0f;
  for (PlayerTugWar* puller : Team(isWin)) puller->Win();
  for (PlayerTugWar* puller : Team(!isWin)) puller->Dead();
  if (_actions.onEndGameAction) _actions.onEndGameAction(isWin);
  // Comes after Dead, which has taken the losers off the platform, so this last slide does not
  // carry them along.
  DisplayProgress(_progress, TugWarData::kMaxProgress);
  if (_actions.hidePlayScreen) _actions.hidePlayScreen();
}

void LevelController::DisplayProgress(float currentStrength, float strength) {
  const float fraction = strength > 0.0f ? std::clamp(currentStrength / strength, 0.0f, 1.0f) : 0.0f;
  _progressListeners.Notify([fraction](carving::IProgressListener& l) { l.OnProgressChange(fraction); });
  engine::Transform* platform = _mainPlayersTransform.Get();
  const engine::Transform* win = _winTransform.Get();
  const engine::Transform* fail = _failTransform.Get();
  // The listeners have been told by now, so the meter works even when the platform or a mark is
  // not configured.
  if (!platform || !win || !fail) return;
  glm::vec3 p = platform->LocalPosition();
  const float failZ = fail->LocalPosition().z;
  // With the fail mark at z = -4 and the win mark at z = 4, a progress of 75 gives -4 + 8 * 0.75 =
  // 2. The x and y of the platform stay as they were.
  p.z = failZ + (win->LocalPosition().z - failZ) * fraction;
  platform->SetLocalPosition(p);
}

}  // namespace hc::modes::minigames::tugwar
