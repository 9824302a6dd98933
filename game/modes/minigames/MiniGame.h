#pragma once
// Base of the three mini-games, on the root of each. The mini-game manager selects one and runs
// its steps in order:
//
//   InitGame(index)       builds the level from the first record, activates the world
//   StartGame(onCamera)   hands the camera what to follow
//   PlayGame()            shows the play screen and starts the countdown
//   EndGame(isWin)        once: hides the play screen, cheers on a win, shows the result 1.5 s later
//   DestroyGame()         deactivates the world
//
// The result screens pay and leave on their own; Win and Fail only fill them in and show them.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/profile/TypeMiniGameEnum.h"

namespace hc::engine {
class GameObject;
class Transform;
}  // namespace hc::engine

namespace hc::modes::minigames {

class MiniGame : public engine::Component {
 public:
  using CameraAction = std::function<void(engine::Transform*, profile::TypeMiniGameEnum)>;
  static constexpr float kResultDelaySeconds = 1.5f;

  // Configured.
  profile::TypeMiniGameEnum _typeMiniGame = profile::TypeMiniGameEnum::TugWar;
  engine::Handle<engine::GameObject> _worldTransform;
  std::vector<engine::Handle<engine::GameObject>> _effectsWinTransform;
  std::string _effectsAudioClip;

  profile::TypeMiniGameEnum TypeMiniGame() const { return _typeMiniGame; }
  int CurrentIndex() const { return _selectIndex; }
  bool IsEndGame() const { return _isEndGame; }

  virtual void InitGame(int index);
  virtual void StartGame(CameraAction onSetCameraAction);
  virtual void PlayGame() {}
  virtual void DestroyGame();
  // Reported by the mini-game's rules; only the first report of a run counts.
  virtual void EndGame(bool isWin);
  virtual void UpdateSkin() {}
  virtual void Restart() { _isEndGame = false; }
  // Money the level record in use pays for a win.
  virtual int Reward() const = 0;

  void OnDestroy() override;

 protected:
  // The play screen goes away as the run ends (the tug of war only stops taking taps).
  virtual void HidePlayScreen() {}
  virtual void Win();
  virtual void Fail();
  // Starts a run afresh (InitGame).
  void ClearEndGame() { _isEndGame = false; }

 private:
  int _selectIndex = 0;
  bool _isEndGame = false;
  long long _resultCall = 0;
};

}  // namespace hc::modes::minigames
