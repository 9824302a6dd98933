#pragma once
// The whole cookie: counts its pieces, decides win and loss after every hit, spawns the crumbs,
// and paces hit vibration and the breaking sounds.
//
// A hit costs the same whatever the cookie's size: the touched piece is found through a map from
// its transform, and the unbroken counts are kept as counters instead of being recounted.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace hc::engine {
class GameObject;
class Texture;
}  // namespace hc::engine

namespace hc::carving {

class CookiePart;

class CookieModel : public engine::Component {
 public:
  using SpawnPoolFunc = std::function<engine::GameObject*(
      const std::string& templateName, const glm::vec3& position, const glm::quat& rotation, int poolType)>;

  std::function<void(float remaining, float total)> OnProgressAction;
  std::function<void(float remaining, float total)> OnLoseProgressAction;
  std::function<void(bool win)> OnEndGameAction;
  std::function<float()> OnGetUpgradeHelperChanceErrorFunc;
  std::function<void(engine::GameObject&)> OnDestroyPoolAction;
  SpawnPoolFunc OnSpawnPoolFunc;

  // What the cookie calls back; a callback left empty is skipped. Every field has an initialiser so
  // a call site names only the callbacks it gives.
  struct Callbacks {
    std::function<void(bool win)> onEndGameAction = nullptr;
    // Handed to every piece: called with the piece's position when it breaks.
    std::function<void(const glm::vec3&)> onGenerateMoneyAction = nullptr;
    std::function<void(engine::GameObject&)> onDestroyPoolAction = nullptr;
    SpawnPoolFunc onSpawnPoolFunc = nullptr;
    std::function<void(float remaining, float total)> onProgressAction = nullptr;
    std::function<void(float remaining, float total)> onLoseProgressAction = nullptr;
    std::function<float()> onGetUpgradeHelperChanceErrorFunc = nullptr;
  };

  void Init(Callbacks callbacks, float winPercent, float lossPercent);
  // Gives the crumb templates the texture of the cookie's current skin.
  void InitEffects();
  void GetDamage(engine::Transform& transformPart, const glm::vec3& contactPoint);
  void ResetVibrationEndSound();
  // Fills the pieces list with every CookiePart under the cookie (authoring and template builds).
  void Test();

  const std::vector<CookiePart*>& PartsObject() const { return _partsObject; }
  const std::string& MaterialPathConfig() const { return _materialPathConfig; }
  float Strength() const { return _strength; }
  float StrengthEnter() const { return _strengthEnter; }
  bool IsPlayingSound() const { return _isPlayingSound; }
  int IndexSound() const { return _indexSound; }

  void Update() override;

 protected:
  // How a hit finds its piece and how the unbroken pieces are counted. The model answers both in
  // constant time; the benchmark's baseline overrides them with plain scans.
  virtual CookiePart* FindPart(const engine::Transform& transformPart) const;
  virtual void CountRemaining(int& inner, int& outer) const;

 public:
  // Configured fields.
  std::vector<CookiePart*> _partsObject;
  std::string _effectObjectIn;   // crumb template for a touched inner piece
  std::string _effectObjectOut;  // crumb template for a touched outer piece
  float _timeVibration = 0.5f;
  float _timeCheck = 0.2f;
  std::string _materialPathConfig;
  std::vector<std::string> _destroyAudioClips;
  // Vibration and breaking sounds for the hits. Off for a cookie the player doesn't carve (the
  // battle's opponent), whose hits must not shake the player's phone.
  bool _hitFeedback = true;

 private:
  void CalculateProgressDestroy();
  void StopBreakingSound();
  engine::Routine PlayBreakingSound(float length);
  void BuildLookup();

  bool _isPlayingSound = false;
  engine::RoutineHandle _musicCoroutine;
  float _timerChecker = 0.0f;
  float _timerVibration = 0.0f;
  bool _vibration = false;
  int _indexSound = -1;
  float _strength = 0.0f;
  float _strengthEnter = 0.0f;
  float _winPercent = 0.0f;
  float _lossPercent = 0.0f;

  std::unordered_map<const engine::Transform*, CookiePart*> _partByTransform;
  int _remainInner = 0;
  int _remainOuter = 0;
};

}  // namespace hc::carving
