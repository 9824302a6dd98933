/*
 * Starts the scene's mini-game and keeps track of the one in play. StartGame prepares the skins,
 * asks ChosenMiniGame for the type and passes it to SelectMiniGame, which takes the found
 * mini-game through InitGame, StartGame and PlayGame. The menu's music is paused from then until
 * this object is destroyed.
 */
#include "game/modes/minigames/MiniGames.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/modes/minigames/MiniGame.h"
#include "game/modes/minigames/MiniGameCamera.h"
#include "game/modes/minigames/SkinController.h"
#include "game/profile/DataManager.h"
#include "game/services/FirebaseAnalytics.h"

namespace hc::modes::minigames {

using profile::TypeMiniGameEnum;

void MiniGames::Awake() {
  BecomeInstance(*this);
}

void MiniGames::OnDestroy() {
  // The menu's music was only held while the mini-game played.
  if (_musicPaused && core::GameManager::IsAwake())
    engine::Sound::Resume(core::GameManager::Instance().IdMusic());
  _musicPaused = false;
}

TypeMiniGameEnum MiniGames::ChosenMiniGame() const {
  if (_typeMiniGame) return *_typeMiniGame;
  const TypeMiniGameEnum saved = profile::DataManager::Instance().PlayerData().CurrentMiniGameEnum;
  // The saved value may be a number outside the enum, so it is checked before use, and an unknown
  // one falls back to the tug of war.
  if (profile::IsKnown(saved)) return saved;
  engine::Log::Warning("The profile's mini-game " + std::to_string(static_cast<int>(saved)) +
                       " is none; the tug of war plays");
  return TypeMiniGameEnum::TugWar;
}

void MiniGames::StartGame() {
  if (SkinController* skins = _skinController.Get()) skins->Init(_skinConfig);
  SelectMiniGame(ChosenMiniGame());
  if (core::GameManager::IsAwake()) {
    const int music = core::GameManager::Instance().IdMusic();
    // A negative id means there is no music to pause. The flag makes OnDestroy resume only what
    // was paused here.
    if (music >= 0) {
      engine::Sound::Pause(music);
      _musicPaused = true;
    }
  }
}

void MiniGames::SelectMiniGame(TypeMiniGameEnum type) {
  MiniGame* found = nullptr;
  for (const auto& handle : _miniGames)
    if (MiniGame* game = handle.Get(); game && game->TypeMiniGame() == type) {
      found = game;
      break;
    }
  // Decided before the running mini-game is touched, so an unknown type leaves it playing.
  if (!found) {
    engine::Log::Warning("No mini-game " + std::to_string(static_cast<int>(type)) + " in this scene");
    return;
  }
  // Choosing the mini-game already in play also passes through here: its world is switched off,
  // and InitGame switches it on again.
  if (MiniGame* current = _currentMiniGame.Get()) current->DestroyGame();
  _currentMiniGame.Reset(found);
  found->GetGameObject().SetActive(true);
  found->InitGame(0);
  // The callback keeps a handle, so a call made after the camera is gone does nothing.
  engine::Handle<MiniGameCamera> camera = mainCamera;
  found->StartGame([camera](engine::Transform* target, TypeMiniGameEnum followed) {
    if (MiniGameCamera* follower = camera.Get()) follower->Follow(target, followed);
  });
  found->PlayGame();
  if (services::FirebaseAnalytics::IsAwake())
    services::FirebaseAnalytics::Instance().SendLogStartMiniGame(type);
}

}  // namespace hc::modes::minigames
