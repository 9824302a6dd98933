#pragma once
// Builds the bridge and reports how far along it the player is. The rows come from five row
// templates: the start, the finish, a row whose safe panel is on the left, one whose safe panel is
// on the right, and one placed between two runs. The bridge is runs of rows on one side, each run
// a random length, separated by single in-between rows, and the side changes from run to run.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Object.h"
#include "game/carving/level/IProgressListener.h"
#include "game/modes/minigames/glassbridge/GlassBridgeData.h"

namespace hc::engine {
class Light;
class Transform;
}  // namespace hc::engine

namespace hc::modes::minigames {
class InputController;
}

namespace hc::modes::minigames::glassbridge {

class BotGlassBridge;
class MainPlatform;
class Platform;
class PlayerGlassBridge;
struct GlassBridgeConfig;

class LevelController : public engine::Component {
 public:
  static constexpr float kRowSpacing = 2.0f;
  // The wall at the far end stands this far past the finish.
  static constexpr float kBackDistance = 6.0f;

  struct Actions {
    std::function<void(bool)> showCounter{};
    std::function<void(const std::string&)> setText{};
    std::function<void(bool)> showProgress{};
    std::function<void(bool)> showFinger{};
    std::function<void(bool)> onEndGameAction{};
  };

  // Configured.
  engine::Handle<PlayerGlassBridge> _player;
  std::vector<engine::Handle<BotGlassBridge>> _bots;
  engine::Handle<engine::Transform> _spawnPlatform;
  std::string _startPlatforms, _finishPlatforms, _centerLeftPlatforms, _centerRightPlatforms,
      _centerAllPlatforms;
  engine::Handle<engine::Transform> _forwardBack, _floorBack, _leftBack, _rightBack, _railsTransform;
  engine::Handle<engine::Light> _levelLight;

  void Init(const GlassBridgeConfig& config, InputController* inputController, Actions actions);
  // Builds the rows along the bridge (called by Init).
  void GenerateLevel(int countLine, glm::ivec2 maxOneLine);
  // The countdown, then the bots set off and input comes on; a second call changes nothing.
  void Started(std::function<void()> onStartAction);

  void AddProgressListener(carving::IProgressListener* listener) { _progressListeners.Add(listener); }
  void RemoveProgressListener(carving::IProgressListener* listener) { _progressListeners.Remove(listener); }
  virtual void DisplayProgress(int currentStrength);

  PlayerGlassBridge* Player() const { return _player.Get(); }
  const GlassBridgeData& CurrentGlassBridgeData() const { return _currentGlassBridgeData; }
  std::vector<MainPlatform*> MainPlatforms() const;
  std::vector<Platform*> Platforms() const;
  // The finish row's index.
  int AllRow() const { return _allRow; }

 private:
  MainPlatform* CreateRow(const std::string& templateName, float forward, int index);
  void PlaceScenery(float finishForward);
  void ClearRows();

  std::vector<engine::Handle<MainPlatform>> _mainPlatforms;
  std::vector<engine::Handle<Platform>> _platforms;
  GlassBridgeData _currentGlassBridgeData;
  Actions _actions;
  engine::ListenerList<carving::IProgressListener> _progressListeners;
  int _allRow = 1;
  bool _started = false;
};

}  // namespace hc::modes::minigames::glassbridge
