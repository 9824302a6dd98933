/*
 * Builds a cookie out of bare game objects and records what it reports, so tests can check the
 * rules of winning, losing and paying by numbers. A test calls MakeCookie, then InitCookie, then
 * Hit; the callbacks given to Init append to the vectors, which the test reads afterwards. The
 * vectors are not emptied between cookies, so a test that makes a second one clears what it wants
 * to check again.
 */
#pragma once
// A cookie of plain pieces (no physics or renderer needed): hits are delivered straight to the
// pieces, as the needle's trigger would.
#include <memory>
#include <vector>

#include "engine/audio/NullSoundBackend.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/input/Vibration.h"
#include "game/carving/CookieModel.h"
#include "game/carving/CookiePart.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {

class CookieTest : public EngineTest {
 protected:
  // Both systems are added before any cookie exists. The engine owns the vibration system; the
  // pointer is kept to read its pulse count.
  CookieTest() {
    engine().AddSystem<engine::SoundSystem>(std::make_unique<engine::NullSoundBackend>());
    vibration = &engine().AddSystem<engine::Vibration>();
  }

  // Outer pieces come first, so with 80 outer and 20 inner the indices 80 to 99 are inner. Piece i
  // sits at x = i, which lets a test recognise a piece by its position. A second call points
  // cookie at the new model.
  carving::CookieModel& MakeCookie(int outer, int inner) {
    engine::GameObject& root = engine::GameObject::Create("Cookie");
    cookie = &root.AddComponent<carving::CookieModel>();
    for (int i = 0; i < outer + inner; ++i) {
      engine::GameObject& piece = engine::GameObject::Create("Part", &root.GetTransform());
      piece.GetTransform().SetLocalPosition({static_cast<float>(i), 0, 0});
      piece.AddComponent<carving::CookiePart>()._isEnterPart = i >= outer;
    }
    // This runs once all pieces are attached, before anything reads PartsObject().
    cookie->Test();
    return *cookie;
  }

  // Inits with recording callbacks; the pool hands out nothing.
  void InitCookie(float win, float loss, float extra = 0.0f) {
    cookie->Init({.onEndGameAction = [this](bool w) { ends.push_back(w); },
                  .onGenerateMoneyAction = [this](const glm::vec3& p) { money.push_back(p); },
                  .onSpawnPoolFunc = [](const std::string&, const glm::vec3&, const glm::quat&,
                                        int) { return nullptr; },
                  .onProgressAction =
                      [this](float r, float t) {
                        // The pair is the number of pieces still whole, then the total: one hit on
                        // three outer pieces gives (2, 3).
                        outerProgress.push_back({r, t});
                      },
                  .onLoseProgressAction =
                      [this](float r, float t) {
                        innerProgress.push_back({r, t});
                      },
                  .onGetUpgradeHelperChanceErrorFunc = [extra] { return extra; }},
                 win, loss);
  }

  void Hit(int index) {
    // The index is not checked, so it must be a valid one. The -1 that FirstInner() returns for a
    // cookie without inner pieces would turn into a huge number here.
    carving::CookiePart* part = cookie->PartsObject()[static_cast<size_t>(index)];
    part->GetDamage(part->GetTransform(), part->GetTransform().Position());
  }
  int FirstInner() const {
    for (size_t i = 0; i < cookie->PartsObject().size(); ++i)
      if (cookie->PartsObject()[i]->IsEnterPart()) return static_cast<int>(i);
    return -1;
  }

  carving::CookieModel* cookie = nullptr;
  engine::Vibration* vibration = nullptr;
  std::vector<bool> ends;
  std::vector<glm::vec3> money;
  std::vector<std::pair<float, float>> outerProgress, innerProgress;
};

}  // namespace hc::testing
