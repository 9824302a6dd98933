#pragma once
// The rope: one progress value from 0 (the player's team is pulled into the pit) to 100 (the other
// team is). After the countdown it drains steadily toward the other team while the game state is
// Game, and every tap pulls it back by the same amount whatever the frame rate. The platform
// carrying both teams slides between its fail and win marks as the progress moves.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Object.h"
#include "game/carving/level/IProgressListener.h"
#include "game/modes/minigames/tugwar/TugWarData.h"

namespace hc::engine {
class Transform;
}

namespace hc::modes::minigames::tugwar {

class BotTugWar;
class PlayerTugWar;
struct TugWarConfig;

class LevelController : public engine::Component {
 public:
  struct Actions {
    std::function<void(bool)> showCounter{};
    std::function<void(const std::string&)> setText{};
    std::function<void(bool)> showProgress{};
    std::function<void(bool)> showFinger{};
    std::function<void()> hidePlayScreen{};
    std::function<void(bool)> onEndGameAction{};
  };
  // A tap pulls as far as it did in one frame at the frame cap, so a slow frame does not make the
  // taps that land in it weaker (nor a fast one stronger).
  static constexpr float kTapFrameSeconds = 1.0f / 60.0f;

  // Configured.
  engine::Handle<PlayerTugWar> _player;
  engine::Handle<BotTugWar> _bot;
  // The rest of each team, pulling beside the player and the bot.
  std::vector<engine::Handle<PlayerTugWar>> _playerTeam;
  std::vector<engine::Handle<PlayerTugWar>> _botTeam;
  engine::Handle<engine::Transform> _mainPlayersTransform;
  engine::Handle<engine::Transform> _winTransform;
  engine::Handle<engine::Transform> _failTransform;
  engine::Handle<engine::Transform> _centerCamera;
  std::vector<std::string> _addProgressAudioClip;

  void Init(const TugWarConfig& config, Actions actions);
  // Starts the countdown and then the pull; a second call changes nothing.
  void Started(std::function<void()> onStartAction);
  // One tap.
  void AddProgress();

  void AddProgressListener(carving::IProgressListener* listener) { _progressListeners.Add(listener); }
  void RemoveProgressListener(carving::IProgressListener* listener) { _progressListeners.Remove(listener); }
  virtual void DisplayProgress(float currentStrength, float strength);

  float Progress() const { return _progress; }
  bool IsStarted() const { return _started; }
  bool IsFinished() const { return _finished; }
  const TugWarData& CurrentTugWarData() const { return _currentTugWarData; }
  PlayerTugWar* Player() const { return _player.Get(); }
  engine::Transform* CenterCamera() const { return _centerCamera.Get(); }

 private:
  engine::Routine Pull();
  void Finish(bool isWin);
  std::vector<PlayerTugWar*> Team(bool players) const;

  float _progress = 50.0f;
  float _addProgress = 1.0f;
  float _removeProgress = 1.0f;
  TugWarData _currentTugWarData;
  Actions _actions;
  engine::ListenerList<carving::IProgressListener> _progressListeners;
  bool _started = false;
  bool _finished = false;
  bool _firstTap = true;
};

}  // namespace hc::modes::minigames::tugwar
