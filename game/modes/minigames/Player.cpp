/*
 * Dresses a character, passes its death and win on to its CharacterAnim, and controls its run
 * sound. An outfit is a set of parts that SetSkins hangs on the bones and later returns to their
 * own holder. The run sound is one loop, created paused by PrepareRunSound and then switched by
 * ResumeRunSound and PauseRunSound.
 */
#include "game/modes/minigames/Player.h"

#include "engine/anim/Animator.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/modes/minigames/CharacterAnim.h"

namespace hc::modes::minigames {

using profile::TypeSkinEnum;

void Player::Dead() {
  if (CharacterAnim* anim = Anim()) anim->SetDeathState();
}

void Player::Win() {
  if (CharacterAnim* anim = Anim()) anim->SetWinState();
}

void Player::PlayDeadSound() {
  if (!_deadAudioClip.empty()) engine::Sound::PlayEffect(_deadAudioClip);
}

// The result points into _skins, so it must not be kept across a change of that list.
const PlayerSkin* Player::FindSkin(TypeSkinEnum typeSkin) const {
  for (const PlayerSkin& skin : _skins)
    if (skin.TypeSkin == typeSkin) return &skin;
  return nullptr;
}

engine::Animator* Player::Animator() const {
  const CharacterAnim* anim = Anim();
  return anim ? anim->_animator.Get() : nullptr;
}

void Player::SetSkins(TypeSkinEnum typeSkin) {
  const PlayerSkin* next = FindSkin(typeSkin);
  // Checked before anything is moved, so a missing outfit leaves the character as it was.
  if (!next) {
    engine::Log::Warning(GetGameObject().Name() + " has no outfit " +
                         std::to_string(static_cast<int>(typeSkin)) + "; it keeps the one it wears");
    return;
  }
  engine::Transform* main = _currentMainSkinTransform.Get();
  engine::Animator* animator = Animator();
  // The animator and the body stay off until the end of the method; a return added in between
  // would leave the character hidden.
  if (animator) animator->SetEnabled(false);
  if (main) main->GetGameObject().SetActive(false);

  // Parts go back to the holder of the outfit they belong to.
  if (const PlayerSkin* worn = _dressed ? FindSkin(_currentTypeSkin) : nullptr)
    for (const PlayerSkin::Part& part : _currentSkinTransforms)
      if (engine::Transform* t = part.transform.Get()) t->SetParent(worn->MainSkinsTransform.Get(), false);

  // Remembered so the next change knows which parts to return. On the first call _dressed is false
  // and nothing goes back.
  _currentSkinTransforms = next->SkinTransforms;
  for (const PlayerSkin::Part& part : _currentSkinTransforms) {
    engine::Transform* t = part.transform.Get();
    const int bone = static_cast<int>(part.bone);
    // A bone value out of range, or a bone with no transform, hangs the part on the main transform
    // instead.
    engine::Transform* holder = bone >= 0 && bone < kBoneCount ? _bones[bone].Get() : nullptr;
    if (t) t->SetParent(holder ? holder : main, false);
  }
  // Updated only now, because the return of the old parts above looks up their holder by the old
  // type.
  _currentTypeSkin = typeSkin;
  _dressed = true;
  if (main) main->GetGameObject().SetActive(true);
  if (animator) animator->SetEnabled(true);
}

void Player::PrepareRunSound() {
  // -1 stands for no loop, and the other sound methods test for it.
  _runAudio = -1;
  if (!_runAudioClip.empty()) {
    _runAudio = engine::Sound::PlayLoop(_runAudioClip, 0.6f);
    engine::Sound::Pause(_runAudio);
  }
  _isNeedResumeRunAudio = true;
}

void Player::ResumeRunSound() {
  // The flag lets this be called every frame while running: only the first call after a pause
  // reaches the sound system.
  if (!_isNeedResumeRunAudio) return;
  _isNeedResumeRunAudio = false;
  if (_runAudio >= 0) engine::Sound::Resume(_runAudio);
}

void Player::PauseRunSound() {
  if (_runAudio >= 0) engine::Sound::Pause(_runAudio);
  _isNeedResumeRunAudio = true;
}

void Player::OnDestroy() {
  // Stops the loop so it does not outlive the character.
  if (_runAudio >= 0) engine::Sound::Stop(_runAudio);
  _runAudio = -1;
}

}  // namespace hc::modes::minigames
