#pragma once
// The doll at the far end. She looks away (green light: running is allowed) and turns to face the
// field (red light) in phases of equal length; each phase's clock stands still while she turns.
// While she looks, a runner that moves is caught: she aims at the player and shoots a bullet that
// flies to them, and sends a shot after each other runner she catches.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace hc::engine {
class Collider;
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace hc::engine

namespace hc::modes::minigames::redlight {

class PlayerRedLightGreenLight;
class RunnerRedLightGreenLight;
class TriggerRelay;

class BotRedLightGreenLight : public engine::Component {
 public:
  // Told at every change of light whether moving is allowed.
  std::function<void(bool)> OnCanMoveAction;
  // The player is shot, and another runner is caught: the slow motion of each.
  std::function<void()> onShootAction;
  std::function<void()> onCatchAction;

  // Configured.
  engine::Handle<engine::Transform> _rotateTransform;
  engine::Handle<engine::Transform> _bulletTransform;
  engine::Handle<engine::Transform> _hitBulletTransform;
  engine::Handle<TriggerRelay> _bulletTriggerEventReceiver;
  // Shots at the other runners, used in turn.
  std::vector<engine::Handle<engine::Transform>> _runnerShots;
  // Her eyes glow while she looks.
  std::vector<engine::Handle<engine::MeshRenderer>> _eyes;
  glm::vec4 _eyesAway{0.15f, 0.12f, 0.14f, 1.0f};
  glm::vec4 _eyesLooking{1.0f, 0.15f, 0.1f, 1.0f};
  // Lamps around the field show the light.
  std::vector<engine::Handle<engine::MeshRenderer>> _signals;
  glm::vec4 _signalGo{0.3f, 1.0f, 0.35f, 1.0f};
  glm::vec4 _signalStop{1.0f, 0.22f, 0.18f, 1.0f};
  float _speedBullet = 24.0f;
  // How high above a runner's middle she aims.
  float _turretHeight = 0.2f;
  std::string _shootAudioClip;
  std::string _rotateAudioClip;
  std::string _songAudioClip;

  void Init(float timeToRotate, float speedRotate, PlayerRedLightGreenLight* player,
            std::vector<RunnerRedLightGreenLight*> runners);
  // Starts her routine; a second call changes nothing.
  void StartGame();
  void StopGame();

  void Update() override;
  void OnDestroy() override;

  bool IsOn() const { return _isOn; }
  bool IsTurning() const { return _waitRotate; }
  bool IsKill() const { return _isKill; }
  bool HasShot() const { return _shot; }
  float Timer() const { return _timer; }
  int RunnersCaught() const { return _caught; }

 private:
  engine::Routine Game();
  void Shoot();
  void OnBulletContact(engine::Collider& other);
  glm::vec3 AimPoint(const engine::Transform& target) const;
  void SetEyes(bool looking);
  void SetSignals(bool canMove);
  // While she looks: every other runner caught moving gets a shot.
  void CatchRunners();
  void FlyRunnerShots(float dt);

  struct RunnerShot {
    engine::Handle<engine::Transform> shot;
    engine::Handle<RunnerRedLightGreenLight> target;
  };

  engine::Handle<PlayerRedLightGreenLight> _player;
  std::vector<engine::Handle<RunnerRedLightGreenLight>> _runners;
  std::vector<RunnerShot> _flying;
  float _speedRotate = 0.5f;
  float _timeToRotate = 2.5f;
  float _timer = 0.0f;
  bool _isOn = false;
  bool _waitRotate = false;
  bool _isKill = false;
  bool _shot = false;
  bool _started = false;
  int _caught = 0;
  std::size_t _nextShot = 0;
  // Where the bullet waits on her, in the turning part's space.
  glm::vec3 _muzzleLocal{0.0f};
  engine::Tween _turn;
  engine::RoutineHandle _gameCoroutine;
  int _song = -1;
};

}  // namespace hc::modes::minigames::redlight
