/*
 * Runs the turret that turns between looking away, when movement is allowed, and looking, when it
 * shoots whoever can be damaged. The Game routine times the turns and, once the player is caught,
 * aims and flies the bullet until it touches them. Update handles the runners separately with a
 * pool of shots. Both depend on _isOn, the side faced or being turned to, and _waitRotate, true
 * during a turn. Init must come before StartGame, since it sets the timing, the targets and the
 * muzzle point.
 */
#include "game/modes/minigames/redlight/BotRedLightGreenLight.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/modes/minigames/redlight/PlayerRedLightGreenLight.h"
#include "game/modes/minigames/redlight/RunnerRedLightGreenLight.h"
#include "game/modes/minigames/redlight/TriggerRelay.h"

namespace hc::modes::minigames::redlight {
namespace {

bool Playing() {
  return core::GameManager::Instance().CurrentStateGame() == base::StateGameEnum::Game;
}

void Show(const engine::Handle<engine::Transform>& t, bool show) {
  if (engine::Transform* transform = t.Get()) transform->GetGameObject().SetActive(show);
}

// Moves `t` toward `to` by at most `step`; true once it is there.
bool Fly(engine::Transform& t, const glm::vec3& to, float step) {
  const glm::vec3 from = t.Position();
  const glm::vec3 d = to - from;
  const float length = glm::length(d);
  // Landing exactly on the target avoids overshoot: at distance 5 a step of 2 moves 2, at distance
  // 1.5 it arrives. The second test covers a zero step at almost no distance, where the division
  // below would break down.
  if (length <= step || length < 1e-4f) {
    t.SetPosition(to);
    return true;
  }
  t.SetPosition(from + d / length * step);
  return false;
}

}  // namespace

void BotRedLightGreenLight::Init(float timeToRotate, float speedRotate, PlayerRedLightGreenLight* player,
                                 std::vector<RunnerRedLightGreenLight*> runners) {
  _timeToRotate = timeToRotate;
  _speedRotate = speedRotate;
  _player.Reset(player);
  _runners.clear();
  for (RunnerRedLightGreenLight* runner : runners) _runners.emplace_back(runner);
  _isOn = _isKill = _shot = _waitRotate = false;
  _timer = 0.0f;
  _caught = 0;
  _flying.clear();
  // Read before Shoot detaches the bullet, because afterwards its local position is no longer
  // relative to the turret.
  if (engine::Transform* bullet = _bulletTransform.Get()) _muzzleLocal = bullet->LocalPosition();
  Show(_bulletTransform, false);
  Show(_hitBulletTransform, false);
  // An inactive shot is a free one for CatchRunners, so hiding them all refills the pool.
  for (const auto& shot : _runnerShots) Show(shot, false);
  if (TriggerRelay* relay = _bulletTriggerEventReceiver.Get())
    relay->onTriggerEnter = [this](engine::Collider& other) { OnBulletContact(other); };
  if (engine::Transform* turret = _rotateTransform.Get()) turret->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  SetEyes(false);
  SetSignals(true);
}

void BotRedLightGreenLight::StartGame() {
  // A second call would start another Game routine, and two of them would flip _isOn against each
  // other.
  if (_started) return;
  _started = true;
  _gameCoroutine = StartRoutine(Game());
  if (!_songAudioClip.empty()) _song = engine::Sound::PlayEffect(_songAudioClip);
}

void BotRedLightGreenLight::StopGame() {
  StopRoutine(_gameCoroutine);
  _turn.Kill();
}

void BotRedLightGreenLight::SetEyes(bool looking) {
  for (const auto& eye : _eyes)
    if (engine::MeshRenderer* renderer = eye.Get()) renderer->tint = looking ? _eyesLooking : _eyesAway;
}

void BotRedLightGreenLight::SetSignals(bool canMove) {
  for (const auto& lamp : _signals)
    if (engine::MeshRenderer* renderer = lamp.Get()) renderer->tint = canMove ? _signalGo : _signalStop;
}

glm::vec3 BotRedLightGreenLight::AimPoint(const engine::Transform& target) const {
  return target.Position() + glm::vec3(0.0f, 1.0f, 0.0f) * _turretHeight;
}

engine::Routine BotRedLightGreenLight::Game() {
  co_await engine::NextFrame{};
  // The timer counts only in the Game state and outside turns, so a pause does not shorten a phase
  // and each phase starts after its turn.
  _timer = 0.0f;
  bool pending = false;
  while (!pending) {
    if (Playing()) {
      if (_timer >= _timeToRotate) {
        _isOn = !_isOn;
        _waitRotate = true;
        _turn.Kill();
        // The eyes go out as the turn away begins, but light up only when the turn toward the
        // runners is complete.
        if (!_isOn) SetEyes(false);
        if (engine::Transform* turret = _rotateTransform.Get())
          _turn = engine::Tweens::LocalRotate(*turret, {0.0f, _isOn ? 180.0f : 0.0f, 0.0f}, _speedRotate)
                      .SetEase(engine::Ease::InOutSine)
                      .OnComplete([this] {
                        _waitRotate = false;
                        SetEyes(_isOn);
                      });
        else
          _waitRotate = false;
        _timer = 0.0f;
        if (!_rotateAudioClip.empty()) engine::Sound::PlayEffect(_rotateAudioClip);
        if (!_isOn && !_songAudioClip.empty()) _song = engine::Sound::PlayEffect(_songAudioClip);
        if (_isOn && _song >= 0) engine::Sound::Stop(_song);
        // Lamps and callback change at the start of the turn, while catching waits for its end.
        // With _speedRotate at 0.5, everyone has about half a second to stop.
        SetSignals(!_isOn);
        if (OnCanMoveAction) OnCanMoveAction(!_isOn);
        co_await engine::WaitForSeconds{_speedRotate};
        co_await engine::NextFrame{};
        // A turn that has not quite ended by now (a slow frame) still ends here.
        _waitRotate = false;
        // Repeats what OnComplete does, so the loop never waits on a tween that was killed or
        // late.
        SetEyes(_isOn);
      } else if (!_waitRotate) {
        const PlayerRedLightGreenLight* player = _player.Get();
        if (!_isOn)
          _timer += engine::Time::DeltaTime();
        else if (player && player->CanDamage())
          pending = true;
        else
          _timer += engine::Time::DeltaTime();
      }
    }
    if (!pending) co_await engine::NextFrame{};
  }
  // A turn still running would pull the turret against the aiming tween.
  _turn.Kill();
  // Unscaled like the real-time wait below, so the 0.2 seconds of aiming match at any time scale.
  if (engine::Transform* turret = _rotateTransform.Get(); turret && _player)
    engine::Tweens::LookAt(*turret, AimPoint(_player->GetTransform()), 0.2f).SetUnscaled();
  co_await engine::WaitForSecondsRealtime{0.2f};
  Shoot();
  // The result of Fly is ignored: the hit comes from the bullet's trigger, which sets _isKill. The
  // aim is taken anew each frame, so the bullet follows a moving player and hangs still during a
  // pause.
  while (!_isKill) {
    engine::Transform* bullet = _bulletTransform.Get();
    if (!bullet || !_player) break;
    if (Playing()) {
      const glm::vec3 aim = AimPoint(_player->GetTransform());
      if (engine::Transform* turret = _rotateTransform.Get()) turret->LookAt(aim);
      Fly(*bullet, aim, _speedBullet * engine::Time::DeltaTime());
    }
    co_await engine::NextFrame{};
  }
}

void BotRedLightGreenLight::Shoot() {
  _shot = true;
  if (!_shootAudioClip.empty()) engine::Sound::PlayEffect(_shootAudioClip);
  if (onShootAction) onShootAction();
  if (engine::Transform* bullet = _bulletTransform.Get()) {
    // From her eyes on, the bullet flies on its own.
    bullet->SetParent(nullptr, true);
    bullet->GetGameObject().SetActive(true);
  }
}

void BotRedLightGreenLight::OnBulletContact(engine::Collider& other) {
  // The bullet kills once; later contacts must not call Dead again or move the hit marker.
  if (_isKill) return;
  auto* player = other.GetGameObject().GetComponent<PlayerRedLightGreenLight>();
  if (!player) return;
  player->Dead();
  _isKill = true;
  engine::Transform* bullet = _bulletTransform.Get();
  if (engine::Transform* marker = _hitBulletTransform.Get()) {
    if (bullet) marker->SetPosition(bullet->Position());
    marker->SetParent(&GetTransform(), true);
    marker->GetGameObject().SetActive(true);
  }
  Show(_bulletTransform, false);
}

void BotRedLightGreenLight::Update() {
  if (!_started || !Playing()) return;
  CatchRunners();
  FlyRunnerShots(engine::Time::DeltaTime());
}

void BotRedLightGreenLight::CatchRunners() {
  // Runners are caught only once the turn is over, the same grace the player gets.
  if (!_isOn || _waitRotate) return;
  const engine::Transform* turret = _rotateTransform.Get();
  for (const auto& handle : _runners) {
    RunnerRedLightGreenLight* runner = handle.Get();
    if (!runner || !runner->CanDamage()) continue;
    // Caught comes at once, but Dead waits until the shot arrives in FlyRunnerShots.
    runner->Caught();
    ++_caught;
    if (onCatchAction) onCatchAction();
    if (!_shootAudioClip.empty()) engine::Sound::PlayEffect(_shootAudioClip, 0.7f);
    engine::Transform* shot = nullptr;
    for (std::size_t i = 0; i < _runnerShots.size() && !shot; ++i) {
      // The search goes round from the last shot used. With three shots and _nextShot at 2 it
      // tries 2, 0, 1; if 0 is free, _nextShot becomes 1.
      engine::Transform* candidate = _runnerShots[(_nextShot + i) % _runnerShots.size()].Get();
      if (candidate && !candidate->GetGameObject().ActiveSelf()) {
        shot = candidate;
        _nextShot = (_nextShot + i + 1) % _runnerShots.size();
      }
    }
    // With every shot in the air the runner dies on the spot, so a small pool never lets anyone
    // escape.
    if (!shot) {
      runner->Dead();
      continue;
    }
    // The shots leave from her eyes, where the player's bullet waits.
    shot->SetPosition(turret ? turret->TransformPoint(_muzzleLocal) : GetTransform().Position());
    shot->GetGameObject().SetActive(true);
    _flying.push_back({engine::Handle<engine::Transform>(shot), handle});
  }
}

void BotRedLightGreenLight::FlyRunnerShots(float dt) {
  for (auto it = _flying.begin(); it != _flying.end();) {
    engine::Transform* shot = it->shot.Get();
    RunnerRedLightGreenLight* target = it->target.Get();
    // Either object may be destroyed during the flight. A shot that lost its target is hidden,
    // which also returns it to the pool.
    if (!shot || !target) {
      if (shot) shot->GetGameObject().SetActive(false);
      it = _flying.erase(it);
      continue;
    }
    if (Fly(*shot, AimPoint(target->GetTransform()), _speedBullet * dt)) {
      target->Dead();
      shot->GetGameObject().SetActive(false);
      // erase gives the next element, so the iterator moves on only in the other branch.
      it = _flying.erase(it);
    } else {
      ++it;
    }
  }
}

void BotRedLightGreenLight::OnDestroy() {
  // The tween's completion callback captures this object, so it must not run after the end.
  _turn.Kill();
  if (_song >= 0) engine::Sound::Stop(_song);
}

}  // namespace hc::modes::minigames::redlight
