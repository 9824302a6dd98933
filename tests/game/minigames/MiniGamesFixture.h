#pragma once
// A fresh engine with the systems the mini-games run on (input, physics, tweens, interface) and a
// profile read, so the game's managers answer as they do in play.
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "game/base/StateGameEnum.h"
#include "game/core/GameManager.h"
#include "game/profile/DataManager.h"
#include "game/profile/DefaultProfile.h"
#include "tests/support/EngineTest.h"

namespace hc::modes::minigames::fixtures {

class MiniGamesTest : public hc::testing::EngineTest {
 protected:
  MiniGamesTest() { AddSystems(); }

  void AddSystems() {
    auto& e = engine::Engine::Current();
    input = &e.AddSystem<engine::InputSystem>();
    e.AddSystem<engine::PhysicsSystem>();
    e.AddSystem<engine::TweenManager>();
    e.AddSystem<engine::UiSystem>();
    engine::Application::Info().screenWidth = 720;
    engine::Application::Info().screenHeight = 1280;
  }
  profile::DataManager& Profile() {
    auto& data = profile::DataManager::Instance();
    if (!_profileStarted) {
      data.Init("MainProfile", false, std::make_shared<profile::DefaultProfile>(), "EN");
      _profileStarted = true;
      Frames(1);
    }
    return data;
  }
  static void SetState(base::StateGameEnum state) { core::GameManager::Instance().SetStateGame(state); }
  // Runs frames until `done` holds or `seconds` of game time pass; true when it held.
  template <class F>
  bool RunUntil(F done, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }

  engine::InputSystem* input = nullptr;

 private:
  bool _profileStarted = false;
};

}  // namespace hc::modes::minigames::fixtures
