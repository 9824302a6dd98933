#pragma once
// Base of every mini-game character: its outfits, its animation hooks and its two sounds. The
// character's outfit parts hang from its bones; SetSkins takes the worn outfit's parts off and puts
// another's on.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/modes/minigames/PlayerSkin.h"
#include "game/profile/TypeSkinEnum.h"

namespace hc::engine {
class Animator;
class Transform;
}  // namespace hc::engine

namespace hc::modes::minigames {

class CharacterAnim;

class Player : public engine::Component {
 public:
  static constexpr int kBoneCount = static_cast<int>(SkinBone::Count);

  // Configured.
  engine::Handle<CharacterAnim> _characterAnim;
  // The visible body root; bone Root is this transform.
  engine::Handle<engine::Transform> _currentMainSkinTransform;
  std::array<engine::Handle<engine::Transform>, kBoneCount> _bones;
  std::vector<PlayerSkin> _skins;
  std::string _runAudioClip;
  std::string _deadAudioClip;

  virtual void Init() {}
  virtual void Dead();
  virtual void Win();
  void PlayDeadSound();
  // Dresses the character in `typeSkin`. An outfit this character has no parts for is logged and
  // the worn one stays.
  void SetSkins(profile::TypeSkinEnum typeSkin);
  profile::TypeSkinEnum CurrentTypeSkin() const { return _currentTypeSkin; }
  bool IsDressed() const { return _dressed; }

  void OnDestroy() override;

 protected:
  // The looping run sound is started paused once, then paused and resumed as the character stops
  // and runs.
  void PrepareRunSound();
  void ResumeRunSound();
  void PauseRunSound();
  CharacterAnim* Anim() const { return _characterAnim.Get(); }

 private:
  const PlayerSkin* FindSkin(profile::TypeSkinEnum typeSkin) const;
  engine::Animator* Animator() const;

  std::vector<PlayerSkin::Part> _currentSkinTransforms;
  profile::TypeSkinEnum _currentTypeSkin = profile::TypeSkinEnum::Skin1;
  bool _dressed = false;
  int _runAudio = -1;
  bool _isNeedResumeRunAudio = false;
};

}  // namespace hc::modes::minigames
