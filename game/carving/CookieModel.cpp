/*
 * Works out what a touch does to the cookie: the piece breaks, a counter drops, crumbs appear and
 * the result is judged. Init has to run before GetDamage, because it links the pieces to the model
 * and fills the totals and the lookup. GetDamage then hands over to CalculateProgressDestroy,
 * which reads the counters, reports progress and either ends the game or gives feedback. Update
 * runs down the timers that allow the next vibration and cut the breaking sound once the hits
 * stop.
 */
#include "game/carving/CookieModel.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "game/carving/CookiePart.h"
#include "game/carving/pool/EffectObject.h"
#include "game/services/VibrationManager.h"

namespace hc::carving {
namespace {
// Numbers in logs read as the player-facing tools print them: shortest form, "NaN" and "∞".
std::string Number(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "∞" : "-∞";
  return fmt::format("{}", v);
}
}  // namespace

void CookieModel::Init(Callbacks callbacks, float winPercent, float lossPercent) {
  OnEndGameAction = std::move(callbacks.onEndGameAction);
  OnDestroyPoolAction = std::move(callbacks.onDestroyPoolAction);
  OnSpawnPoolFunc = std::move(callbacks.onSpawnPoolFunc);
  OnProgressAction = std::move(callbacks.onProgressAction);
  OnLoseProgressAction = std::move(callbacks.onLoseProgressAction);
  OnGetUpgradeHelperChanceErrorFunc = std::move(callbacks.onGetUpgradeHelperChanceErrorFunc);
  _winPercent = winPercent;
  _lossPercent = lossPercent;
  _strength = 0;
  _strengthEnter = 0;
  for (CookiePart* part : _partsObject) {
    part->_cookieModel = this;
    part->_isBroken = false;
    // Copied, not moved like the callbacks above: a move would leave the pieces after the first
    // with an empty callback.
    part->OnBrokenAction = callbacks.onGenerateMoneyAction;
    (part->IsEnterPart() ? _strengthEnter : _strength) += 1;
  }
  // The counters may start at the totals because the loop has just cleared the broken flag of
  // every listed piece.
  _remainInner = static_cast<int>(_strengthEnter);
  _remainOuter = static_cast<int>(_strength);
  BuildLookup();
  _indexSound = -1;
  // Held true during the starting report so that CalculateProgressDestroy returns before it picks
  // a clip; _vibration is false for the same reason.
  _isPlayingSound = true;
  _vibration = false;
  _timerChecker = 0;
  _timerVibration = _timeVibration;
  CalculateProgressDestroy();  // reports the starting counts; neither vibrates nor plays
  _isPlayingSound = false;
  _vibration = true;
}

void CookieModel::BuildLookup() {
  _partByTransform.clear();
  _partByTransform.reserve(_partsObject.size());
  for (CookiePart* part : _partsObject)
    _partByTransform.emplace(&part->GetTransform(), part);  // first one wins
}

// The first inner and the first outer piece stand for their whole kind, so pieces of one kind are
// taken to share a texture. A kind without a piece or a material leaves its template untouched.
void CookieModel::InitEffects() {
  CookiePart* inner = nullptr;
  CookiePart* outer = nullptr;
  for (CookiePart* part : _partsObject) {
    if (part->IsEnterPart() && !inner) inner = part;
    if (!part->IsEnterPart() && !outer) outer = part;
  }
  const auto apply = [](CookiePart* part, const std::string& effect) {
    if (!part) return;
    if (engine::Material* material = part->OnGetMaterial())
      EffectObject::InitTemplateMaterial(effect, material->GetTexture("_MainTex"), glm::vec4(1.0f));
  };
  apply(inner, _effectObjectIn);
  apply(outer, _effectObjectOut);
}

void CookieModel::GetDamage(engine::Transform& transformPart, const glm::vec3& contactPoint) {
  // Stays false for a transform the lookup doesn't know, so such a touch breaks nothing but still
  // spawns the outer crumbs.
  bool hitInner = false;
  if (CookiePart* found = FindPart(transformPart)) {
    CookiePart& part = *found;
    // Read before the call because Damage returns true for a fresh break and for an old one alike.
    // Without it a second touch would lower the counter twice for one piece.
    const bool wasBroken = part.IsBroken();
    part.Damage();
    if (!wasBroken) --(part.IsEnterPart() ? _remainInner : _remainOuter);
    hitInner = part.IsEnterPart();
  }
  if (OnSpawnPoolFunc) {
    engine::GameObject* effect = OnSpawnPoolFunc(hitInner ? _effectObjectIn : _effectObjectOut, contactPoint,
                                                 glm::quat(1, 0, 0, 0), 0);
    if (effect)
      if (auto* crumbs = effect->GetComponent<EffectObject>()) crumbs->Init(OnDestroyPoolAction);
  } else {
    engine::Log::Error("OnSpawnPoolFunc is null");
  }
  // Each hit restarts the countdown, so Update leaves the sound alone while hits keep coming.
  _timerChecker = _timeCheck;
  CalculateProgressDestroy();
}

CookiePart* CookieModel::FindPart(const engine::Transform& transformPart) const {
  auto it = _partByTransform.find(&transformPart);
  return it == _partByTransform.end() ? nullptr : it->second;
}

void CookieModel::CountRemaining(int& inner, int& outer) const {
  inner = _remainInner;
  outer = _remainOuter;
}

void CookieModel::CalculateProgressDestroy() {
  int innerLeft = 0, outerLeft = 0;
  CountRemaining(innerLeft, outerLeft);
  const float remainInner = static_cast<float>(innerLeft);
  const float remainOuter = static_cast<float>(outerLeft);
  if (OnProgressAction) OnProgressAction(remainOuter, _strength);
  if (OnLoseProgressAction) OnLoseProgressAction(remainInner, _strengthEnter);
  const auto extra = [this] {
    return OnGetUpgradeHelperChanceErrorFunc ? OnGetUpgradeHelperChanceErrorFunc() : 0.0f;
  };
  const float keptInnerPercent = remainInner / _strengthEnter * 100.0f;
  // The upgrade bonus widens the allowed loss. With 20 inner pieces, a loss percent of 10 and a
  // bonus of 5, the threshold is 85: 18 left is 90 percent and play goes on, 16 left is 80 and the
  // game is lost.
  const float loseThreshold = 100.0f - (_lossPercent + extra());
  // With 40 outer pieces and 10 left, this is (1 - 0.25) * 100 = 75, enough for a win percent of
  // 75 because the comparison includes equality.
  const float brokenOuterPercent = (1.0f - remainOuter / _strength) * 100.0f;
  if (engine::Log::Wants(engine::LogLevel::Info)) {  // formatting every hit is not free
    engine::Log::Info("Is lose= " + Number(keptInnerPercent) + "/" +
                      Number(100.0f - (_lossPercent + extra())));
    engine::Log::Info("Is win= " + Number(brokenOuterPercent) + "/" + Number(_winPercent));
  }
  // A comparison with NaN (a cookie without inner or outer pieces) is false, so it never ends.
  const bool lost = keptInnerPercent <= loseThreshold;
  const bool won = _winPercent <= brokenOuterPercent;
  if (lost || won) {
    StopBreakingSound();
    if (won && OnEndGameAction) OnEndGameAction(true);
    if (lost && OnEndGameAction) OnEndGameAction(false);
    return;
  }
  // Tested only after the reports and the verdict, so a cookie with feedback off still counts its
  // pieces and ends its game.
  if (!_hitFeedback) return;
  if (_vibration) {
    services::VibrationManager::Vibrate();
    _vibration = false;
    _timerVibration = _timeVibration;
  }
  if (_isPlayingSound || _destroyAudioClips.empty()) return;
  const std::string& clip = _destroyAudioClips[static_cast<size_t>(
      engine::Random::Range(0, static_cast<int>(_destroyAudioClips.size())))];
  // A routine left waiting would later clear the flag and the handle that by then belong to the
  // new clip.
  if (_musicCoroutine.Valid()) {
    StopRoutine(_musicCoroutine);
    _isPlayingSound = false;
  }
  _musicCoroutine = StartRoutine(PlayBreakingSound(engine::Sound::ClipLength(clip)));
  _indexSound = engine::Sound::PlayEffect(clip);
}

// The flag stays up for the clip's length, so hits in that time start no second clip. Clearing the
// handle at the end tells StopBreakingSound that nothing is left to stop.
engine::Routine CookieModel::PlayBreakingSound(float length) {
  _isPlayingSound = true;
  co_await engine::WaitForSeconds{length};
  _isPlayingSound = false;
  _musicCoroutine = {};
}

void CookieModel::StopBreakingSound() {
  if (!_musicCoroutine.Valid()) return;
  StopRoutine(_musicCoroutine);
  engine::Sound::Stop(_indexSound);
  _indexSound = -1;
  _isPlayingSound = false;
}

void CookieModel::ResetVibrationEndSound() {
  _vibration = true;
  StopBreakingSound();
}

void CookieModel::Update() {
  const float dt = engine::Time::DeltaTime();
  if (!_vibration) {
    if (_timerVibration > 0) _timerVibration -= dt;
    if (_timerVibration <= 0) _vibration = true;
  }
  // With 0.2 s and frames of 0.125 s the timer goes to 0.075, then -0.05, and the third Update
  // resets. It then stays below zero, so the reset repeats every frame until the next hit; with no
  // routine to stop, it only sets _vibration.
  if (_timerChecker < 0) {
    ResetVibrationEndSound();
    return;
  }
  _timerChecker -= dt;
}

// Refills the list alone: the totals, counters and lookup describe the old pieces until Init runs
// again.
void CookieModel::Test() {
  _partsObject = GetGameObject().GetComponentsInChildren<CookiePart>(true);
}

}  // namespace hc::carving
